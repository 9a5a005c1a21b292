/*
 * Carries the game from launch into its first scene. The controller creates the splash from a
 * prefab; after a delay, the splash starts a routine that loads the scene additively while the bar
 * fills, waits for the services, fades out and raises an event at each end of the fade. The chosen
 * scene and the splash on show are globals, so static queries need no instance. SetFirstSceneIndex
 * has to run before the routine starts, because Run reads the index first.
 */
#include "shell/flow/SplashScreen.h"

#include "engine/assets/Preloading.h"
#include "engine/host/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/PrefabLoader.h"
#include "foundation/input/TouchManager.h"
#include "foundation/storage/CustomPlayerPrefs.h"
#include "shell/flow/ProgressManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

constexpr std::string_view TUTORIAL_NAME = "tutorial_name";
constexpr std::string_view START_LOADING = "start_loading";
constexpr std::string_view FINISH_LOADING = "finish_loading";
constexpr std::string_view IS_FIRST_LOADING = "is_first_loading";

/// The bar never quite fills: something may still be loading.
constexpr float FULL_PROGRESS = 0.96f;
constexpr float FADE_SECONDS = 0.5f;

Global<std::optional<int>> firstSceneIndex;
Global<Ref<SplashScreen>> showingSplash;

}  // namespace

STEELHOLD_REGISTER(SplashScreen)
STEELHOLD_REGISTER(SplashScreenController)

void LoadFirstSceneByAbTest::SetFirstSceneIndex() {
  *firstSceneIndex = ProgressManager::LastCompletedLevel() == 0 ? GAME_SCENE_INDEX : MENU_SCENE_INDEX;
}

// Until SetFirstSceneIndex has run, the optional is empty and the menu, index 1, is the answer.
int LoadFirstSceneByAbTest::FirstSceneIndex() { return firstSceneIndex->value_or(MENU_SCENE_INDEX); }

bool SplashScreen::IsShowing() { return static_cast<bool>(*showingSplash); }

void SplashScreen::Validate(Validator& validator) const {
  validator.Require(canvas && group && progressImage && logoImage, "a link is missing");
}

void SplashScreen::WhenCreated() { *showingSplash = this; }

void SplashScreen::WhenStarted() {
  progressImage->SetFillAmount(0);
  // Asked once and kept, because HideCanvas writes this key before the splash is done.
  isFirstLoading = !CustomPlayerPrefs::HasKey(IS_FIRST_LOADING);
  ShowLocalLogo();
  After(delayBeforeLoad, this, &SplashScreen::StartLoading).OnRealTime();
}

void SplashScreen::ShowLocalLogo() {
  if (!chinaLogoSprite || Platform::SystemLanguage() != "zh") return;
  logoImage->SetSprite(chinaLogoSprite);
  logoImage->SetNativeSize();
}

void SplashScreen::StartLoading() {
  if (isFirstLoading) ZorbelController::TrackTutorialStep(TUTORIAL_NAME, START_LOADING);
  // The tween is made before the routine runs, so filling and loading overlap instead of adding
  // up. Real time keeps the bar independent of the time scale.
  StartRoutine(
      Run(FillTo(*progressImage, FULL_PROGRESS, minLoadTime).SetId(HIDE_CANVAS_TWEEN_ID).OnRealTime()));
}

Routine SplashScreen::Run(Tween progress) {
  const int scene = LoadFirstSceneByAbTest::FirstSceneIndex();
  if (isNeedLoadSceneAfterZorbel) co_await WaitZorbel();
  for (const std::string& folder : preloadedFolders) engine::PreloadTemplates(folder);
  // Additive loading leaves the splash's own scene in place, so this routine lives on to finish
  // the fade.
  co_await Scenes::Load(scene, LoadMode::Additive);
  // At once, so that what the scene makes as it starts belongs to it.
  Scenes::SetActive(Scenes::NameAt(scene));
  TouchManager::DisableInput(this);

  co_await WaitFor(progress);
  // Passes at once if the services were already awaited above.
  co_await WaitZorbel();
  co_await HideCanvas();
}

Routine SplashScreen::WaitZorbel() {
  while (!ZorbelController::IsInitialized()) co_await NextFrame();
}

Routine SplashScreen::HideCanvas() {
  if (isFirstLoading) {
    ZorbelController::TrackTutorialStep(TUTORIAL_NAME, FINISH_LOADING);
    // WhenStarted tests only that the key exists, so the 0 carries no meaning. A launch that ends
    // before this point counts as the first one again.
    CustomPlayerPrefs::SetInt(IS_FIRST_LOADING, 0);
  }
  OnSplashEndLoading.Raise();
  const Tween fade = FadeTo(*group, 0, FADE_SECONDS).OnRealTime();
  co_await WaitFor(fade);

  Extensions::DestroyGameObject(eventSystem);
  canvas->Object().SetActive(false);
  *showingSplash = nullptr;
  // The global is cleared by now, so listeners that ask IsShowing get false.
  OnGameSceneLoad.Raise();
  TouchManager::EnableInput(this);
  ZorbelController::TrackAppLoaded();
}

void SplashScreenController::WhenCreated() {
  const auto* splash = PrefabLoader::LoadObject<SplashScreen>(std::string(SPLASH_SCREEN_PATH));
  if (!splash) throw ContentError(fmt::format("there is no splash at {}", SPLASH_SCREEN_PATH));
  Instantiate(*splash, Object());
}

}  // namespace game
