#include "engine/scene/Pool.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/scene/Cloner.h"

namespace engine {
namespace {

/// The pool's books. They live on an inactive object that also holds the idle instances, so all of it goes
/// with the scene.
class PoolShelves : public Component {
 public:
  struct Instance {
    Ref<SceneObject> object;
    Id source;
    bool isOut = false;
  };
  struct Shelf {
    std::vector<Ref<SceneObject>> idle;
    int made = 0;
  };

  SceneObject& Make(const SceneObject& source) {
    Cloner cloner;
    SceneObject& copy = cloner.Copy(source, &Object());
    copy.SetName(source.Name() + "(Clone)");
    copy.SetActive(false);
    cloner.Finish();
    instances[copy.Identity()] = {copy, source.Identity()};
    shelves[source.Identity()].made++;
    return copy;
  }

  SceneObject& TakeIdleOrMake(const SceneObject& source) {
    auto& idle = shelves[source.Identity()].idle;
    while (!idle.empty()) {
      const Ref<SceneObject> candidate = idle.back();
      idle.pop_back();
      if (candidate && !candidate->IsDoomed()) return *candidate;
    }
    // The books of copies that were destroyed outright are swept out once they could make up half of
    // them, so that a growing pool does not walk all its books for every copy that it makes.
    if (instances.size() >= 2 * booksAfterSweep) {
      std::erase_if(instances, [](const auto& entry) { return !entry.second.object; });
      booksAfterSweep = instances.size();
    }
    return Make(source);
  }

  std::map<Id, Shelf> shelves;
  std::map<Id, Instance> instances;
  std::size_t booksAfterSweep = 0;

  STEELHOLD_FIELDS(PoolShelves, Component)
};
STEELHOLD_REGISTER(PoolShelves)

Global<Ref<PoolShelves>> current;

PoolShelves& Shelves() {
  if (!*current) {
    SceneObject& holder = SceneObject::Create("Pool");
    holder.SetActive(false);
    *current = holder.AddComponent<PoolShelves>();
  }
  return **current;
}

}  // namespace

void Pool::PrepareObjects(const SceneObject& source, int count) {
  PoolShelves::Shelf& shelf = Shelves().shelves[source.Identity()];
  while (shelf.made < count) shelf.idle.emplace_back(Shelves().Make(source));
}

bool Pool::HoldsObject(const SceneObject& source) {
  return *current && Shelves().shelves.contains(source.Identity());
}

Tracked& Pool::TakePart(const SceneObject& source, const Tracked& part, const Placement& placement) {
  SceneObject& instance = Shelves().TakeIdleOrMake(source);
  Shelves().instances[instance.Identity()].isOut = true;

  // Someone may have switched it on while it lay under the pool.
  instance.SetActive(false);
  instance.SetParent(placement.parent, Keep::LocalPose);
  instance.SetLocalScale(source.LocalScale());
  placement.position ? instance.SetPosition(*placement.position)
                     : instance.SetLocalPosition(source.LocalPosition());
  placement.rotation ? instance.SetRotation(*placement.rotation)
                     : instance.SetLocalRotation(source.LocalRotation());
  instance.SetActive(true);

  for (const auto& component : instance.Components()) {
    const Component& candidate = *component;
    if (typeid(candidate) == typeid(part)) return *component;
  }
  if (&part != &source) throw std::logic_error(instance.Path() + " has lost the component it is pooled by");
  return instance;
}

bool Pool::ReturnObject(SceneObject& instance) {
  if (!*current) return false;
  PoolShelves& pool = Shelves();
  const auto entry = pool.instances.find(instance.Identity());
  if (entry == pool.instances.end() || !std::exchange(entry->second.isOut, false)) return false;

  instance.spawnCount++;
  instance.SetActive(false);
  instance.SetParent(&pool.Object(), Keep::LocalPose);
  pool.shelves[entry->second.source].idle.emplace_back(instance);
  return true;
}

void Pool::ReturnAll() {
  if (!*current) return;
  std::vector<Ref<SceneObject>> out;
  for (const auto& [id, instance] : Shelves().instances) {
    if (instance.isOut && instance.object) out.push_back(instance.object);
  }
  for (const auto& instance : out) ReturnObject(*instance);
}

}  // namespace engine
