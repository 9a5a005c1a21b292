/*
 * Turns clicks, drags and keys into the values of toggles, sliders, dropdowns and text inputs.
 * Each change goes through SetOn, SetValue or SetText, which stores the value, updates what is
 * shown and only then raises the event, if the value differs and the caller wants it. An open
 * dropdown holds one copy of its item per option until Close. A text input takes keys only while
 * focused, and its caret is a byte index that must rest at the start of a UTF-8 character or at
 * the end.
 */
#include "engine/ui/Controls.h"

#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Canvas units that an open list keeps from the screen's edges.
constexpr float MARGIN = 24;

// In UTF-8 the later bytes of a character have the form 10xxxxxx. The end of the text counts as a
// boundary.
bool IsContinuationByte(const std::string& text, std::size_t index) {
  return index < text.size() && (text[index] & 0xC0) == 0x80;
}

// In "aé", which is 3 bytes long, it goes from 3 past the continuation byte at 2 to 1. At 0 it
// stays.
std::size_t CharacterBefore(const std::string& text, std::size_t index) {
  while (index > 0 && IsContinuationByte(text, --index)) continue;
  return index;
}

// In "aé" it goes from 1 past 2 to 3. At the end it stays.
std::size_t CharacterAfter(const std::string& text, std::size_t index) {
  while (index < text.size() && IsContinuationByte(text, ++index)) continue;
  return index;
}

bool Allows(TextKind kind, char byte) {
  // The cast matters where char is signed: bytes of characters beyond ASCII would be negative
  // there and be refused along with the control characters.
  if (kind == TextKind::Any) return static_cast<unsigned char>(byte) >= ' ';
  return (byte >= '0' && byte <= '9') || byte == '-' || (byte == '.' && kind == TextKind::Decimal);
}

}  // namespace

STEELHOLD_REGISTER(Toggle)
STEELHOLD_REGISTER(Slider)
STEELHOLD_REGISTER(Dropdown)
STEELHOLD_REGISTER(TextInput)

void Toggle::SetOn(bool on, Notify notify) {
  if (checkmark) checkmark->SetActive(on);
  if (std::exchange(isOn, on) != on && notify == Notify::Yes) OnValueChanged.Raise(on);
}

// Sets the value to itself, which shows the checkmark and raises nothing.
void Toggle::WhenCreated() { SetOn(isOn); }

void Toggle::WhenClicked(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn);
}

void Slider::SetValue(float newValue, Notify notify) {
  // NaN differs even from itself, so once stored it would make every later call look like a
  // change.
  if (std::isnan(newValue)) newValue = minValue;
  const float before =
      std::exchange(value, Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue));
  Show();
  if (value != before && notify == Notify::Yes) OnValueChanged.Raise(value);
}

// Brings the stored value into range before anything is shown, without an event.
void Slider::WhenCreated() { SetValue(value, Notify::No); }
void Slider::WhenPointerDown(const PointerEvent& pointer) { WhenDragged(pointer); }

void Slider::WhenDragged(const PointerEvent& pointer) {
  // The handle is placed by anchors within its parent, so that parent is the track the pointer is
  // measured on.
  const RectTransform& track = handle && handle->ParentRect() ? *handle->ParentRect() : Rectangle();
  const auto point = track.ScreenToLocal(pointer.position);
  if (!point || !IsInteractable()) return;
  // On a track from -100 to 100, a point at 50 is a share of 0.75, which makes 15 in a range of 0
  // to 20.
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, point->x)));
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (fill) fill->SetFillAmount(share);
  // Both anchors get the same x, so the handle moves along the track without stretching; its y
  // anchors stay.
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  // The copies in an open list carry indices into the old options.
  Close();
  options = std::move(newOptions);
  SetValue(value, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
  // The size is made signed before 1 is taken off, so no options give -1, which is raised to 0.
  // With 3 options, index 7 becomes 2.
  const int before = std::exchange(value, std::max(0, std::min(index, static_cast<int>(options.size()) - 1)));
  caption->SetText(SelectedText());
  if (value != before && notify == Notify::Yes) OnValueChanged.Raise(value);
}

void Dropdown::WhenCreated() {
  blocker->OnClick.Subscribe(this, &Dropdown::Close);
  SetValue(value, Notify::No);
}

void Dropdown::WhenDisabled() { Close(); }

void Dropdown::WhenClicked(const PointerEvent&) {
  // Opening twice would add a second set of copies.
  if (IsInteractable() && !list->IsActiveSelf()) Open();
}

void Dropdown::Validate(Validator& validator) const {
  Control::Validate(validator);
  validator.Require(caption && list && blocker, "needs its caption, list and blocker");
  validator.Require(item && item->GetComponentInChildren<Label>(Search::All), "needs an item with a label");
}

void Dropdown::Open() {
  for (int index = 0; index < std::ssize(options); index++) {
    Button& copy = Instantiate(*item, *item->Object().Parent());
    copy.Object().SetActive(true);
    copy.GetComponentInChildren<Label>(Search::All)->SetText(options[index]);
    copy.OnClick.Subscribe(this, [this, index] {
      // Closes first, so that listeners to the new value find the list shut.
      Close();
      SetValue(index);
    });
    shownItems.emplace_back(copy.Object());
  }
  list->SetActive(true);
  // The sizes read below are right only once the copies are laid out.
  LayoutRule::Rebuild(*list);

  // With no room below the control, the list opens above it.
  RectTransform& panel = scroll ? *scroll->Viewport().ParentRect() : RectOf(*item->Object().Parent());
  // Edge 0 ties the panel's top to the bottom of its parent; edge 1 ties its bottom to the
  // parent's top.
  const auto hangFrom = [&](float edge) {
    panel.SetAnchors({0, edge}, {1, edge});
    panel.SetPivot({0.5f, 1 - edge});
  };
  hangFrom(0);
  if (scroll) return FitToScreen(panel);
  if (panel.ScreenRect().min.y < 0) hangFrom(1);
}

