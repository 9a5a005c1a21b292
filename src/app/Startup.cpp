/*
 * Sorts the game's start-up calls into three stages and hands them to the engine as function
 * pointers. Calling Startup() runs none of them; the engine does so later, and within a stage they
 * run in the order written.
 */
#include "app/Startup.h"

#include "foundation/debug/QUORConsole.h"
#include "foundation/language/ChangeLanguageComponent.h"
#include "foundation/language/FontManager.h"
#include "menu/shop/WaitingWindow.h"
#include "shell/flow/SplashScreen.h"
#include "shell/save/SaveNotice.h"
#include "shell/services/NativeAndroidReviewManager.h"
#include "shell/services/ZorbelApp.h"

namespace game {
namespace {

void BeforeFirstScene() {
  ZorbelApp::Init();
  FontManager::Initialize();
  PurchaseListener::Initialize();
  SaveNotice::Listen();
}

void AfterFirstScene() {
  NativeAndroidReviewManager::Initialize();
  ChangeLanguageComponent::InitializeSavedLanguage();
  LoadFirstSceneByAbTest::SetFirstSceneIndex();
}

}  // namespace

engine::StartupHooks Startup() {
  return {.firstOfAll = &QUORConsole::Initialize,
          .beforeFirstScene = &BeforeFirstScene,
          .afterFirstScene = &AfterFirstScene};
}

}  // namespace game
