#include "playtest/checks/Legibility.h"

#include <fmt/format.h>

#include <span>

#include "combat/input/Joystick.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceProbe.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "level/hud/AlertAnnouncers.h"
#include "level/hud/WaveStateAnnouncer.h"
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
/// How far above a label its plate may be.
constexpr int PLATE_DEPTH = 2;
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
  /// In a list, which may pass it under the bars beside it as it scrolls.
  bool scrolls = false;
  /// The picture that a label is written on, such as a title's ribbon.
  const UiElement* plate = nullptr;
  /// Its canvas, unless it scrolls.
  const Canvas* layer = nullptr;
  /// On a world canvas, such as a build zone's price.
  bool isInWorld = false;
  /// Part of an announcement that shows and goes within two seconds, such as a wave's banner.
  bool passes = false;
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

/// What masks leave of an element.
Rect ShownRectOf(const UiElement& element) {
  Rect shown = element.rectangle->ScreenRect();
  for (const UiElement* masker = element.masker; masker; masker = masker->outerMasker)
    shown = Overlap(shown, masker->rectangle->ScreenRect());
  return shown;
}

/// A glow whose mask fades it out hides little, and the joystick stands under the player's thumb, which
/// hides more than its ring does.
bool Covers(const UiElement& element) {
  if (element.object->GetComponentInParents<game::FloatingJoystick>()) return false;
  const auto* image = element.graphics.empty() ? nullptr : dynamic_cast<const Image*>(element.graphics[0]);
  for (const UiElement* masker = element.masker; masker; masker = masker->outerMasker)
    if (masker->mask->softness > 0) return false;
  return image && image->Alpha() * element.alpha >= COVERING_ALPHA;
}

/// A wave's banner is read over the field, and goes before a price under it is missed.
bool IsPassing(const SceneObject& object) { return object.GetComponentInParents<game::WaveStateAnnouncer>(); }

/// The canvas that an element is laid out and sorted with.
const Canvas* LayerOf(const UiElement& element) { return element.object->GetComponentInParents<Canvas>(); }

/// Whether something in front hides all of the area, as a window hides what lies beneath it. A counter or a
/// badge of another layer that hides a whole word only hides it by mistake, unless a list has just scrolled
/// the word under it: then `layer` is null.
bool IsCovered(Rect area, const Canvas* layer, Elements front) {
  return std::ranges::any_of(front, [&](const UiElement* element) {
    const Rect cover = ShownRectOf(*element);
    const bool isSurface = cover.Width() >= Screen::Size().x / 2 && cover.Height() >= Screen::Size().y / 4;
    return Covers(*element) && (isSurface || !layer || LayerOf(*element) == layer) && FitsIn(area, cover) &&
           element->IsUnmaskedAt(area.Centre());
  });
}

/// Something in front that hides a part of the area, and leaves the rest. A passing announcement only counts
/// over the interface.
const UiElement* PartlyCovering(Rect area, bool isInWorld, Elements front) {
  const auto found = std::ranges::find_if(front, [&](const UiElement* element) {
    return Covers(*element) && !(isInWorld && IsPassing(*element->object)) &&
           HasArea(Overlap(area, ShownRectOf(*element)));
  });
  return found == front.end() ? nullptr : *found;
}

/// The picture just above a label that holds all of its text, unless that fills the screen.
const UiElement* PlateOf(const SceneObject& label, Rect ink, Elements all) {
  const SceneObject* above = label.Parent();
  for (int step = 0; above && step < PLATE_DEPTH; step++, above = above->Parent()) {
    const auto place = std::ranges::find(all, above, &UiElement::object);
    if (place == all.end()) return nullptr;
    const Rect plate = ShownRectOf(**place);
    if (Covers(**place) && FitsIn(ink, plate)) return FitsIn(Screen::SafeArea(), plate) ? nullptr : *place;
  }
  return nullptr;
}

