/*
 * Holds the objects and leads their components through their hooks. A change of activity first
 * updates the flags of a subtree, then refreshes the components in it; one that begins to run
 * joins the tick lists and waits for its start hook. Destruction only marks at first: a flush runs
 * the last hooks, round after round until nothing new turns up, and then frees the memory. Hooks
 * may call back into all of this, so lists that they can grow are walked by index, and a component
 * that stops leaves a null instead of shifting the others.
 */
#include "engine/scene/World.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {
namespace {

Global<World> world;

/// How many hooks ahead of the one that runs the tick asks for its component's object.
constexpr std::size_t TICK_AHEAD = 2;

}  // namespace

World& World::Current() { return *world; }

// Gives raw room, in which the caller constructs the object. Blocks stay for the life of the slab,
// and the room freed last is reused first.
void* World::Slab::Take() {
  if (free.empty()) {
    Room* block = blocks.emplace_back(std::make_unique_for_overwrite<Room[]>(PER_BLOCK)).get();
    // Handed out from the start of the block.
    for (std::size_t i = PER_BLOCK; i-- > 0;) free.push_back(block + i);
  }
  Room* room = free.back();
  free.pop_back();
  return room;
}

// The room is part of a block, so the object is destroyed in place and not deleted.
void World::Slab::Release::operator()(SceneObject* object) const {
  object->~SceneObject();
  slab->free.push_back(reinterpret_cast<Room*>(object));
}

SceneObject& World::NewObject(std::string name, SceneObject* parent, bool isTemplate) {
  SceneObject& object =
      *objects.emplace_back(new (slab.Take()) SceneObject(std::move(name)), Slab::Release{&slab});
  // Lets FreeDoomed take the object out of `objects` without a search.
  object.worldSlot = static_cast<int>(objects.size()) - 1;
  object.isTemplate = parent ? parent->isTemplate : isTemplate;
  object.parent = parent;
  if (auto* siblings = SiblingsOf(object)) siblings->push_back(&object);
  object.MarkStructureChanged();
  return object;
}

Component& World::Attach(SceneObject& object, const ClassInfo& type) {
  if (type.assetSource) throw std::logic_error(type.name + " is an asset and not a component");
  // The cast is unchecked, so assets must have been turned away above.
  Component& component = *object.components.emplace_back(static_cast<Component*>(type.make().release()));
  component.object = &object;
  component.classInfo = &type;
  component.hooks = type.hooks;
  object.MarkStructureChanged();
  return component;
}

std::vector<SceneObject*>* World::SiblingsOf(const SceneObject& object) {
  if (object.parent) return &object.parent->children;
  return object.isTemplate ? nullptr : &roots;
}

void World::RefreshActivity(SceneObject& object) {
  const std::size_t first = marked.size();
  MarkActivity(object);
  RefreshMarked(first);
}

void World::RefreshActivity(const std::vector<SceneObject*>& subtrees) {
  const std::size_t first = marked.size();
  for (SceneObject* object : subtrees) MarkActivity(*object);
  RefreshMarked(first);
}

void World::MarkActivity(SceneObject& object) {
  const bool isActive =
      object.isActiveSelf && !object.isTemplate && (!object.parent || object.parent->isActive);
  // Activity below hangs on this flag, so the walk ends where it does not change. Parents are
  // updated before their children, which read it.
  if (isActive == object.isActive) return;
  object.isActive = isActive;
  if (isActive) object.SnapDrawnPose();
  for (const auto& component : object.components) {
    if (!isActive && component->hasRoutines) component->StopAllRoutines();
    marked.push_back(component.get());
  }
  for (SceneObject* child : object.children) MarkActivity(*child);
}

// A hook may activate other objects and so come back here. That inner call works above this one's
// entries and cuts the stack back to where it began: with 5 marked, an inner 3 take slots 5 to 7
// and are gone before the outer loop goes on.
void World::RefreshMarked(std::size_t first) {
  for (std::size_t i = first; i < marked.size(); i++) Refresh(*marked[i]);
  marked.resize(first);
}

// Compares what should be with `isRunning`, so a repeated call runs no hook twice. The created
// hook comes with the object's first activity, even if the component is disabled.
void World::Refresh(Component& component) {
  if (component.isFinished) return;
  if (component.object->isActive && !component.isCreated) {
    component.isCreated = true;
    Guarded(component.Identity(), [&] { component.WhenCreated(); });
  }
  // Read only now: the created hook may have switched the component or its object off.
  const bool shouldRun = component.object->isActive && component.isEnabled;
  if (shouldRun && !component.isRunning)
    StartRunning(component);
  else if (!shouldRun && component.isRunning)
    StopRunning(component);
}

