#include "engine/particles/WorldParticles.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/particles/ParticleMesh.h"

namespace engine {

namespace {

/// Particles of one run lie at most this much apart in depth. The run is sorted among the rest of what is
/// transparent by its farthest particle, so this bounds how far their order can stray from one by one.
constexpr float RUN_DEPTH = 1;

}  // namespace

/// Every emitter's particles, in the order they were made, and where to find each.
struct WorldParticlesAccess {
  struct Seen {
    int order;
    float nearness;
    std::uint32_t index;
    bool operator<(const Seen& other) const {
      return order != other.order ? order < other.order : nearness < other.nearness;
    }
  };

  static void SubmitAll(DrawList& list);

  std::vector<std::unique_ptr<WorldParticles>> all;
  std::unordered_map<std::uint64_t, WorldParticles*> byEmitter;
  std::vector<Seen> seen;
  WrittenVector<Vec4> placed;
};

namespace {

Global<WorldParticlesAccess> registry;

const bool SOURCE_ADDED = (DrawList::AddSource(&WorldParticlesAccess::SubmitAll), true);

}  // namespace

WorldParticles& WorldParticles::For(const ParticleEffect& effect, std::size_t emitter) {
  const std::uint64_t key = std::uint64_t{effect.Identity().serial} << 16 | emitter;
  WorldParticles*& found = registry->byEmitter[key];
  if (!found) found = registry->all.emplace_back(new WorldParticles(effect, emitter)).get();
  return *found;
}

WorldParticles::WorldParticles(const ParticleEffect& effect, std::size_t emitter)
    : effect(const_cast<ParticleEffect&>(effect)), emitter(emitter) {}

bool WorldParticles::AnyExist() { return registry.Exists(); }

const Emitter& WorldParticles::GetEmitter() const { return effect->Emitters()[emitter]; }

Particle& WorldParticles::Add(ParticleSystem& owner) {
  sources.push_back({&owner, owner.Object().Layer(), owner.sortingOrder});
  return particles.emplace_back();
}

void WorldParticles::DropOf(const ParticleSystem& owner) {
  for (std::size_t i = particles.size(); i-- > 0;) {
    if (sources[i].owner == &owner) RemoveAt(i);
  }
}

// The last one takes its place: the order is free, as drawing sorts them.
void WorldParticles::RemoveAt(std::size_t index) {
  particles[index] = particles.back();
  sources[index] = sources.back();
  particles.pop_back();
  sources.pop_back();
}

void WorldParticles::DropAll() {
  for (const Source& source : sources) source.owner->Forget(1);
  particles.clear();
  sources.clear();
}

void WorldParticles::AgeAll(float seconds) {
  if (!registry.Exists()) return;
  for (const auto& each : registry->all) each->Age(seconds);
}

void WorldParticles::Age(float seconds) {
  if (particles.empty()) return;
  if (!effect) {
    DropAll();
    return;
  }
  for (std::size_t i = particles.size(); i-- > 0;) {
    Particle& particle = particles[i];
    particle.age += seconds;
    if (particle.age < particle.life) continue;
    sources[i].owner->Forget(1);
    RemoveAt(i);
  }
}

void WorldParticlesAccess::SubmitAll(DrawList& list) {
  if (!registry.Exists()) return;
  for (const auto& each : registry->all) each->Submit(list);
}

void WorldParticles::Submit(DrawList& list) const {
  if (particles.empty() || !effect) return;
  const Emitter& shown = GetEmitter();
  const View& view = list.GetView();
  const Vec3 forward = view.rotation * FORWARD;
  const float reach = std::max(1.0f, shown.stretch);

  // Those that the view sees, far to near, with their centres and sizes kept for the mesh.
  std::vector<WorldParticlesAccess::Seen>& seen = registry->seen;
  WrittenVector<Vec4>& placed = registry->placed;
  seen.clear();
  placed.resize(particles.size());
  for (std::size_t i = 0; i < particles.size(); i++) {
    if (!view.layers.Contains(sources[i].layer)) continue;
    const Vec3 centre = ParticleMesh::PositionOf(shown, particles[i]);
    const float size = ParticleMesh::SizeOf(shown, particles[i]);
    if (size <= 0 || !list.IsVisible(centre, size * reach)) continue;
    placed[i] = Vec4(centre, size);
    seen.push_back({sources[i].order, -Dot(centre - view.position, forward), static_cast<std::uint32_t>(i)});
  }
  std::sort(seen.begin(), seen.end());

  ParticleMesh& mesh = ParticleMesh::Scratch();
  for (std::size_t first = 0; first < seen.size();) {
    const WorldParticlesAccess::Seen& start = seen[first];
    std::size_t end = first + 1;
    while (end < seen.size() && seen[end].order == start.order &&
           seen[end].nearness - start.nearness <= RUN_DEPTH)
      end++;
    mesh.BeginIn(list);
    mesh.Prepare(shown, &view, end - first);
    for (std::size_t i = first; i < end; i++) {
      const Vec4& at = placed[seen[i].index];
      mesh.AddSeenInWorld(particles[seen[i].index], Vec3(at), at.w, list);
    }
    mesh.SubmitTo(list, shown.additive, {Vec3(placed[start.index]), start.order});
    first = end;
  }
}

}  // namespace engine