/// Something of another layer, such as a bar over the windows, that hides a part of a plate. Within one
/// layer, a button may well overlap a ribbon's corner.
const UiElement* PartlyCoveringPlate(const UiElement& plate, Elements front) {
  const Rect area = ShownRectOf(plate);
  const auto found = std::ranges::find_if(front, [&](const UiElement* element) {
    return LayerOf(*element) != LayerOf(plate) && !element->object->IsUnder(*plate.object) &&
           Covers(*element) && HasArea(Overlap(area, ShownRectOf(*element)));
  });
  return found == front.end() ? nullptr : *found;
}

std::optional<Item> ItemOf(const SeenElement& seen, Elements all) {
  const auto place = std::ranges::find(all, seen.object.Get(), &UiElement::object);
  const Canvas* canvas = seen.object->GetComponentInParents<Canvas>();
  // What the world's canvases show lies behind all of the screen's.
  const bool isInWorld = canvas && canvas->Mode() == CanvasMode::World;
  const Label* label = seen.object->GetComponent<Label>();
  if (label && seen.text.empty()) label = nullptr;
  if (isInWorld ? !label : place == all.end()) return std::nullopt;
  // A backdrop or a list may reach the screen's edges.
  const bool isSurface =
      seen.rect.Width() >= Screen::Size().x / 2 && seen.rect.Height() >= Screen::Size().y / 4;
  if (!label && (isSurface || seen.object->GetComponent<ScrollView>())) return std::nullopt;

  Item item{.name = label ? fmt::format("\"{}\" ({})", seen.text, seen.object->Path()) : seen.object->Path(),
            .front = isInWorld ? all : Elements{place + 1, all.end()},
            .whole = label ? InkOf(*label) : seen.rect,
            .label = label,
            .isInWorld = isInWorld,
            .passes = IsPassing(*seen.object)};
  const bool scrolls = seen.object->GetComponentInParents<ScrollView>() != nullptr;
  item.scrolls = scrolls;
  item.shown = scrolls ? Overlap(Overlap(item.whole, seen.shownRect), Screen::SafeArea()) : item.whole;
  if (scrolls) item.whole = item.shown;
  // A button is not hidden by its own pictures.
  while (!item.front.empty() && item.front[0]->object->IsUnder(*seen.object))
    item.front = item.front.subspan(1);
  item.layer = scrolls ? nullptr : canvas;
  if (!HasArea(item.shown) || IsCovered(item.shown, item.layer, item.front)) return std::nullopt;
  if (label && !scrolls && !FitsIn(Overlap(item.whole, seen.rect), seen.shownRect))
    item.shown = seen.shownRect;
  if (label && !scrolls) item.plate = PlateOf(*seen.object, item.whole, all);
  return item;
}

std::optional<std::string> FlawOf(const Item& item) {
  if (!FitsIn(item.whole, Screen::SafeArea())) return "is outside the safe area";
  if (!item.label) return std::nullopt;
  if (!FitsIn(item.whole, item.shown)) return "is cut by a mask";
  if (const UiElement* cover =
          item.scrolls ? nullptr : PartlyCovering(item.shown, item.isInWorld, item.front))
    return "is covered by " + cover->object->Path();
  if (const UiElement* cover = item.plate ? PartlyCoveringPlate(*item.plate, item.front) : nullptr)
    return "is on " + item.plate->object->Path() + ", which is covered by " + cover->object->Path();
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
      if (behind.isInWorld && item->passes) continue;
      const Rect shared = Overlap(behind.shown, item->shown);
      if (HasArea(shared) && !IsCovered(shared, behind.layer, behind.front))
        flaws.push_back(item->name + " overlaps " + behind.name);
    }
    labelsBehind.push_back(*item);
  }
  // A pointer to a place in the world must stay where a notch leaves it in sight.
  for (const UiElement* element : all) {
    if (!element->object->GetComponent<game::UiAlertAnnouncer>() || element->alpha < COVERING_ALPHA) continue;
    const Rect rect = element->rectangle->ScreenRect();
    if (HasArea(rect) && !FitsIn(rect, Screen::SafeArea()))
      flaws.push_back(element->object->Path() + " is outside the safe area");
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