void World::StartRunning(Component& component) {
  component.isRunning = true;
  component.isResting = false;
  for (int hook = 0; hook < Component::TICK_HOOKS; hook++) {
    if (!component.Handles(static_cast<Hook>(hook))) continue;
    component.tickSlots[hook] = static_cast<int>(tickLists[hook].size());
    tickLists[hook].push_back(&component);
  }
  // One that stops and runs again before its start is queued twice; StartIfPending skips the
  // second.
  if (!component.isStarted) pendingStarts.emplace_back(component);
  Guarded(component.Identity(), [&] { component.WhenEnabled(); });
}

void World::StopRunning(Component& component) {
  component.isRunning = false;
  for (int hook = 0; hook < Component::TICK_HOOKS; hook++) {
    // A resting component has already given up its frame slot. That number may belong to another
    // by now, and clearing it would silence that one.
    const bool isListed = hook != static_cast<int>(Hook::Frame) || !component.isResting;
    if (isListed && component.Handles(static_cast<Hook>(hook)))
      tickLists[hook][component.tickSlots[hook]] = nullptr;
  }
  Guarded(component.Identity(), [&] { component.WhenDisabled(); });
}

void World::Rest(Component& component) {
  if (!component.isRunning || component.isResting || !component.Handles(Hook::Frame)) return;
  component.isResting = true;
  const int hook = static_cast<int>(Hook::Frame);
  tickLists[hook][component.tickSlots[hook]] = nullptr;
}

void World::Wake(Component& component) {
  if (!component.isResting) return;
  component.isResting = false;
  // If it is stopped, StartRunning will list it when it runs again.
  if (!component.isRunning) return;
  const int hook = static_cast<int>(Hook::Frame);
  component.tickSlots[hook] = static_cast<int>(tickLists[hook].size());
  tickLists[hook].push_back(&component);
}

void World::RunPendingStarts() {
  // By index: a start hook may make more.
  for (std::size_t i = 0; i < pendingStarts.size(); i++) {
    if (Component* component = pendingStarts[i].Get()) StartIfPending(*component);
  }
  pendingStarts.clear();
}

void World::StartIfPending(Component& component) {
  // One that was stopped before its start is queued again by StartRunning.
  if (component.isStarted || !component.isRunning) return;
  component.isStarted = true;
  Guarded(component.Identity(), [&] { component.WhenStarted(); });
}

void World::Tick(Hook hook) {
  // Indexed by the value of `Hook`, so the order must match that enum.
  constexpr void (Component::*METHODS[])() = {&Component::EachPhysicsStep, &Component::EachFrame,
                                              &Component::AfterFrame};
  const int index = static_cast<int>(hook);
  // Before the compaction, so that components which start hooks switch on or off are already
  // listed or closed up for this tick.
  RunPendingStarts();
  CompactTickList(index);
  // Whatever begins to run meanwhile lands beyond `count`, and waits for its start hook.
  const auto& list = tickLists[index];
  for (std::size_t i = 0, count = list.size(); i < count; i++) {
    // The components lie all over the heap: ask for the ones a little ahead, and for their objects once
    // they are in, so that each hook finds both waiting.
    if (i + 2 * TICK_AHEAD < count) __builtin_prefetch(list[i + 2 * TICK_AHEAD]);
    // At i = 8 the component in slot 12 is asked for; at i = 10 it should be in, and its object is
    // asked for.
    if (i + TICK_AHEAD < count) {
      if (const Component* next = list[i + TICK_AHEAD]) __builtin_prefetch(next->object);
    }
    if (Component* component = list[i]) {
      Guarded(component->Identity(), [&] { (component->*METHODS[index])(); });
    }
  }
}

// Keeps the order, and renumbers from the first gap on: [A, null, B, C] becomes [A, B, C], with B
// now in slot 1 and C in slot 2.
void World::CompactTickList(int hook) {
  auto& list = tickLists[hook];
  const auto firstGap = std::find(list.begin(), list.end(), nullptr) - list.begin();
  list.erase(std::remove(list.begin() + firstGap, list.end(), nullptr), list.end());
  for (auto i = firstGap; i < std::ssize(list); i++) list[i]->tickSlots[hook] = static_cast<int>(i);
}

void World::SendPaused(bool isPaused) {
  for (const auto& component : FindAll<Component>()) {
    if (component->isCreated) Guarded(component.Identity(), [&] { component->WhenPaused(isPaused); });
  }
}

