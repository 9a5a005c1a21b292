/*
 * Passes advert requests to the current provider, after recording those that show or hide
 * something. Rewarded adverts run one at a time, guarded by a flag that the provider's answer
 * clears. The result reaches the caller through OnLaterFrame, so never from inside ShowRewarded
 * itself.
 */
#include "services/publisher/Adverts.h"

#include "engine/core/Global.h"
#include "services/LaterFrame.h"
#include "services/dialog/AdvertCard.h"
#include "services/publisher/Analytics.h"

namespace services {
namespace {

class LocalAdverts final : public AdvertProvider {
 public:
  bool IsRewardedAvailable(std::string_view) const override { return true; }
  void ShowRewarded(std::string_view, std::function<void(bool)> answer) override {
    AdvertCard::Show(std::move(answer));
  }
};

struct AdvertState {
  std::unique_ptr<AdvertProvider> provider = std::make_unique<LocalAdverts>();
  bool isShowing = false;
};

engine::Global<AdvertState> state;

void AnswerLater(const engine::Callback<bool>& onClosed, bool isEarned) {
  OnLaterFrame({engine::Owner::Application(), [onClosed, isEarned] { onClosed(isEarned); }});
}

}  // namespace

void Adverts::SetProvider(std::unique_ptr<AdvertProvider> provider) {
  // The provider is never null, so the other methods use it without a check.
  state->provider = provider ? std::move(provider) : std::make_unique<LocalAdverts>();
}

bool Adverts::IsInterstitialAvailable(std::string_view place) {
  return state->provider->IsInterstitialAvailable(place);
}

void Adverts::ShowInterstitial(std::string_view place) {
  Analytics::Provider().Record("showInterstitial", {place});
  state->provider->ShowInterstitial(place);
}

void Adverts::ShowBanner() {
  Analytics::Provider().Record("showBanner", {});
  state->provider->SetBannerShown(true);
}

void Adverts::HideBanner() {
  Analytics::Provider().Record("hideBanner", {});
  state->provider->SetBannerShown(false);
}

bool Adverts::IsRewardedAvailable(std::string_view place) {
  return state->provider->IsRewardedAvailable(place);
}

void Adverts::ShowRewarded(std::string_view place, engine::Callback<bool> onClosed) {
  Analytics::Provider().Record("showRewarded", {place});
  // A refusal leaves the flag alone, since it may belong to the advert that is still showing.
  if (state->isShowing || !IsRewardedAvailable(place)) {
    AnswerLater(onClosed, false);
    return;
  }
  const auto answer = [onClosed](bool isEarned) {
    // Cleared before the caller hears of it, so `onClosed` can ask for the next advert at once.
    state->isShowing = false;
    AnswerLater(onClosed, isEarned);
  };
  // Set before the provider is called, because it may answer during the call. Set afterwards, the
  // flag would stay true and block later adverts.
  state->isShowing = true;
  // A provider that fails to start its advert counts as a reward not earned, and the flag is
  // cleared with it.
  if (!engine::Guarded(onClosed.OwnerId(), [&] { state->provider->ShowRewarded(place, answer); }))
    answer(false);
}

}  // namespace services
