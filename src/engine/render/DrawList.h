#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

class Material;
class Mesh;
namespace gl {
class Texture;
}

/// Asks for the first `lines` cache lines of what lies at `address`, without waiting for them. For walks over
/// objects that lie all over memory, where each would otherwise be waited for in turn.
inline void Prefetch(const void* address, int lines) {
  for (int line = 0; line < lines; line++) __builtin_prefetch(static_cast<const char*>(address) + 64 * line);
}

struct MeshInstance {
  Mat4 transform;
  Color tint;
};

/// Hands out room that a vector's `resize` leaves unfilled, for what is written in place straight after it.
/// Everything else is made as usual. Only for types that may lie in memory unmade, like plain records.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnfilledAllocator<U>;
  };
  UnfilledAllocator() = default;
  template <class U>
  UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}

  template <class U>
  void construct(U*) noexcept {
    static_assert(std::is_trivially_destructible_v<U>);
  }
  template <class U, class... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    std::construct_at(at, std::forward<Arguments>(arguments)...);
  }
};

/// A vector whose `resize` makes room without filling it: every new element must be written before it is
/// read.
template <class T>
using WrittenVector = std::vector<T, UnfilledAllocator<T>>;

/// A corner of loose geometry, in the world. Its colour has straight alpha: `gl::ToBytes(color)`.
struct WorldVertex {
  /// An empty geometry that takes these. Needs a device.
  static gl::Geometry MakeGeometry();

  Vec3 position;
  Vec2 uv;
  gl::ColorBytes color{255, 255, 255, 255};
};

/// Something that has a texture by the time it is drawn, so that listing it needs no device.
class TextureSource {
 public:
  virtual const gl::Texture& DeviceTexture() const = 0;

 protected:
  ~TextureSource() = default;
};

/// How loose triangles are drawn: unlit, blended, and seen from both sides.
struct TriangleStyle {
  /// Null draws the vertex colours alone.
  const TextureSource* texture = nullptr;
  /// Null stands for "sprite".
  const Material* material = nullptr;
  bool isAdditive = false;
  bool isOnTop = false;
  bool operator==(const TriangleStyle&) const = default;
};

/// Where something transparent comes in turn: by `order`, and then far to near by `point`.
struct SortKey {
  Vec3 point;
  int order = 0;
};

/// The rectangle that something covers on the screen, from -1 to 1 across, or all of it when that is not
/// known.
struct Footprint {
  static Footprint Everywhere() { return {Vec2(-INFINITY), Vec2(INFINITY)}; }
  /// Where these points, of the world or of the screen, fall under `projection`.
  static Footprint Of(std::span<const WorldVertex> vertices, const Mat4& projection);

  bool Overlaps(const Footprint& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  void Include(const Footprint& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }

  Vec2 min{INFINITY}, max{-INFINITY};
};

/// All that one view shows, culled, sorted and merged into as few calls as may be. Building it makes no GL
/// call. It points at what it is given, and keeps its memory from frame to frame.
class DrawList {
 public:
  /// Texels of `InstanceData` that one instance of the mesh takes.
  static int StrideOf(const Mesh& mesh);

  /// In which passes something takes part.
  struct Sight {
    bool isSeen = false, isCasting = false;
    explicit operator bool() const { return isSeen || isCasting; }
  };

  /// One submesh of a model whose bones are in the world.
  struct PosedMesh {
    const Mesh* mesh;
    int submesh;
    const Material* material;
    std::span<const Mat4> bones;
    Color tint, rim;
    Sight sight;
    SortKey key;
  };

  /// One draw call: instances of a submesh, or a run of loose triangles.
  struct Batch {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    /// A mesh's material is here too.
    TriangleStyle style;
    /// For a mesh, the first texel of `InstanceData` and the instances; else a range of `LooseIndices`.
    int first = 0, count = 0;
  };

  /// Starts afresh and has every renderer on the view's layers submit, and then each source, then finishes.
  void Build(const View& newView);
  /// What submits to every list that is built, after the renderers: for what is drawn in the world by no
  /// renderer of its own, and which looks at the view's layers itself. Called in the order added.
  static void AddSource(void (*submit)(DrawList& list));
  void Begin(const View& newView);
  void Finish();

  // ---- For renderers

  const View& GetView() const { return view; }
  bool IsVisible(Vec3 centre, float radius) const { return frustum.Touches(centre, radius); }
  bool IsVisible(const Bounds& box) const { return frustum.Touches(box); }
  Sight SightOf(Vec3 centre, float radius, bool castsShadows) const;

  /// Copies of a mesh in its rest pose, not culled and casting no shadow. If the material is transparent they
  /// are drawn in the order given.
  void AddMeshes(const Mesh& mesh, const Material& material, std::span<const MeshInstance> instances,
                 SortKey key);
  void AddPosedMesh(const PosedMesh& posed);
  /// `indices` count from the first of these vertices.
  void AddTriangles(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices,
                    const TriangleStyle& style, SortKey key);
  /// Copies vertices that several runs of triangles share, and gives the number of the first.
  std::uint32_t AddLooseVertices(std::span<const WorldVertex> vertices);
  /// Triangles of vertices added already: `indices` count from `firstVertex`. `covered` is where all of
  /// those vertices fall under the view's projection, as `Footprint::Of` finds it.
  void AddLooseTriangles(std::uint32_t firstVertex, std::span<const std::uint32_t> indices,
                         const TriangleStyle& style, SortKey key, const Footprint& covered);

