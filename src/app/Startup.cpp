#include "app/Startup.h"

#include "shell/flow/SplashScreen.h"
#include "shell/services/NativeAndroidReviewManager.h"
#include "shell/services/ZorbelApp.h"

namespace game {
namespace {

void BeforeFirstScene() { ZorbelApp::Init(); }

void AfterFirstScene() {
  NativeAndroidReviewManager::Initialize();
  LoadFirstSceneByAbTest::SetFirstSceneIndex();
}

}  // namespace

engine::StartupHooks Startup() {
  return {.beforeFirstScene = &BeforeFirstScene, .afterFirstScene = &AfterFirstScene};
}

}  // namespace game
