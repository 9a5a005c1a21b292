#pragma once

#include <optional>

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

  /// Starts afresh in its own memory.
  void Clear();
  /// Starts afresh on the end of the list's loose triangles, where `SubmitTo` then lists what was added.
  void BeginIn(DrawList& list);
  /// `space` carries the particle into the world. One that the list's view cannot see is left out.
  void AddInWorld(const Emitter& emitter, const Particle& particle, const Mat4& space, const DrawList& list);
  /// For a particle that is in the world already.
  void AddInWorld(const Emitter& emitter, const Particle& particle, const DrawList& list);
  /// The same for one whose centre and size were worked out already, and which the list's view can see.
  void AddSeenInWorld(const Emitter& emitter, const Particle& particle, Vec3 centre, float size,
                      const DrawList& list);
  /// Where the particle is, in the space it was released in, and how large it has grown.
  static Vec3 PositionOf(const Emitter& emitter, const Particle& particle);
  static float SizeOf(const Emitter& emitter, const Particle& particle);
  /// In the plane z = 0, for the interface.
  void AddFlat(const Emitter& emitter, const Particle& particle);
  /// Effects come after other transparent things of the same order, their halos first.
  void SubmitTo(DrawList& list, bool isAdditive, SortKey key);

  /// Indices count from the first of these, or of the list's vertices while writing into a list.
  std::vector<WorldVertex>& Vertices() { return *vertices; }
  std::vector<std::uint32_t>& Indices() { return *indices; }

 private:
  void AddPlaced(const Emitter& emitter, const Particle& particle, Vec3 centre, float size, const Vec3* along,
                 const DrawList& list);
  void AddSeen(const Emitter& emitter, const Particle& particle, Vec3 centre, float size, const Vec3* along,
               const DrawList& list);
  /// `right` and `up` are of length 1, and `size` is what the particle has grown to.
  void Add(const Emitter& emitter, const Particle& particle, Vec3 centre, Vec3 right, Vec3 up, float size);

  std::vector<WorldVertex> ownVertices;
  std::vector<std::uint32_t> ownIndices;
  std::vector<WorldVertex>* vertices = &ownVertices;
  std::vector<std::uint32_t>* indices = &ownIndices;
  std::optional<DrawList::Writing> writing;
  /// Where what has been written into a list falls on its screen.
  Footprint covered;
};

}  // namespace engine
