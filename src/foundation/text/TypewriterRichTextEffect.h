#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Types a label's text out letter by letter, in game time. Markup that changes the look goes in whole, and
/// the font keeps the size that fits the whole text. Starting again replaces the typing in progress.
class TypewriterRichTextEffect : public Component {
 public:
  /// Types the text that the label has.
  void StartTyping(Callback<> callback = {});
  void StartTyping(std::string text, Callback<> callback = {});
  /// Shows the whole text and calls back, even if the typing has already ended.
  void ForceEndTyping();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

 private:
  Routine Type();
  /// 0 when no tag that goes in whole begins there.
  std::size_t TagLengthAt(std::size_t at) const;
  void RestoreFitting();
  void TextTyped();

  Ref<Label> textMesh;
  bool typeOnStart = false;
  float delayForStart = 0;
  float durationBetweenLetters = 0.4f;
  /// A tag goes in whole when one of these is anywhere in it.
  std::vector<std::string> specialWorlds = {"align",     "color",     "alpha",       "i",           "cspace",
                                            "font",      "indent",    "line-height", "line-indent", "link",
                                            "lowercase", "uppercase", "smallcaps",   "margin",      "mark",
                                            "mspace",    "noparse",   "nobr",        "pos",         "size"};

  std::optional<std::string> typedText;
  Callback<> endCallback;
  RoutineHandle typing;
  /// The label's own size, while its fitting is switched off.
  std::optional<float> sizeBeforeTyping;

  STEELHOLD_FIELDS(TypewriterRichTextEffect, Component, textMesh, typeOnStart, delayForStart,
                   durationBetweenLetters, specialWorlds)
};

}  // namespace game
