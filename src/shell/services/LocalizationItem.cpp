/*
 * Fills labels with localised text: the key is settled on loading, checked by validation, and
 * looked up once on creation.
 */
#include "shell/services/LocalizationItem.h"

#include "engine/ui/Label.h"
#include "shell/data/Checks.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

// Rewrites the shorthand into an ordinary component entry: `localise: KEY` becomes `components:
// {LocalizationItemRichText: {key: KEY}}`.
const ObjectKey LOCALISE(
    "localise",
    [](const DataNode& object) {
      const DataNode& key = object["localise"];
      const DataNode item = key.MakeMap({{"key", key}});
      return key.MakeMap({{"components", key.MakeMap({{"LocalizationItemRichText", item}})}});
    },
    {}, /*order=*/100);

std::string DeriveKey(SceneObject& object, std::string text) {
  // The parameter is `unsigned char` because `std::isalnum` is undefined for negative values. Only
  // the text is stripped, so punctuation in the root's name stays in the key.
  std::erase_if(text, [](unsigned char c) { return !std::isalnum(c); });
  return ToLower(fmt::format("{}_{}", object.Root().Name(), text));
}

}  // namespace

STEELHOLD_REGISTER(LocalizationItemRichText)
STEELHOLD_REGISTER(UiLocalizationItemText)

void LocalizationItemRichText::WhenLoaded() {
  if (!text) text = GetComponent<Label>();
  // This must happen before `WhenCreated` replaces the label's text, since the key is made from
  // the text that was authored.
  if (text && key.empty()) key = DeriveKey(Object(), text->Text());
}

void LocalizationItemRichText::Validate(Validator& validator) const {
  validator.Require(text, "there is no label to localise");
  RequireText(validator, key);
}

void LocalizationItemRichText::WhenCreated() { text->SetText(ZorbelController::GetLocalizedString(key)); }

void UiLocalizationItemText::WhenCreated() {
  LocalizationItemRichText::WhenCreated();
  text->SetAutoSized(true);
}

}  // namespace game
