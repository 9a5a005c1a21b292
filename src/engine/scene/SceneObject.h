#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Reflected.h"

namespace engine {

class Component;
class SceneObject;

/// Whether a search goes into children that are switched off.
enum class Search { Active, All };

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Where a new copy goes. Position and rotation are in the world; one left out keeps its local value.
struct Placement {
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  SceneObject* parent = nullptr;
};

/// A named thing in a scene or a template: a pose, components and children. There is no separate
/// transform; a link to "a transform" is a `Ref<SceneObject>`. The world owns every object. One that is
/// destroyed stays usable, and counts as a child, until the end of the frame. A template is a tree that
/// is in no scene: it can be read and called, but is never active and runs no hook.
class SceneObject final : public Tracked {
 public:
  /// An empty active object, under `parent` or else in the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// The objects without a parent, of all loaded scenes, oldest first.
  static const std::vector<SceneObject*>& Roots();
  static int LiveCount();

  explicit SceneObject(std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// "Root/Child/This".
  std::string Path() const;
  int Layer() const { return layer; }
  void SetLayer(int newLayer);
  bool IsTemplate() const { return isTemplate; }

  // ---- Life

  bool IsActiveSelf() const { return isActiveSelf; }
  /// This object and all above it are active.
  bool IsActive() const { return isActive; }
  void SetActive(bool active);
  /// At the end of this frame, or of the first after `delay` seconds of game time. Idempotent.
  void Destroy(float delay = 0);
  /// It will go at the end of this frame, by its own destruction or that of one above it.
  bool IsDoomed() const;
  /// Makes this object a root that survives single scene loads.
  void KeepAcrossScenes();
  /// Counts its returns to the pool.
  int SpawnCount() const { return spawnCount; }

  // ---- Hierarchy

  SceneObject* Parent() const { return parent; }
  SceneObject& Root();
  /// Throws if that would put an object under itself.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
  /// Copy the list before a loop that re-parents or adds children.
  const std::vector<SceneObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  SceneObject& Child(int index) const { return *children.at(index); }
  /// By a path of names, "Model/Hips"; null when there is none.
  SceneObject* Find(std::string_view path) const;
  /// The first of that name at any depth; null when there is none.
  SceneObject* FindDescendant(std::string_view descendantName) const;
  /// True for the object itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Changes whenever an object in this subtree is added, removed, moved among its siblings, switched on
  /// or off, or has a component added, removed, enabled or disabled.
  std::uint32_t StructureVersion() const { return structureVersion; }

  // ---- Components. Look-up is by base class or interface, in stable order, and gives null for none.

  template <class T>
  T& AddComponent() {
    static_assert(std::is_same_v<typename T::ReflectedSelf, T>, "the class lacks STEELHOLD_FIELDS");
    return static_cast<T&>(AddComponent(ClassInfo::Of(typeid(T))));
  }
  Component& AddComponent(const ClassInfo& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  /// On this object or the nearest above it.
  template <class T>
  T* GetComponentInParents() const {
    for (const SceneObject* object = this; object; object = object->parent) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  /// On this object or below it, depth first.
  template <class T>
  T* GetComponentInChildren(Search search = Search::Active) const {
    if (T* found = GetComponent<T>()) return found;
    for (const SceneObject* child : children) {
      if (!child->isActiveSelf && search == Search::Active) continue;
      if (T* found = child->GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> all;
    CollectComponents(all, search);
    return all;
  }
  template <class T>
  void CollectComponents(std::vector<Ref<T>>& all, Search search) const;

  // ---- Pose. A value that is not finite is logged and ignored.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  // A root's world pose is its own, so reading it leaves a pose that was just written stale: the next
  // write then needs no walk down the tree, and the refresh waits for whatever reads the matrix.
  Vec3 Position() const { return parent ? Vec3(WorldMatrix()[3]) : localPosition; }
  Quat Rotation() const {
    if (!parent) return localRotation;
    if (isWorldStale) RefreshWorld();
    return worldRotation;
  }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales down to here; exact unless a rotated child has an unevenly scaled parent.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 point, Vec3 up = UP);
  Vec3 Forward() const { return Rotation() * FORWARD; }
  Vec3 Right() const { return Rotation() * RIGHT; }
  Vec3 Up() const { return Rotation() * UP; }

  const Mat4& WorldMatrix() const {
    if (isWorldStale) RefreshWorld();
    return worldMatrix;
  }
  Vec3 ToWorldPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  /// An axis whose scale is 0 gives 0.
  Vec3 ToLocalPoint(Vec3 world) const;
  /// Changes whenever the world pose may have: compare it to skip work on what stands still.
  std::uint32_t PoseVersion() const {
    if (isWorldStale) RefreshWorld();
    return poseVersion;
  }

  /// The pose to draw: what changed in the last physics step is blended from where it was before.
  const Mat4& DrawnMatrix() const;
  /// The same, and whether it is blended rather than the world pose.
  const Mat4& DrawnMatrix(bool& blended) const {
    const Mat4& drawn = DrawnMatrix();
    blended = isDrawnStale;
    return drawn;
  }
  /// The same again, for a walk down the tree that holds the drawn pose of this object's parent, `above`,
  /// and whether that was blended. A pose that is blended only because its parent's is, is worked out from
  /// `above` and not kept, since the walk does not ask for it again.
  Mat4 DrawnMatrixUnder(const Mat4& above, bool& blended) const;
  Vec3 DrawnPosition() const { return Vec3(DrawnMatrix()[3]); }
  Quat DrawnRotation() const;
  /// Drops that blend, for a teleport inside a step. Activation and writes outside a step do so too.
  void SnapDrawnPose();

  /// What `Instantiate` does. Returns the copy of `part`, which is `source` or one of its components.
  static Tracked& CopyTree(const SceneObject& source, const Tracked& part, const Placement& placement);

 private:
  friend class Cloner;
  friend class Component;
  friend class Pool;
  friend class World;

  /// The local values that the last physics step wrote, which the drawn pose blends from where they were
  /// before it. A write in a newer step forgets those of older ones, so the three share one step.
  enum BlendChannel : std::uint8_t { MOVES = 1, TURNS = 2, SCALES = 4 };
  template <class T>
  void NoteWrite(BlendChannel channel, T& before, const T& current);
  bool IsBlending(BlendChannel channel) const;

  void RefreshWorld() const;
  void MarkPoseChanged();
  void MarkStructureChanged();
  void NotifyParentChanged();
  void ReleaseComponents();

  // Laid out by cache line. The first holds what a walk down the tree reads and what every pose read
  // checks; the second the local pose and world rotation that a refresh reads; each matrix has its own.
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  mutable bool isWorldStale = true;
  mutable bool isDrawnStale = true;
  mutable bool isDrawnBlended = false;
  bool isActiveSelf = true;
  bool isActive = false;
  std::uint8_t blendChannels = 0;
  mutable std::uint32_t poseVersion = 0;
  mutable int drawnFrame = -1;

  int blendStep = -1;
  Vec3 localPosition = ZERO;
  Quat localRotation = NO_ROTATION;
  Vec3 localScale = ONE;
  mutable Quat worldRotation;
  int layer = 0;
  alignas(64) mutable Mat4 worldMatrix;
  mutable Mat4 drawnMatrix;
  Vec3 positionBefore;
  Quat rotationBefore;
  Vec3 scaleBefore;

  std::vector<std::unique_ptr<Component>> components;
  bool isTemplate = false;
  bool isDoomed = false;
  bool isKept = false;
  int spawnCount = 0;
  int worldSlot = -1;
  std::uint32_t structureVersion = 0;
  std::string name;
};

}  // namespace engine
