/*
 * Describes the interface on the screen as a list of plain records, and finds one of them by path
 * or words. `SeeAll` passes each canvas element through `See`, which drops what does not show, and
 * then lets `LendLabels` copy words to the buttons around them. `VisibleElements` filters that
 * list, while `Find` ranks its matches with the help of `ReachablePoint`. Nothing is cached, so
 * each call looks afresh.
 */
#include "engine/ui/InterfaceProbe.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr Vec2 STANDARD_CANVAS(1080, 1920);
constexpr float FAINTEST = 0.01f;
constexpr std::string_view TEXT_PREFIX = "text:";

// Rectangles that do not meet give a negative width or height, which `See` takes as nothing shown.
Rect Overlap(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// Allows one unit of overhang on each side, so rounding does not count as clipping.
bool ReachesBeyond(Rect inner, Rect outer) {
  return !Rect{outer.min - 1.f, outer.max + 1.f}.Contains(inner.min) ||
         !Rect{outer.min - 1.f, outer.max + 1.f}.Contains(inner.max);
}

bool IsPressable(const UiElement& element) {
  if (!element.blocksTouches) return false;
  const auto* control = element.object->GetComponent<Control>();
  if (control && !(control->IsEnabled() && control->IsInteractable())) return false;
  // The handler must be on this very object; one on an ancestor makes the ancestor pressable
  // instead.
  return std::ranges::any_of(std::array{Hook::PointerDown, Hook::Clicked, Hook::Dragged}, [&](Hook hook) {
    return element.hasPointerHooks && EventSystem::HandlerOf(element.object, hook) == element.object;
  });
}

const Label* ShownLabelOf(const UiElement& element) {
  for (const Graphic* graphic : element.graphics) {
    const auto* label = dynamic_cast<const Label*>(graphic);
    if (label && label->Alpha() > FAINTEST && !label->Text().empty()) return label;
  }
  return nullptr;
}

std::optional<SeenElement> See(const UiElement& element) {
  if (element.alpha <= FAINTEST) return std::nullopt;
  const RectTransform& rectangle = *element.rectangle;
  SeenElement seen{
      .object = element.object, .rect = rectangle.ScreenRect(), .isPressable = IsPressable(element)};
  if (const Label* label = ShownLabelOf(element)) {
    const Rect text = label->TextBounds();
    // A label in a rectangle without area still shows its text, so the text's bounds stand in for
    // the rectangle and cannot overflow it.
    const bool isOnlyAnAnchor = rectangle.Width() <= 0 || rectangle.Height() <= 0;
    seen.text = label->PlainText();
    seen.isClipped = !isOnlyAnAnchor && ReachesBeyond(text, rectangle.LocalRect());
    if (isOnlyAnAnchor) seen.rect = {rectangle.LocalToScreen(text.min), rectangle.LocalToScreen(text.max)};
  }

  seen.shownRect = Overlap(seen.rect, {{0, 0}, Screen::Size()});
  // Masks nest, so every outer one narrows the part further. An inverted mask leaves it as it was.
  for (const UiElement* masker = element.masker; masker; masker = masker->outerMasker) {
    if (!masker->mask->inverted) seen.shownRect = Overlap(seen.shownRect, masker->mask->Shape().ScreenRect());
  }
  seen.isClipped |= ReachesBeyond(seen.rect, seen.shownRect);
  // Tested after the overlaps, since an element may be wholly outside the screen or a mask.
  if (seen.shownRect.Width() <= 0 || seen.shownRect.Height() <= 0) return std::nullopt;
  return seen;
}

/// Gives each label's words to the button that it is part of.
void LendLabels(std::vector<SeenElement>& all) {
  // Runs over the full list, as both the labels and their buttons must still be in it. Only
  // pressable entries gain text and those are skipped as sources, so no words are lent twice.
  // Labels "Buy" and "50" make "Buy 50".
  for (const SeenElement& label : all) {
    if (label.isPressable || label.text.empty()) continue;
    const Ref<SceneObject> button = EventSystem::HandlerOf(label.object.Get(), Hook::Clicked);
    const auto owner = std::ranges::find(all, button, &SeenElement::object);
    if (owner == all.end() || !owner->isPressable) continue;
    owner->text += (owner->text.empty() ? "" : " ") + label.text;
  }
}

std::vector<SeenElement> SeeAll() {
  std::vector<SeenElement> all;
  for (const UiElement* element : CanvasTree::AllElements()) {
    if (auto seen = See(*element)) all.push_back(std::move(*seen));
  }
  LendLabels(all);
  return all;
}

/// How much more than the target the element says; empty when it is no match.
std::optional<std::size_t> DistanceFrom(std::string_view target, const SeenElement& element) {
  if (!target.starts_with(TEXT_PREFIX)) {
    // The added slashes make whole names match: "Play" finds "Menu/Play" but not "Menu/Replay".
    if (("/" + element.object->Path()).ends_with(fmt::format("/{}", target))) return 0;
    return std::nullopt;
  }
  const std::string words = ToLower(std::string(target.substr(TEXT_PREFIX.size())));
  const std::string text = ToLower(ReplaceAll(element.text, "\n", " "));
  if (text.empty() || text.find(words) == std::string::npos) return std::nullopt;
  // For "text:play", the text "Play" is at distance 0 and "Play again" at 6.
  return text.size() - words.size();
}

}  // namespace

