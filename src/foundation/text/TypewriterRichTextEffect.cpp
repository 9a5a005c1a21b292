/*
 * Reveals a label's text by a routine that writes an ever longer prefix of the stored text into
 * it. A start stops the earlier routine and gives the label its own fitting back before it takes
 * the new text. The routine's own end and a forced one share the same last step.
 */
#include "foundation/text/TypewriterRichTextEffect.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(TypewriterRichTextEffect)

void TypewriterRichTextEffect::StartTyping(Callback<> callback) {
  StartTyping(textMesh->Text(), std::move(callback));
}

void TypewriterRichTextEffect::StartTyping(std::string text, Callback<> callback) {
  typing.Stop();
  // Must come before the new text is set: otherwise a restart would find the fitting off and keep
  // the size frozen for the old text.
  RestoreFitting();
  textMesh->SetText(text);
  if (textMesh->IsAutoSized()) {
    // The order counts: the size read while fitting is on suits the whole text, and the one read
    // after it is switched off is the label's own.
    const float fittedSize = textMesh->FontSize();
    textMesh->SetAutoSized(false);
    sizeBeforeTyping = textMesh->FontSize();
    textMesh->SetFontSize(fittedSize);
  }
  typedText = std::move(text);
  endCallback = std::move(callback);
  typing = StartRoutine(Type());
}

void TypewriterRichTextEffect::ForceEndTyping() {
  typing.Stop();
  TextTyped();
}

void TypewriterRichTextEffect::WhenLoaded() {
  if (!textMesh) textMesh = GetComponent<Label>();
}

void TypewriterRichTextEffect::Validate(Validator& validator) const {
  validator.Require(textMesh, "it has no label");
}

void TypewriterRichTextEffect::WhenStarted() {
  if (typeOnStart) StartTyping();
}

Routine TypewriterRichTextEffect::Type() {
  textMesh->SetText("");
  co_await WaitSeconds(delayForStart);
  for (std::size_t typed = 0; typed < typedText->size();) {
    if (const std::size_t tagLength = TagLengthAt(typed)) {
      // A tag costs no wait and shows with the next character: "a<i>b" goes from "a" straight to
      // "a<i>b".
      typed += tagLength;
      continue;
    }
    // Moves `typed` past one whole character, so that the prefix does not end inside a multi-byte
    // one.
    ReadUtf8(*typedText, typed);
    textMesh->SetText(typedText->substr(0, typed));
    co_await WaitSeconds(durationBetweenLetters);
  }
  TextTyped();
}

std::size_t TypewriterRichTextEffect::TagLengthAt(std::size_t at) const {
  const std::string_view rest = std::string_view(*typedText).substr(at);
  if (!rest.starts_with('<')) return 0;
  const std::size_t close = rest.find('>');
  if (close == std::string_view::npos) return 0;
  const std::string_view tag = rest.substr(0, close + 1);
  const auto isInTag = [tag](const std::string& word) { return tag.find(word) != std::string_view::npos; };
  return Extensions::Contains(specialWorlds, isInTag) ? tag.size() : 0;
}

void TypewriterRichTextEffect::RestoreFitting() {
  if (const std::optional<float> size = std::exchange(sizeBeforeTyping, std::nullopt)) {
    textMesh->SetFontSize(*size);
    textMesh->SetAutoSized(true);
  }
}

void TypewriterRichTextEffect::TextTyped() {
  // Before the first start there is no stored text, and a forced end leaves the label's own.
  if (typedText) textMesh->SetText(*typedText);
  RestoreFitting();
  // Called last, so that typing started by the listener is not overwritten by this end.
  endCallback();
}

}  // namespace game
