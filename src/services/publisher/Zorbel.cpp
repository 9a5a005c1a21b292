/*
 * Brings up the configuration and tells waiting callers when it is there, and passes rating,
 * consent and support requests on to analytics or the platform. Init creates the source and
 * finishes at once if it is ready; otherwise a frame task polls it until FinishInit can take the
 * document. The shared state moves one way, from no source, to a held source, to initialized.
 */
#include "services/publisher/Zorbel.h"

#include "engine/core/Global.h"
#include "engine/host/Platform.h"
#include "engine/scene/Application.h"
#include "services/ServiceSettings.h"
#include "services/publisher/Adverts.h"
#include "services/publisher/Analytics.h"
#include "services/publisher/ConfigSource.h"

namespace services {
namespace {

struct ZorbelState {
  /// Held from `Init` until it has answered.
  std::optional<ConfigSource> source;
  ConfigDocument config;
  std::vector<engine::Callback<>> waiting;
  bool isInitialized = false;
};

engine::Global<ZorbelState> state;

// Needs a held source, and blocks if its answer has not come. The flag is set before the callbacks
// run, so one that calls WhenInitialized is served at once. The list is swapped out first, so
// nothing can grow it during the loop.
void FinishInit() {
  state->config = state->source->Take();
  state->source.reset();
  state->isInitialized = true;
  for (const auto& callback : std::exchange(state->waiting, {}))
    engine::Guarded(callback.OwnerId(), callback);
}

void AwaitServer() {
  if (!state->source) return;
  // A virtual clock would race ahead of any server, so there the frame waits for it.
  if (state->source->IsReady() || engine::Application::Current().Options().virtualClock) FinishInit();
}

const engine::FrameTask AWAIT_SERVER(engine::Phase::Input, &AwaitServer, -110);

}  // namespace

void Zorbel::Init(const ZorbelOptions& options) {
  // A held source means that a start is under way, so a repeated call neither sends a second
  // request nor queues the banner twice.
  if (state->isInitialized || state->source) return;
  if (!options.disableAutoBanner) WhenInitialized({engine::Owner::Application(), &Adverts::ShowBanner});
  // The source must be in the state before FinishInit, which takes the document from there.
  if (state->source.emplace(ServiceSettings::Current().configSource).IsReady()) FinishInit();
}

bool Zorbel::IsInitialized() { return state->isInitialized; }

void Zorbel::WhenInitialized(engine::Callback<> callback) {
  if (state->isInitialized) {
    callback();
  } else {
    state->waiting.push_back(std::move(callback));
  }
}

const ConfigOverrides& Zorbel::Overrides() { return state->config.overrides; }
int Zorbel::ConfigSegment() { return state->config.segment; }

void Zorbel::RequestConfigMigration(std::string_view version) {
  Analytics::Provider().Record("requestConfigMigration", {version});
}

std::string Zorbel::RuntimeVersion() { return "1.0"; }

void Zorbel::ShowCustomRateAppPopup(int rating) {
  Analytics::Provider().Record("showCustomRateAppPopup", {rating});
}

std::optional<bool> Zorbel::IsGdprApplicable() { return false; }
void Zorbel::RevokeGdprConsent() { Analytics::Provider().Forget(); }

bool Zorbel::OpenSupportPage() {
  Analytics::Provider().Record("openSupportPage", {});
  return engine::Platform::OpenUrl(ServiceSettings::Current().supportUrl);
}

}  // namespace services
