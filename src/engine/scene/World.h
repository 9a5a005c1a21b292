#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Owns every scene object and template, and decides when hooks run. Private to the engine's core: game
/// code reaches it through `SceneObject` and `Component`. Memory is freed only in `FlushDestruction`, so
/// plain pointers to objects and components stay good through any hook.
class World {
 public:
  static World& Current();

  /// A new object that is not yet active. Without a parent it is a scene root or a template root.
  SceneObject& NewObject(std::string name, SceneObject* parent, bool isTemplate);
  /// Puts a component on an object without running its hooks.
  static Component& Attach(SceneObject& object, const ClassInfo& type);
  /// The list that holds this object among its siblings; null for a template's root.
  std::vector<SceneObject*>* SiblingsOf(const SceneObject& object);

  /// Brings a subtree's active flags up to date, and then runs the hooks that this calls for.
  void RefreshActivity(SceneObject& object);
  /// The same for several subtrees at once: all are active before the first hook runs.
  void RefreshActivity(const std::vector<SceneObject*>& subtrees);
  void Refresh(Component& component);

  void RunPendingStarts();
  static void StartIfPending(Component& component);
  void Tick(Hook hook);
  void Rest(Component& component);
  void Wake(Component& component);
  void SendPaused(bool isPaused);
  void SendQuitting();

  void Doom(SceneObject& object, float delay);
  void DoomComponent(Component& component) { doomedComponents.emplace_back(component); }
  void FlushDestruction();
  /// Destroys the scenes' objects in one batch, with whatever their hooks make meanwhile.
  void DestroyScenes(bool withKeptObjects);
  /// Frees everything and runs no hook.
  void Abandon();

  const std::vector<SceneObject*>& Roots() const { return roots; }
  int LiveCount() const;

 private:
  struct Sentence {
    Ref<SceneObject> object;
    float dueAt;
  };

  void MarkActivity(SceneObject& object);
  void RefreshMarked(std::size_t first);
  void StartRunning(Component& component);
  void StopRunning(Component& component);
  void CompactTickList(int hook);
  void MarkDoomed(SceneObject& object);
  /// Runs the last hooks of all that is doomed and has not had them. False when there was nothing to do.
  bool FinishDoomed();
  void FreeDoomed();

  /// Gives out room for objects from blocks that hold many, so that the objects of one tree, which are made
  /// one after another, lie side by side: walks down a tree then stay in the cache.
  class Slab {
   public:
    struct Release {
      void operator()(SceneObject* object) const;
      Slab* slab;
    };
    void* Take();

   private:
    static constexpr std::size_t PER_BLOCK = 256;
    /// Each starts a cache line.
    struct alignas(64) Room {
      std::byte bytes[sizeof(SceneObject)];
    };
    std::vector<std::unique_ptr<Room[]>> blocks;
    std::vector<Room*> free;
  };

  // Before the objects, so that it outlives them.
  Slab slab;
  std::vector<std::unique_ptr<SceneObject, Slab::Release>> objects;
  std::vector<SceneObject*> roots;

  /// A stack shared by nested activations, so that they allocate nothing.
  std::vector<Component*> marked;
  std::vector<Ref<Component>> pendingStarts;
  /// A stopped component leaves a null, which the next tick closes.
  std::array<std::vector<Component*>, Component::TICK_HOOKS> tickLists;

  std::vector<Sentence> sentences;
  std::vector<SceneObject*> doomed;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