  /// Loose triangles written in place: vertices go on the end of `vertices`, and their indices, which
  /// count from the first vertex of the list and not of the run, on the end of `indices`.
  struct Writing {
    WrittenVector<WorldVertex>* vertices;
    WrittenVector<std::uint32_t>* indices;
    std::uint32_t firstVertex;
    std::size_t firstIndex;
  };
  Writing BeginTriangles();
  /// Lists what was written since `writing` began, or drops it if it is not to be drawn. `covered`, if
  /// given, holds all that was written, as `Footprint::Of` would find it or wider, and saves working it out.
  void EndTriangles(const Writing& writing, const TriangleStyle& style, SortKey key,
                    const Footprint* covered = nullptr);
  /// Holds where every point within `radius` of `centre` falls under the view's projection, and so what
  /// `Footprint::Of` finds for them: wider by a little, for less work.
  Footprint FootprintOf(Vec3 centre, float radius) const;

  // ---- For drawing

  const std::vector<Batch>& ShadowBatches() const { return shadowBatches; }
  /// Opaque ones first.
  const std::vector<Batch>& Batches() const { return batches; }
  /// For each instance its tint, its rim, and three rows for each bone.
  const std::vector<Vec4>& InstanceData() const { return instanceData; }
  const WrittenVector<WorldVertex>& LooseVertices() const { return looseVertices; }
  const std::vector<std::uint32_t>& LooseIndices() const { return looseIndices; }
  const Mat4& SunViewProjection() const { return sunViewProjection; }
  /// The width of the ground that the shadow map covers, in metres.
  float ShadowSpan() const { return shadowSpan; }
  /// What drawing it will cost, shadows included.
  gl::DrawStats Stats() const;

 private:
  struct Item {
    /// Its `first` and `count` are a range of `stagedData` or `stagedIndices`.
    Batch what;
    int layer, order;
    /// Distance for what is transparent; for the rest, what brings like meshes together.
    float nearness;
    std::uint32_t materialSerial, meshSerial;
    /// Loose triangles that cover none of what lies between may be drawn before it, to share a call.
    bool mayGoEarlier = false;
    /// Of a posed mesh, which it is: both passes read the same copy of its texels.
    int posed = -1;
    Footprint footprint = Footprint::Everywhere();
  };
  /// What has gone into one of the batches being merged.
  struct Gathered {
    Footprint footprint;
    int firstItem, lastItem;
  };

  /// Where an item comes in the sort, as three words compared in turn. The last one ends with its place in
  /// the list, so that no two are alike.
  struct Turn {
    std::uint64_t high, middle, low;
    auto operator<=>(const Turn&) const = default;
  };

  /// Opaque items whose turns differ only by their places in the list.
  struct Group {
    /// The turn of the one that would be first in the list.
    Turn key;
    /// How many there are while counting, and then where the next one goes in `sorted`.
    std::size_t count;
  };
  /// Room for twice the most groups that are counted: beyond that every item is sorted on its own.
  static constexpr std::size_t GROUP_SLOTS = 512;
  static constexpr std::uint32_t UNGROUPED = ~0u;

  Item MakeItem(const Batch& what, SortKey key) const;
  void ListLoose(Batch what, SortKey key, const Footprint* covered, std::span<const WorldVertex> vertices);
  void AimSun();
  /// Adds `firstVertex` to each.
  void StageIndices(std::uint32_t firstVertex, std::span<const std::uint32_t> indices);
  void StageInstance(Color tint, Color rim);
  void StageBone(const Mat4& bone);
  static Turn TurnOf(const Item& item, std::size_t place);
  /// Puts the items in their turn in `sorted`.
  void SortItems(const std::vector<Item>& from);
  void Merge(const std::vector<Item>& from, std::vector<Batch>& into);
  int EarlierBatchFor(const Item& item, const std::vector<Batch>& into) const;
  /// Where the batch's instances lie in `instanceData` already, one after another, if they do.
  std::optional<int> PlacedTexelsOf(const Gathered& batch) const;

  View view;
  Frustum frustum, sunFrustum;
  /// The projection's rows for x, y and w, without their offsets; for each of x and y the square of its
  /// row's cross product with that of w, and its dot product with that of w; and the square of the row of w
  /// and its length.
  std::array<Vec3, 3> projectionRows;
  Vec2 projectionCross, projectionDots;
  float wSquared = 0, wLength = 0;
  Mat4 sunViewProjection;
  /// Where the sun looked last, in its own space.
  Vec3 sunCentre, sunSize;
  Quat sunRotation;
  float shadowSpan = 0;
  std::vector<Item> items, shadowItems;
  /// The items being merged, in their turn.
  std::vector<const Item*> sorted;
  std::vector<Turn> turns;
  std::vector<Group> groups;
  /// Of each group in turn, where it lies in `groups`.
  std::vector<std::size_t> groupOrder;
  /// Of each item, its group, or `UNGROUPED` if it is sorted on its own.
  std::vector<std::uint32_t> groupOf;
  /// One more than where each group lies in `groups`, by a hash of its turn; 0 where none lies.
  std::array<std::uint16_t, GROUP_SLOTS> groupSlots{};
  /// Written in place after each resize.
  WrittenVector<Vec4> stagedData;
  std::vector<Vec4> instanceData;
  /// Of each posed mesh, where its texels lie in `instanceData`, once they are there.
  std::vector<int> placedTexels;
  int posedCount = 0;
  WrittenVector<std::uint32_t> stagedIndices;
  std::vector<std::uint32_t> looseIndices;
  WrittenVector<WorldVertex> looseVertices;
  std::vector<Batch> batches, shadowBatches;
  std::vector<Gathered> gathered;
  std::vector<int> nextInBatch;
};

}  // namespace engine