std::vector<SeenElement> InterfaceProbe::VisibleElements() {
  std::vector<SeenElement> all = SeeAll();
  std::erase_if(all, [](const SeenElement& seen) { return !seen.isPressable && seen.text.empty(); });
  return all;
}

std::optional<SeenElement> InterfaceProbe::Find(std::string_view target) {
  std::optional<SeenElement> best;
  std::tuple<bool, bool, std::size_t> bestRank;
  for (SeenElement& seen : SeeAll()) {
    const auto distance = DistanceFrom(target, seen);
    if (!distance) continue;
    // Compared from left to right with false before true, so being pressable outweighs being
    // reachable, and both outweigh the closeness of the words.
    const std::tuple rank(!seen.isPressable, !ReachablePoint(seen), *distance);
    // An equal rank replaces the best so far; as the list runs back to front, the frontmost wins.
    if (best && rank > bestRank) continue;
    best = std::move(seen);
    bestRank = rank;
  }
  return best;
}

std::optional<Vec2> InterfaceProbe::ReachablePoint(const SeenElement& element) {
  // The middle comes first, then points along its row, then other rows. A part at (100, 200) of
  // size 80 by 40 is first tried at (140, 220).
  for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
      const Vec2 point = element.shownRect.min + element.shownRect.Size() * Vec2(x, y);
      SceneObject* hit = EventSystem::HitAt(point);
      if (!hit) continue;
      // A button inside a pressable element would take the click for itself.
      const SceneObject* clicked = EventSystem::HandlerOf(hit, Hook::Clicked);
      const bool isButton =
          EventSystem::HandlerOf(element.object.Get(), Hook::Clicked) == element.object.Get();
      if (isButton && clicked != element.object.Get()) continue;
      // A label that is not pressable also counts as reached when the touch lands on an object
      // that contains it, such as its button.
      if (hit->IsUnder(*element.object) || (!element.isPressable && element.object->IsUnder(*hit)))
        return point;
    }
  }
  return std::nullopt;
}

float InterfaceProbe::PixelsPerUnit() {
  const Vec2 scale = Screen::Size() / STANDARD_CANVAS;
  // The smaller ratio is the one at which the whole standard canvas fits: a 1080 by 2400 screen
  // has ratios 1 and 1.25, and gives 1.
  return std::min(scale.x, scale.y);
}

}  // namespace engine
