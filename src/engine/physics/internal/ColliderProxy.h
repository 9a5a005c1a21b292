#pragma once

#include "engine/physics/internal/Shape.h"

namespace engine {

class BodyProxy;
class PhysicsWorld;

/// An enabled collider as the physics world sees it. The collider owns it for as long as it is enabled.
/// It follows its object lazily, and its destructor touches no scene object.
class ColliderProxy {
 public:
  explicit ColliderProxy(Collider& collider);
  ~ColliderProxy();
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  /// Null for a collider that is not enabled.
  static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }
  /// Null for a solver shape that is not one collider's own.
  static ColliderProxy* Of(const btCollisionShape& shape) {
    return static_cast<ColliderProxy*>(shape.getUserPointer());
  }

  Collider& Source() const { return collider; }
  /// The collider's, kept here so that naming it costs no visit to it.
  Id SourceIdentity() const { return sourceIdentity; }
  BodyProxy* Body() const { return body; }
  int Layer() const { return layer; }
  bool IsTrigger() const { return isTrigger; }
  /// Names this unbroken stay in the world: a pair belongs to two stays. 0 while its body detects nothing.
  std::uint32_t Stay() const { return stay; }
  /// Whether the matrix, their bodies and their ignored pairs let the two meet.
  bool Meets(const ColliderProxy& other) const;

  /// The collider's list of ignored partners has changed.
  void NoteIgnored() { ignoresAny = !collider.ignored.empty(); }
  /// Finds its body and its layer anew.
  void Relink();
  void ForgetBody() { body = nullptr; }
  void Reshape() { isShapeStale = true; }
  /// Has the solver let go of it, and forget its contacts, until the next step takes it up again.
  void LeaveSolver();

  void FollowObject() {
    if (isShapeStale || object.PoseVersion() != poseVersion) Refresh();
  }
  /// As of the last `FollowObject`.
  const Shape& Placed() const { return *shape; }
  void ApplySurfaceTo(btCollisionObject& solverObject) const;

  void BeginStep();
  /// Its body has fallen asleep or woken within the step, or has been moved for it.
  void NoteCarried(Vec3 moved);
  void EndStep();
  /// Starts loading what a step reads of it first: its own fields and where its shape lies, and for one
  /// that is likely to be placed anew, the shape's measures as well.
  void Prefetch(bool withMeasures) const {
    const auto* bytes = reinterpret_cast<const char*>(this);
    const int lines = withMeasures ? 4 : 3;
    for (int line = 0; line < lines; line++) __builtin_prefetch(bytes + line * 64);
  }
  /// Once it has been loaded itself: starts loading its object and its body.
  void PrefetchObject() const {
    __builtin_prefetch(&object);
    if (body) __builtin_prefetch(body);
  }
  /// The way it came in this step, if that was far enough to skip something; otherwise zero.
  Vec3 Travel() const { return travel; }
  /// Whether the step can leave it other than where it began, or it is still sweeping from the last one. A
  /// collider moves in a step only with a body that the solver holds or that was moved for the step.
  bool MovesInStep() const { return isCarried || travel != ZERO; }

 private:
  friend class ColliderIndex;

  void Link();
  void Unlink();
  void Refresh();
  void BuildShape();
  void PlaceFixture();

  std::shared_ptr<PhysicsWorld> world;
  Collider& collider;
  const Id sourceIdentity;
  const SceneObject& object;
  BodyProxy* body = nullptr;
  const bool isTrigger;
  /// Whether the collider's list of ignored partners holds any, kept here so that a pair whose second
  /// collider ignores nothing is told apart without a visit to the collider.
  bool ignoresAny;
  bool isShapeStale = true;
  bool isFixtureStale = true;
  /// As of the last `BeginStep` or change in its body's sleep: its body is solved and awake, or was moved.
  /// Until then it counts as carried.
  bool isCarried = true;
  int layer = 0;
  int indexSlot = -1;
  std::uint32_t stay = 0;
  std::uint32_t poseVersion = 0;
  Vec3 scale;
  /// The collider's, as of the last shape built: changing it reshapes the collider, and a refresh then
  /// needs no visit to the collider.
  Vec3 centre;
  Vec3 stepStart, travel;
  std::optional<Shape> shape;
  /// What stands for a static solid collider in the solver.
  std::unique_ptr<btCollisionObject> fixture;
};

/// Every collider in the world, in one flat list of extents for each layer. The matrix leaves a trigger or
/// a query few layers to look at, and running through those is faster than keeping a tree over a crowd.
class ColliderIndex {
 public:
  void Add(ColliderProxy& collider);
  void Remove(ColliderProxy& collider);
  void SetExtent(const ColliderProxy& collider, const Extent& extent);
  void NoteMotion(const ColliderProxy& collider);

