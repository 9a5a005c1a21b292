/*
 * Draws a particle system as canvas triangles. On creation it moves the system to the interface;
 * each paint then builds flat geometry for one stream at a time in the shared scratch mesh, turns
 * the vertices into coloured points and hands them to the painter.
 */
#include "engine/particles/UiParticles.h"

#include "engine/core/Global.h"
#include "engine/particles/ParticleMesh.h"
#include "engine/ui/Painter.h"

namespace engine {

STEELHOLD_REGISTER(UiParticles)

namespace {

Global<std::vector<ColoredPoint>> scratchCorners;

Color FromBytes(gl::ColorBytes bytes) {
  constexpr float FULL = 255;
  return {bytes[0] / FULL, bytes[1] / FULL, bytes[2] / FULL, bytes[3] / FULL};
}

}  // namespace

void UiParticles::Play() { system->Play(); }
void UiParticles::Stop() { system->Stop(); }

void UiParticles::WhenLoaded() {
  Graphic::WhenLoaded();
  // A system named in content is kept.
  if (!system) system = GetComponent<ParticleSystem>();
}

void UiParticles::WhenCreated() {
  Graphic::WhenCreated();
  system->MoveToInterface();
}

void UiParticles::Validate(Validator& validator) const {
  Graphic::Validate(validator);
  validator.Require(system, "UiParticles needs an effect on its object");
}

void UiParticles::Paint(Painter& painter) const {
  ParticleMesh& mesh = ParticleMesh::Scratch();
  // With its alpha set to 1, the tint changes a particle's colour but not its opacity.
  const Color tint = Tint().WithAlpha(1);
  for (std::size_t i = 0; i < system->Streams().size(); i++) {
    // Streams and emitters go by the same index.
    const Emitter& emitter = system->Effect()->Emitters()[i];
    const std::vector<Particle>& particles = system->Streams()[i].particles;
    mesh.Clear();
    mesh.Prepare(emitter, nullptr, particles.size());
    for (const Particle& particle : particles) mesh.AddFlat(particle);
    scratchCorners->clear();
    for (const WorldVertex& vertex : mesh.Vertices()) {
      scratchCorners->push_back({Vec2(vertex.position), FromBytes(vertex.color) * tint});
    }
    // Set for each emitter, as one effect may mix additive and ordinary ones.
    painter.SetAdditive(emitter.additive);
    painter.DrawTriangles(*scratchCorners, mesh.Indices());
  }
}

}  // namespace engine