// Room is compared in pixels, while the panel's height is set in canvas units.
void Dropdown::FitToScreen(RectTransform& panel) {
  const Rect control = Rectangle().ScreenRect();
  const Rect screen = Screen::SafeArea();
  // A control 120 pixels high and 60 units tall gives 2 pixels per unit, so the margin is 48
  // pixels.
  const float pixelsPerUnit = Rectangle().ScreenRect().Size().y / std::max(Rectangle().Height(), 1.f);
  const float margin = MARGIN * pixelsPerUnit;
  const float below = control.min.y - screen.min.y - margin;
  const float above = screen.max.y - control.max.y - margin;
  // The panel's frame around what scrolls, then all the options.
  const float frame = panel.Height() - scroll->Viewport().Height();
  const float wanted = (frame + scroll->ContentRect().Height()) * pixelsPerUnit;
  // Below wins if the list fits there or has at least as much room. Wanting 600 with 300 below and
  // 500 above, it opens above, 500 pixels high.
  const bool opensBelow = wanted <= below || below >= above;
  if (!opensBelow) {
    panel.SetAnchors({0, 1}, {1, 1});
    panel.SetPivot({0.5f, 0});
  }
  panel.SetHeight(std::max(std::min(wanted, opensBelow ? below : above), 0.f) / pixelsPerUnit);
  // The new height has to be laid out before the scroll position is set.
  LayoutRule::Rebuild(*list);
  // Runs from 1 at the first option to 0 at the last: the second of 5 gives 0.75. A single option
  // would divide by zero.
  scroll->SetVerticalPosition(options.size() > 1 ? 1 - static_cast<float>(value) / (std::ssize(options) - 1)
                                                 : 1);
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
  // The member is emptied before anything is destroyed, so a further Close finds no copies.
  for (const auto& shown : std::exchange(shownItems, {})) {
    if (!shown) continue;
    shown->SetActive(false);
    shown->Destroy();
  }
}

void TextInput::SetText(std::string newText, Notify notify) {
  const bool isChanged = newText != text;
  text = std::move(newText);
  caretIndex = isFocused ? std::min(caretIndex, text.size()) : 0;
  // The new text may have a character's middle where the caret was, so it moves on to the next
  // boundary.
  if (IsContinuationByte(text, caretIndex)) caretIndex = CharacterAfter(text, caretIndex);
  Show();
  if (isChanged && notify == Notify::Yes) OnValueChanged.Raise(std::string(text));
}

void TextInput::WhenCreated() { Show(); }
void TextInput::WhenDisabled() { EndEditing(); }

void TextInput::WhenClicked(const PointerEvent&) {
  if (!IsInteractable()) return;
  isFocused = true;
  caretIndex = text.size();
  Input::SetTextWanted(true);
  Show();
}

void TextInput::EachFrame() {
  if (!isFocused) return;
  if (!Input::TypedText().empty()) Type(Input::TypedText());
  for (const Key key : Input::PressedKeys()) Press(key);
  if (Input::WasPointerPressed() && !Rectangle().ContainsScreenPoint(Input::PointerPosition())) EndEditing();
}

void TextInput::Validate(Validator& validator) const {
  Control::Validate(validator);
  validator.Require(label && caret, "needs its label and caret");
}

// Inserts bytes singly and sets the text once, so a whole batch raises one event at most.
void TextInput::Type(std::string_view typed) {
  std::string edited = text;
  for (const char byte : typed) {
    if (Allows(kind, byte)) edited.insert(caretIndex++, 1, byte);
  }
  SetText(std::move(edited));
}

void TextInput::Press(Key key) {
  const std::size_t before = CharacterBefore(text, caretIndex), after = CharacterAfter(text, caretIndex);
  std::string edited = text;
  switch (key) {
    case Key::Enter:
    case Key::Escape:
      return EndEditing();
    case Key::Backspace:
      // In "aé" with the caret at 3, this removes bytes 1 and 2. The fall-through then puts the
      // caret at 1.
      edited.erase(before, caretIndex - before);
      [[fallthrough]];
    case Key::Left:
      caretIndex = before;
      break;
    case Key::Delete:
      edited.erase(caretIndex, after - caretIndex);
      break;
    case Key::Right:
      caretIndex = after;
      break;
    case Key::Home:
      caretIndex = 0;
      break;
    case Key::End:
      caretIndex = text.size();
      break;
    default:
      return;
  }
  // Enter may have ended editing earlier in the same frame's keys. For keys that only move the
  // caret the text is the same, so this just shows it.
  if (isFocused) SetText(std::move(edited));
}

void TextInput::EndEditing() {
  // Ends only once, so being disabled after Enter raises no second event.
  if (!std::exchange(isFocused, false)) return;
  Input::SetTextWanted(false);
  caretIndex = 0;
  Show();
  OnEditEnded.Raise(std::string(text));
}

void TextInput::Show() {
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
  caret->Object().SetActive(isFocused);

  // The caret is the label's child, and the label slides to keep it in view.
  RectTransform& line = label->Rectangle();
  const float caretX = isFocused ? label->WidthOf(std::string_view(text).substr(0, caretIndex)) : 0;
  caret->SetAnchoredPosition({caretX, caret->AnchoredPosition().y});
  line.SetAnchoredPosition({isFocused ? std::min(0.f, line.Width() - caretX) : 0, line.AnchoredPosition().y});
}

}  // namespace engine
