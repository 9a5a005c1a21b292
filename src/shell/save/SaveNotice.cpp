/*
 * Turns each change of the store's saving state into a localised notice that hides itself after a
 * fixed time.
 */
#include "shell/save/SaveNotice.h"

#include "engine/storage/Store.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/data/Checks.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(SaveNotice)

void SaveNotice::Listen() {
  Store::OnSavingChanged.Subscribe(Owner::Application(), [](bool isSaving) { Instance().Tell(isSaving); });
}

void SaveNotice::Validate(Validator& validator) const {
  validator.Require(notice && text, "it needs a notice and its text");
  RequireText(validator, CANNOT_SAVE_KEY);
  RequireText(validator, SAVING_AGAIN_KEY);
}

void SaveNotice::Tell(bool isSaving) {
  text->SetText(ZorbelController::GetLocalizedString(isSaving ? SAVING_AGAIN_KEY : CANNOT_SAVE_KEY));
  // The earlier timer has to go first. Otherwise a message shown 4 seconds after the last one
  // would be hidden after 2 seconds instead of 6.
  hiding.Kill();
  notice->Show();
  hiding = After(SHOWN_SECONDS, this, [this] { notice->Hide(); }).OnRealTime();
}

}  // namespace game