void World::SendQuitting() {
  for (const auto& component : FindAll<Component>()) {
    if (component->isCreated) Guarded(component.Identity(), [&] { component->WhenQuitting(); });
  }
}

void World::Doom(SceneObject& object, float delay) {
  // A delay of 2 at time 10 is due at 12, and the first flush from then on dooms the object.
  // Without a delay the flag keeps it from being listed twice.
  if (delay > 0) {
    sentences.push_back({object, Time::Now() + delay});
  } else if (!object.isDoomed) {
    object.isDoomed = true;
    doomed.push_back(&object);
  }
}

void World::MarkDoomed(SceneObject& object) {
  Doom(object, 0);
  for (SceneObject* child : object.children) {
    if (!child->isDoomed) MarkDoomed(*child);
  }
}

bool World::FinishDoomed() {
  // Dooms what lies below, including children that hooks added since the last round. Objects added
  // here land beyond `count`, and their own children have been walked already.
  for (std::size_t i = 0, count = doomed.size(); i < count; i++) MarkDoomed(*doomed[i]);

  std::vector<Component*> batch;
  const auto enlist = [&batch](Component* component) {
    // The flag lets a component into one batch only, which is what brings the rounds to an end.
    if (component && !std::exchange(component->isFinished, true)) batch.push_back(component);
  };
  for (const auto& component : doomedComponents) enlist(component.Get());
  for (const SceneObject* object : doomed) {
    for (const auto& component : object->components) enlist(component.get());
  }

  // All are stopped before the first destroyed hook runs.
  for (Component* component : batch) {
    if (component->isRunning) StopRunning(*component);
  }
  for (Component* component : batch) {
    if (component->isCreated) Guarded(component->Identity(), [&] { component->WhenDestroyed(); });
    // After the hook, so that routines it started end too.
    if (component->hasRoutines) component->StopAllRoutines();
  }
  return !batch.empty();
}

void World::FreeDoomed() {
  for (const auto& component : std::exchange(doomedComponents, {})) {
    if (!component) continue;
    SceneObject& object = component->Object();
    std::erase_if(object.components,
                  [gone = component.Get()](const auto& each) { return each.get() == gone; });
    object.MarkStructureChanged();
  }

  const std::vector<SceneObject*> batch = std::exchange(doomed, {});
  // Components go first, so that their destructors still see a whole hierarchy.
  for (SceneObject* object : batch) object->ReleaseComponents();
  for (SceneObject* object : batch) {
    // Only the top of a doomed subtree is cut from its parent's list; further down, the list goes
    // with its parent.
    if (!object->parent || object->parent->isDoomed) continue;
    std::erase(object->parent->children, object);
    object->parent->MarkStructureChanged();
  }
  std::erase_if(roots, [](const SceneObject* root) { return root->isDoomed; });
  for (const SceneObject* object : batch) {
    // The last object fills the gap: if slot 3 of 10 goes, the one in slot 9 moves to 3 and is
    // told so. Hence the order of `objects` means nothing.
    const int slot = object->worldSlot;
    objects.back()->worldSlot = slot;
    std::swap(objects[slot], objects.back());
    objects.pop_back();
  }
}

void World::FlushDestruction() {
  // Doom with no delay leaves `sentences` alone, so it can be called during the erase. Entries
  // whose object is gone are dropped as well.
  std::erase_if(sentences, [this](const Sentence& sentence) {
    const bool isDue = sentence.dueAt <= Time::Now();
    if (isDue && sentence.object) Doom(*sentence.object, 0);
    return isDue || !sentence.object;
  });
  if (doomed.empty() && doomedComponents.empty()) return;
  while (FinishDoomed()) {
  }
  FreeDoomed();
}

void World::DestroyScenes(bool withKeptObjects) {
  do {
    // The roots are gone through again each round, because the last hooks may have made new ones.
    for (SceneObject* root : roots) {
      if (withKeptObjects || !root->isKept) MarkDoomed(*root);
    }
  } while (FinishDoomed());
  FreeDoomed();
}

void World::Abandon() {
  RoutineRunner::Current().Abandon();
  // Components go while every object still exists, as in FreeDoomed.
  for (std::size_t i = 0; i < objects.size(); i++) objects[i]->ReleaseComponents();
  // The objects go while the room that they take is still there.
  objects.clear();
  *this = World();
}

// Doomed objects count until they are freed.
int World::LiveCount() const {
  return static_cast<int>(
      std::count_if(objects.begin(), objects.end(), [](const auto& object) { return !object->isTemplate; }));
}

}  // namespace engine
