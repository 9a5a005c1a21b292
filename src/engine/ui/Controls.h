#pragma once

// The controls that hold a value. Each raises `OnValueChanged` only when its value really changes.

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class Image;
class Label;

/// Whether setting a value raises its event.
enum class Notify { Yes, No };

/// On or off, and shows its `checkmark` while on.
class Toggle : public Control {
 public:
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn; }
  void SetOn(bool on, Notify notify = Notify::Yes);

 protected:
  void WhenCreated() override;
  void WhenClicked(const PointerEvent&) override;

 private:
  bool isOn = false;
  Ref<SceneObject> checkmark;

  STEELHOLD_FIELDS(Toggle, Control, isOn, checkmark)
};

/// A number between two ends, shown by how much of `fill` is drawn and where `handle` is in its parent.
/// One that is not interactable is a progress bar.
class Slider : public Control {
 public:
  Event<float> OnValueChanged;

  float Value() const { return value; }
  void SetValue(float newValue, Notify notify = Notify::Yes);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

 protected:
  void WhenCreated() override;
  void WhenPointerDown(const PointerEvent& pointer) override;
  void WhenDragged(const PointerEvent& pointer) override;

 private:
  void Show();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<RectTransform> handle;

  STEELHOLD_FIELDS(Slider, Control, value, minValue, maxValue, wholeNumbers, fill, handle)
};

/// One of a list of texts. A click shows `list`, in which `item` (a button with a label) is copied for each
/// option; a click on one of them or on `blocker` closes it. With a `scroll`, the list opens on the side with
/// more room, keeps within the screen's safe area, and scrolls to the chosen option.
class Dropdown : public Control {
 public:
  Event<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> newOptions);
  int Value() const { return value; }
  /// Clamped to the options.
  void SetValue(int index, Notify notify = Notify::Yes);
  /// Empty when there are no options.
  std::string SelectedText() const { return options.empty() ? "" : options[value]; }

 protected:
  void WhenCreated() override;
  void WhenDisabled() override;
  void WhenClicked(const PointerEvent&) override;
  void Validate(Validator& validator) const override;

 private:
  void Open();
  void Close();

  /// With a scroll view, caps the panel to the room on the screen, and shows the chosen option.
  void FitToScreen(RectTransform& panel);

  std::vector<std::string> options;
  int value = 0;
  Ref<Label> caption;
  Ref<SceneObject> list;
  Ref<Button> item;
  Ref<Button> blocker;
  /// What the options scroll in, inside the panel; without one the panel fits all the options.
  Ref<ScrollView> scroll;
  std::vector<Ref<SceneObject>> shownItems;

  STEELHOLD_FIELDS(Dropdown, Control, options, value, caption, list, item, blocker, scroll)
};

STEELHOLD_ENUM(TextKind, Any, Integer, Decimal);

/// One line that the player types. A click gives it the focus; Enter, Escape or a press elsewhere takes it.
class TextInput : public Control {
 public:
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEditEnded;

  const std::string& Text() const { return text; }
  void SetText(std::string newText, Notify notify = Notify::Yes);

 protected:
  void WhenCreated() override;
  void WhenDisabled() override;
  void WhenClicked(const PointerEvent&) override;
  void EachFrame() override;
  void Validate(Validator& validator) const override;

 private:
  void Type(std::string_view typed);
  void Press(Key key);
  void EndEditing();
  void Show();

  std::string text;
  TextKind kind = TextKind::Any;
  Ref<Label> label;
  Ref<SceneObject> placeholder;
  Ref<RectTransform> caret;
  /// In bytes, always between two characters.
  std::size_t caretIndex = 0;
  bool isFocused = false;

  STEELHOLD_FIELDS(TextInput, Control, text, kind, label, placeholder, caret)
};

}  // namespace engine