  template <class Visit>
  void ForEach(LayerMask mask, Visit visit) const {
    ForEachEntryAhead(mask, [&](const Entry& entry) { visit(*entry.collider); });
  }
  /// By the extents that the colliders last reported.
  template <class Visit>
  void ForEachNear(const Extent& extent, LayerMask mask, Visit visit) const {
    ForEachEntry(mask, [&](const Entry& entry) {
      if (entry.extent.Touches(extent)) visit(*entry.collider);
    });
  }
  /// Each collider that a step may move or that is still sweeping from the last one.
  template <class Visit>
  void ForEachMovable(Visit visit) const {
    ForEachEntryAhead(
        LayerMask::All(), [&](const Entry& entry) { visit(*entry.collider); }, &Entry::isStill, true);
  }
  /// Each trigger whose last reported extent touches that of some collider on a layer that it meets, as
  /// `meeting` says for each layer. Triggers far from all they could meet are passed over unvisited.
  template <class Visit>
  void ForEachTriggerNearAny(const std::array<LayerMask, 32>& meeting, Visit visit) const {
    // Only the layers that some trigger meets are bounded.
    LayerMask met;
    for (int layer = 0; layer < std::ssize(layers); layer++) {
      if (triggerCounts[layer] > 0) met.bits |= meeting[layer].bits;
    }
    std::array<Extent, 32> bounds;
    for (std::uint32_t bits = met.bits; bits != 0; bits &= bits - 1) {
      const int layer = std::countr_zero(bits);
      bounds[layer] = NOTHING;
      for (const Entry& entry : layers[layer]) Grow(bounds[layer], entry.extent);
    }
    for (int layer = 0; layer < std::ssize(layers); layer++) {
      if (triggerCounts[layer] == 0) continue;
      Extent near = NOTHING;
      for (std::uint32_t bits = meeting[layer].bits; bits != 0; bits &= bits - 1) {
        Grow(near, bounds[std::countr_zero(bits)]);
      }
      for (const Entry& entry : layers[layer]) {
        if (entry.isTrigger && entry.extent.Touches(near)) visit(*entry.collider);
      }
    }
  }

 private:
  struct Entry {
    Extent extent;
    ColliderProxy* collider;
    bool isTrigger;
    /// Not `MovesInStep`, as of the last extent reported or step begun.
    bool isStill;
    /// False: names no entries to skip.
    bool isNever = false;
  };

  /// Touches nothing, and grows into whatever it is given.
  static constexpr Extent NOTHING{Vec3(std::numeric_limits<float>::infinity()),
                                  Vec3(-std::numeric_limits<float>::infinity())};

  /// An extent that is not finite leaves the bound as it was.
  static void Grow(Extent& bound, const Extent& extent) {
    for (int axis = 0; axis < 3; axis++) {
      bound.min[axis] = std::min(bound.min[axis], extent.min[axis]);
      bound.max[axis] = std::max(bound.max[axis], extent.max[axis]);
    }
  }

  /// For passes that visit most colliders: each is asked for from memory a few visits before its turn,
  /// since the time of such a pass goes mostly to waiting for colliders scattered on the heap.
  /// Entries that `skip` names are neither loaded nor visited. `withMeasures` for a pass in which most are
  /// placed anew.
  template <class Visit>
  void ForEachEntryAhead(LayerMask mask, Visit visit, bool Entry::*skip = &Entry::isNever,
                         bool withMeasures = false) const {
    constexpr std::size_t AHEAD = 6, OBJECT_AHEAD = 3;
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
      const std::vector<Entry>& entries = layers[std::countr_zero(bits)];
      for (std::size_t i = 0; i < entries.size(); i++) {
        if (i + AHEAD < entries.size() && !(entries[i + AHEAD].*skip))
          entries[i + AHEAD].collider->Prefetch(withMeasures);
        if (i + OBJECT_AHEAD < entries.size() && !(entries[i + OBJECT_AHEAD].*skip))
          entries[i + OBJECT_AHEAD].collider->PrefetchObject();
        if (!(entries[i].*skip)) visit(entries[i]);
      }
    }
  }

  template <class Visit>
  void ForEachEntry(LayerMask mask, Visit visit) const {
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
      for (const Entry& entry : layers[std::countr_zero(bits)]) visit(entry);
    }
  }

  std::array<std::vector<Entry>, 32> layers;
  /// How many of each layer's entries are triggers.
  std::array<int, 32> triggerCounts{};
};

}  // namespace engine
