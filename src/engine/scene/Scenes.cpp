/*
 * Takes requests for scene loads and carries them out later, in the order they came. Load finds
 * the template at once, so a bad name throws in the caller, and hands back a numbered ticket.
 * RunPendingLoads then copies each template's children into the world as roots, activates them and
 * raises the event, while two counters in `state` tell which tickets are done.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Content.h"
#include "engine/core/CrashReport.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct PendingLoad {
  std::string name;
  const SceneObject* objects;
  LoadMode mode;
};

struct SceneState {
  std::vector<std::string> loaded;
  std::string active;
  std::vector<PendingLoad> pending;
  // A load's ticket is `asked` after counting it, and it is over once `done` gets there: with 3
  // asked and 2 done, ticket 3 still waits. A default ticket of 0 never waits.
  int asked = 0, done = 0;
};
Global<SceneState> state;

const std::vector<DataNode>& BuildList() { return Content::Data("scenes.yaml").Required("scenes").Items(); }

// A scene of the list that is missing would only be found when the game asks for it.
void CheckBuildList(Validator&) {
  Content::Data("scenes.yaml").AllowOnly({"scenes"});
  for (const DataNode& name : BuildList()) {
    if (!Content::LoadSceneTemplate(name.Text()))
      name.Fail(fmt::format("there is no scene '{}'", name.Text()));
  }
}

const ContentCheck BUILD_LIST("scene list", &CheckBuildList);

void Carry(const PendingLoad& load) {
  if (load.mode == LoadMode::Single) {
    World::Current().DestroyScenes(false);
    state->loaded.clear();
  }
  // An additive load becomes the active scene only when no other is loaded.
  if (state->loaded.empty()) {
    state->active = load.name;
    CrashReport::SetScene(load.name);
  }
  state->loaded.push_back(load.name);

  Cloner cloner;
  std::vector<SceneObject*> roots;
  for (const SceneObject* root : load.objects->Children()) roots.push_back(&cloner.Copy(*root, nullptr));
  cloner.Finish();
  World::Current().RefreshActivity(roots);
  // Counted before the event, so that a handler already sees this load as done.
  state->done++;
  Guarded({}, [&] { Scenes::OnLoaded.Raise(load.name, load.mode); });
}

}  // namespace

bool SceneLoad::IsDone() const { return ticket <= state->done; }

SceneLoad Scenes::Load(std::string_view name, LoadMode mode) {
  const SceneObject* objects = Content::LoadSceneTemplate(name);
  if (!objects) throw std::runtime_error(fmt::format("There is no scene named \"{}\".", name));
  state->pending.push_back({std::string(name), objects, mode});
  return SceneLoad(++state->asked);
}

SceneLoad Scenes::Load(int buildIndex, LoadMode mode) { return Load(NameAt(buildIndex), mode); }

bool Scenes::IsLoaded(std::string_view name) {
  return std::find(state->loaded.begin(), state->loaded.end(), name) != state->loaded.end();
}

const std::string& Scenes::Active() { return state->active; }

void Scenes::SetActive(std::string_view name) {
  if (!IsLoaded(name)) throw std::logic_error(fmt::format("the scene \"{}\" is not loaded", name));
  state->active = name;
  CrashReport::SetScene(name);
}

std::string Scenes::NameAt(int buildIndex) { return BuildList().at(buildIndex).Text(); }

// The queue is emptied before the loop, as a hook that calls Load would otherwise grow the vector
// being walked.
void Scenes::RunPendingLoads() {
  // A load that these ask for waits for the next frame.
  for (const PendingLoad& load : std::exchange(state->pending, {})) Carry(load);
}

}  // namespace engine
