#include "playtest/checks/Legibility.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceProbe.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playtest/driver/Failure.h"

namespace playtest {
namespace {

using namespace engine;

/// In canvas pixels, as is the slack.
constexpr float SMALLEST_FONT = 16;
constexpr float SLACK = 3;
/// The share of a line's height, at its top and at its bottom, that holds little ink.
constexpr float LEADING = 0.2f;
/// An image this opaque hides what lies behind it, or dims it out of the player's mind.
constexpr float COVERING_ALPHA = 0.4f;
constexpr int FRAMES_BETWEEN_LOOKS = 20;
constexpr int LOOKS_TO_OUTLAST = 4;

using Elements = std::span<const UiElement* const>;

/// A label or a button, in screen pixels.
struct Item {
  std::string name;
  /// What lies in front of it.
  Elements front;
  Rect whole;
  /// What the lists that it is in leave of `whole`.
  Rect shown;
  const Label* label = nullptr;
};

Rect Overlap(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
float Slack() { return SLACK * InterfaceProbe::PixelsPerUnit(); }
bool HasArea(Rect rect) { return rect.Width() > Slack() && rect.Height() > Slack(); }

bool FitsIn(Rect inner, Rect outer) {
  const Rect roomy{outer.min - Slack(), outer.max + Slack()};
  return roomy.Contains(inner.min) && roomy.Contains(inner.max);
}

Rect OnScreen(const RectTransform& rectangle, Rect local) {
  const Vec2 a = rectangle.LocalToScreen(local.min), b = rectangle.LocalToScreen(local.max);
  return {glm::min(a, b), glm::max(a, b)};
}

Rect InkOf(const Label& label) {
  const Vec2 margin(0, label.FontSize() * LEADING);
  const Rect text = label.TextBounds();
  return OnScreen(label.Rectangle(), {text.min + margin, text.max - margin});
}

bool IsCovered(Rect area, Elements front) {
  return std::ranges::any_of(front, [&](const UiElement* element) {
    const auto* image =
        element->graphics.empty() ? nullptr : dynamic_cast<const Image*>(element->graphics[0]);
    return image && image->Alpha() * element->alpha >= COVERING_ALPHA &&
           element->rectangle->ScreenRect().Contains(area.Centre()) && element->IsUnmaskedAt(area.Centre());
  });
}

std::optional<Item> ItemOf(const SeenElement& seen, Elements all) {
  const auto place = std::ranges::find(all, seen.object.Get(), &UiElement::object);
  if (place == all.end()) return std::nullopt;
  const Label* label = seen.object->GetComponent<Label>();
  if (label && seen.text.empty()) label = nullptr;
  // A backdrop or a list may reach the screen's edges.
  const bool isSurface =
      seen.rect.Width() >= Screen::Size().x / 2 && seen.rect.Height() >= Screen::Size().y / 4;
  if (!label && (isSurface || seen.object->GetComponent<ScrollView>())) return std::nullopt;

  Item item{.name = label ? fmt::format("\"{}\" ({})", seen.text, seen.object->Path()) : seen.object->Path(),
            .front = {place + 1, all.end()},
            .whole = label ? InkOf(*label) : seen.rect,
            .label = label};
  const bool scrolls = seen.object->GetComponentInParents<ScrollView>() != nullptr;
  item.shown = scrolls ? Overlap(Overlap(item.whole, seen.shownRect), Screen::SafeArea()) : item.whole;
  if (scrolls) item.whole = item.shown;
  // A button is not hidden by its own pictures.
  while (!item.front.empty() && item.front[0]->object->IsUnder(*seen.object))
    item.front = item.front.subspan(1);
  if (!HasArea(item.shown) || IsCovered(item.shown, item.front)) return std::nullopt;
  if (label && !scrolls && !FitsIn(Overlap(item.whole, seen.rect), seen.shownRect))
    item.shown = seen.shownRect;
  return item;
}

std::optional<std::string> FlawOf(const Item& item) {
  if (!FitsIn(item.whole, Screen::SafeArea())) return "is outside the safe area";
  if (!item.label) return std::nullopt;
  if (!FitsIn(item.whole, item.shown)) return "is cut by a mask";
  const RectTransform& box = item.label->Rectangle();
  if (box.Width() > 0 && box.Height() > 0 && !FitsIn(InkOf(*item.label), box.ScreenRect())) {
    return "does not fit its box";
  }
  if (item.label->FontSize() < SMALLEST_FONT) return "is too small to read";
  return std::nullopt;
}

}  // namespace

std::vector<std::string> FlawsOnScreen() {
  const std::vector<SeenElement> visible = InterfaceProbe::VisibleElements();
  std::vector<const UiElement*> all;
  CanvasTree::ListElements(CanvasMode::Screen, all);

  std::vector<std::string> flaws;
  std::vector<Item> labelsBehind;
  for (const SeenElement& seen : visible) {
    const std::optional<Item> item = ItemOf(seen, all);
    if (!item) continue;
    if (const auto flaw = FlawOf(*item)) flaws.push_back(item->name + " " + *flaw);
    if (!item->label) continue;
    for (const Item& behind : labelsBehind) {
      const Rect shared = Overlap(behind.shown, item->shown);
      if (HasArea(shared) && !IsCovered(shared, behind.front))
        flaws.push_back(item->name + " overlaps " + behind.name);
    }
    labelsBehind.push_back(*item);
  }
  return flaws;
}

void Proofreader::operator()(Driver&) {
  if (Time::FrameCount() % FRAMES_BETWEEN_LOOKS != 0) return;
  std::map<std::string, int> earlier = std::exchange(ages, {});
  std::vector<std::string> lasting;
  for (const std::string& flaw : FlawsOnScreen()) {
    ages[flaw] = earlier[flaw] + 1;
    if (ages[flaw] >= LOOKS_TO_OUTLAST) lasting.push_back(flaw);
  }
  if (!lasting.empty()) throw Failure("{}", fmt::join(lasting, "; "));
}

}  // namespace playtest
