#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"

namespace engine {

/// How much a pose enlarges what it carries, taken along its x axis.
inline float ScaleOf(const Mat4& pose) { return Length(Vec3(pose[0])); }

/// Particles as coloured triangles. They need no texture, so all the effects in a view share two calls.
class ParticleMesh {
 public:
  /// One that keeps its memory, for whoever is drawing now.
  static ParticleMesh& Scratch();

  void Clear();
  /// `space` carries the particle into the world. One that the list's view cannot see is left out.
  void AddInWorld(const Emitter& emitter, const Particle& particle, const Mat4& space, const DrawList& list);
  /// In the plane z = 0, for the interface.
  void AddFlat(const Emitter& emitter, const Particle& particle);
  /// Effects come after other transparent things of the same order, their halos first.
  void SubmitTo(DrawList& list, bool isAdditive, SortKey key) const;

  std::vector<WorldVertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  /// `right` and `up` are of length 1, and `size` is what the particle has grown to.
  void Add(const Emitter& emitter, const Particle& particle, Vec3 centre, Vec3 right, Vec3 up, float size);
};

}  // namespace engine
