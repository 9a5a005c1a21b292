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
  /// Readies it for particles of that emitter, seen from `view` (none in the interface): what they all
  /// share is worked out once, and room is made for `count` more. Every particle added after it is of that
  /// emitter, until it is readied again.
  void Prepare(const Emitter& emitter, const View* view, std::size_t count);
  /// `space` carries the particle into the world. One that the list's view cannot see is left out.
  void AddInWorld(const Particle& particle, const Mat4& space, const DrawList& list);
  /// For a particle that is in the world already.
  void AddInWorld(const Particle& particle, const DrawList& list);
  /// The same for one whose centre and size were worked out already, and which the list's view can see.
  void AddSeenInWorld(const Particle& particle, Vec3 centre, float size, const DrawList& list);
  /// Where the particle is, in the space it was released in, and how large it has grown.
  static Vec3 PositionOf(const Emitter& emitter, const Particle& particle);
  static float SizeOf(const Emitter& emitter, const Particle& particle);
  /// In the plane z = 0, for the interface.
  void AddFlat(const Particle& particle);
  /// Effects come after other transparent things of the same order, their halos first.
  void SubmitTo(DrawList& list, bool isAdditive, SortKey key);

  /// Indices count from the first of these, or of the list's vertices while writing into a list.
  WrittenVector<WorldVertex>& Vertices() {
    Settle();
    return *vertices;
  }
  WrittenVector<std::uint32_t>& Indices() {
    Settle();
    return *indices;
  }

  /// The triangles of one look.
  struct Outline;

 private:
  /// What every particle of the emitter being drawn shares.
  struct Brush {
    const Emitter* emitter = nullptr;
    const Outline* outline = nullptr;
    /// Where the eye is, and which ways are right and up on the screen.
    Vec3 eye, right, up;
    /// How far its corners reach beyond half its size, before and after its stretch.
    float stretch = 1, reach = 1;
    int layers = 1;
    /// What one particle takes, in all its layers.
    std::size_t vertices = 0, indices = 0;
    bool turns = false, flutters = false;
  };

  /// Drops the room that was made and not filled.
  void Settle();
  /// Makes sure of room for that many more past what has been written.
  void MakeRoom(std::size_t moreVertices, std::size_t moreIndices);

  void AddPlaced(const Particle& particle, Vec3 centre, float size, const Vec3* along, const DrawList& list);
  void AddSeen(const Particle& particle, Vec3 centre, float size, const Vec3* along, const DrawList& list);
  /// `right` and `up` are of length 1, and `size` is what the particle has grown to.
  void Add(const Particle& particle, Vec3 centre, Vec3 right, Vec3 up, float size);

  WrittenVector<WorldVertex> ownVertices;
  WrittenVector<std::uint32_t> ownIndices;
  WrittenVector<WorldVertex>* vertices = &ownVertices;
  WrittenVector<std::uint32_t>* indices = &ownIndices;
  /// While room is made, how much of each holds what was written: past that the room lies unfilled.
  std::size_t writtenVertices = 0, writtenIndices = 0;
  bool hasRoom = false;
  std::optional<DrawList::Writing> writing;
  /// Where what has been written into a list falls on its screen.
  Footprint covered;
  Brush brush;
};

}  // namespace engine
