/*
 * Opens dialogs from templates and passes the player's choice to the caller. The reply doubles as
 * the dialog's state: while it is set the dialog is open, and Answer empties it before calling it,
 * so a later Accept, Decline or destruction finds nothing left to do.
 */
#include "services/dialog/ServiceDialog.h"

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "services/publisher/Localisation.h"

namespace services {
namespace {

constexpr float POP_SCALE = 0.85f;
constexpr float POP_SECONDS = 0.18f;

const engine::Operation ACCEPT("Accept", &ServiceDialog::Accept);
const engine::Operation DECLINE("Decline", &ServiceDialog::Decline);

// Not reset when a dialog answers, which is why Showing also looks at the reply.
engine::Global<engine::Ref<ServiceDialog>> showing;

}  // namespace

STEELHOLD_REGISTER(ServiceDialog)

ServiceDialog* ServiceDialog::Showing() { return *showing && (*showing)->reply ? showing->Get() : nullptr; }

ServiceDialog& ServiceDialog::Open(std::string_view templatePath, Reply reply) {
  const auto* source = engine::Content::LoadTemplate<ServiceDialog>(templatePath);
  if (!source) throw engine::ContentError(fmt::format("there is no dialog {}", templatePath));
  ServiceDialog& dialog = engine::Instantiate(*source);
  dialog.Object().KeepAcrossScenes();
  dialog.reply = std::move(reply);
  *showing = dialog;
  return dialog;
}

void ServiceDialog::WhenCreated() {
  // The text replaces its own key in the label, so this can be done only once for a dialog.
  for (const auto& caption : captions) caption->SetText(Localisation::Text(caption->Text()));
  panel->SetLocalScale(engine::Vec3(POP_SCALE));
  // On real time, since a dialog such as the advert card may hold the game's time at 0.
  engine::ScaleTo(*panel, 1, POP_SECONDS).SetEase(engine::Ease::OutBack).OnRealTime();
}

void ServiceDialog::Answer(bool isYes) {
  if (!reply) return;
  Object().Destroy();
  // The member is emptied before the call, so an answer that leads back here stops at the check
  // above.
  std::exchange(reply, {})(isYes);
}

void ServiceDialog::Validate(engine::Validator& validator) const {
  validator.Require(panel, "a dialog needs its panel");
  for (const auto& caption : captions) RequireText(validator, caption->Text());
}

void ServiceDialog::RequireText(engine::Validator& validator, const std::string& key) {
  validator.Require(Localisation::Has(key), fmt::format("there is no text for \"{}\"", key));
}

}  // namespace services
