/*
 * Turns the objects under each root canvas into a flat array, parents before children, and lists
 * those elements back to front. Add, Remove, Moved and Destroyed only note what changed; the roots
 * of a mode are worked out when that mode is next listed. A listing flattens a root again only if
 * its structure version differs, then hands order, alpha and masks down afresh, and sorts by
 * order. The pointers it gives lead into the root's own array, so flattening again or removing the
 * canvas leaves them dangling.
 */
#include "engine/ui/CanvasTree.h"

#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/Global.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Global<std::vector<Canvas*>> canvases;

/// The root canvases of each mode, in the order they were enabled. Which canvases are roots changes only when
/// one comes, goes or is moved, so only those are looked at again. As before, a canvas finds its root when it
/// is first listed after it came or moved.
struct RootLists {
  // Serials rise with each Add, so sorting by them gives the order of enabling. A moved canvas
  // keeps its serial and so returns to its old place.
  struct Entry {
    std::uint64_t serial;
    const Canvas* canvas;
  };

  // While false, the next reading of the roots builds both lists from `all`.
  bool isMade = false;
  std::uint64_t serials = 0;
  /// As `canvases`.
  std::vector<Entry> all;
  std::array<std::vector<Entry>, 2> ofMode;
  /// Enabled or moved since the lists were last read.
  std::vector<Entry> pending;
};
Global<RootLists> roots;

auto IsOf(const Canvas& canvas) {
  return [&canvas](const RootLists::Entry& entry) { return entry.canvas == &canvas; };
}

std::vector<RootLists::Entry>& ListOf(RootLists& lists, const Canvas& root) {
  return lists.ofMode.at(static_cast<std::size_t>(root.Mode()));
}

void Unlist(RootLists& lists, const Canvas& canvas) {
  for (std::vector<RootLists::Entry>& list : lists.ofMode) std::erase_if(list, IsOf(canvas));
}

// Brings the lists of both modes up to date, whichever is asked for, since `pending` holds
// canvases of either.
const std::vector<RootLists::Entry>& RootsOf(CanvasMode mode) {
  RootLists& lists = *roots;
  if (!lists.isMade) {
    for (std::vector<RootLists::Entry>& list : lists.ofMode) list.clear();
    for (const RootLists::Entry& entry : lists.all) {
      if (&entry.canvas->Root() == entry.canvas) ListOf(lists, *entry.canvas).push_back(entry);
    }
    // Whatever is pending is in `all` too, so the full pass has dealt with it.
    lists.pending.clear();
    lists.isMade = true;
  }
  for (const RootLists::Entry& entry : lists.pending) {
    // A nested canvas is dropped here, and is looked at again only after Moved or a full rebuild.
    if (&entry.canvas->Root() != entry.canvas) continue;
    std::vector<RootLists::Entry>& list = ListOf(lists, *entry.canvas);
    // With serials 1, 4 and 7 listed, an entry of serial 5 goes in before 7.
    const auto place = std::ranges::lower_bound(list, entry.serial, {}, &RootLists::Entry::serial);
    // One that moved twice is pending twice.
    if (place == list.end() || place->canvas != entry.canvas) list.insert(place, entry);
  }
  lists.pending.clear();
  return lists.ofMode.at(static_cast<std::size_t>(mode));
}

bool HasPointerHooks(const Component& component) {
  return std::ranges::any_of(std::array{Hook::PointerDown, Hook::PointerUp, Hook::Clicked, Hook::Dragged},
                             [&](Hook hook) { return component.Handles(hook); });
}

// Appends the object and then its active descendants. `parent` is an index into `elements`, or -1
// for the root.
void Flatten(SceneObject& object, int parent, const Canvas& root, std::vector<UiElement>& elements) {
  UiElement element{.object = &object, .root = &root, .parent = parent};
  for (const auto& owned : object.Components()) {
    Component* component = owned.get();
    element.hasPointerHooks |= HasPointerHooks(*component);
    if (auto* rectangle = component->As<RectTransform>()) {
      element.rectangle = rectangle;
    } else if (const auto* canvas = component->As<Canvas>()) {
      // Nothing has been appended yet, so a disabled canvas leaves out its object and all below
      // it, wherever it stands among the components.
      if (!canvas->IsEnabled()) return;
      element.canvas = canvas;
    } else if (component->IsEnabled()) {
      if (const auto* graphic = component->As<Graphic>()) element.graphics.push_back(graphic);
      if (const auto* group = component->As<CanvasGroup>()) element.group = group;
      if (const auto* mask = component->As<Mask>()) element.mask = mask;
    }
  }

  element.holdsContent = !element.graphics.empty() || element.hasPointerHooks;
  // An index, as the calls for the children may make the vector grow and move its elements.
  const int index = static_cast<int>(elements.size());
  elements.push_back(std::move(element));
  for (SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) Flatten(*child, index, root, elements);
  }
  UiElement& flattened = elements[index];
  // For a root with children A and C, and B below A, the order is root, A, B, C and the ends are
  // 4, 3, 3, 4.
  flattened.end = static_cast<int>(elements.size());
  // Children finish before their parent reaches this line, so content deep down is passed up one
  // level at a time to the root.
  if (flattened.holdsContent && parent >= 0) elements[parent].holdsContent = true;
}

void Refresh(const Canvas& root, CanvasElements& tree) {
  if (tree.version == root.Object().StructureVersion()) return;
  tree.version = root.Object().StructureVersion();
  tree.elements.clear();
  Flatten(root.Object(), -1, root, tree.elements);
}

// Needs the parent's inherited values to be final, which holds when the elements are gone through
// in array order. Alpha multiplies: a group of 0.5 within one of 0.5 gives 0.25.
void Inherit(UiElement& element, const UiElement& parent) {
  const std::optional<int> ownOrder = element.canvas ? element.canvas->SortingOrder() : std::nullopt;
  element.order = ownOrder.value_or(parent.order);
  element.alpha = parent.alpha * (element.group ? element.group->Alpha() : 1);
  element.blocksTouches = parent.blocksTouches && (!element.group || element.group->BlocksTouches());
  // A canvas with a sorting order of its own leaves the masks above it behind, for itself and for
  // what lies below it.
  element.outerMasker = ownOrder ? nullptr : parent.masker;
  element.masker = element.mask ? &element : element.outerMasker;
}

void Append(const Canvas& root, CanvasElements& tree, std::vector<const UiElement*>& list) {
  Refresh(root, tree);
  // Its defaults are what a root inherits: order 0, full alpha, touches blocked and no mask.
  const UiElement outside;
  for (UiElement& element : tree.elements) {
    // Done at every listing, so a change of alpha or sorting order shows without flattening again.
    Inherit(element, element.parent < 0 ? outside : tree.elements[element.parent]);
    // An element without a rectangle is not listed, but still hands its values down.
    if (element.rectangle) list.push_back(&element);
  }
}

// Must be stable: elements of equal order keep their depth-first order, which puts children over
// their parents.
void SortByOrder(std::vector<const UiElement*>& elements) {
  if (!std::ranges::is_sorted(elements, {}, &UiElement::order)) {
    std::ranges::stable_sort(elements, {}, &UiElement::order);
  }
}

}  // namespace

// Goes outwards from the nearest mask, the element's own included; the point has to show through
// each of them.
bool UiElement::IsUnmaskedAt(Vec2 screenPoint) const {
  for (const UiElement* next = masker; next; next = next->outerMasker) {
    if (!next->mask->ShowsScreenPoint(screenPoint)) return false;
  }
  return true;
}

void CanvasTree::Add(Canvas& canvas) {
  canvases->push_back(&canvas);
  RootLists& lists = *roots;
  const RootLists::Entry entry{++lists.serials, &canvas};
  lists.all.push_back(entry);
  lists.pending.push_back(entry);
}

void CanvasTree::Remove(const Canvas& canvas) {
  std::erase(*canvases, &canvas);
  // Frees the flat array; a default version goes with it.
  canvas.elements = {};
  RootLists& lists = *roots;
  std::erase_if(lists.all, IsOf(canvas));
  std::erase_if(lists.pending, IsOf(canvas));
  Unlist(lists, canvas);
}

void CanvasTree::Moved(const Canvas& canvas) {
  RootLists& lists = *roots;
  const auto listed = std::ranges::find_if(lists.all, IsOf(canvas));
  // A canvas that is not enabled is not listed, and its root is found once it is added.
  if (listed == lists.all.end()) return;
  Unlist(lists, canvas);
  lists.pending.push_back(*listed);
}

void CanvasTree::Destroyed() {
  // The canvases nested in it that are left, if any, are roots now.
  if (roots.Exists()) roots->isMade = false;
}

const std::vector<Canvas*>& CanvasTree::Canvases() { return *canvases; }

void CanvasTree::FetchElements(const Canvas& root) {
  constexpr std::size_t LINES = 8;
  const std::vector<UiElement>& elements = root.elements.elements;
  // Counts lines of 64 bytes and one more for the remainder: 300 bytes give 5 lines. It stops at
  // 8, and uses the array as it was last flattened.
  Prefetch(elements.data(), static_cast<int>(std::min(LINES, elements.size() * sizeof(UiElement) / 64 + 1)));
}

bool CanvasTree::ShowsNothing(const Canvas& root, std::span<const void*> read) {
  std::ranges::fill(read, nullptr);
  if (!root.IsActiveAndEnabled()) return true;
  CanvasElements& tree = ElementsOf(root);
  Refresh(root, tree);
  const std::vector<UiElement>& elements = tree.elements;
  std::size_t noted = 0;
  const auto note = [&](const void* address) {
    if (noted < read.size()) read[noted++] = address;
  };
  note(&root);
  // Taken after Refresh, which may have moved the array.
  note(elements.data());
  // Depth first, so that a subtree that holds nothing, or is scaled away, is stepped over whole. A scale of
  // 0 on all three axes leaves nothing of the element or of what lies below it.
  for (std::size_t i = 0; i < elements.size();) {
    const UiElement& element = elements[i];
    if (element.holdsContent) note(element.object);
    if (!element.holdsContent || element.object->LocalScale() == ZERO) {
      i = static_cast<std::size_t>(element.end);
    } else if (!element.graphics.empty() || element.hasPointerHooks) {
      // Content of its own, under no scale of 0, settles the answer. Otherwise the content lies
      // further down, and the walk steps to the first child.
      return false;
    } else {
      i++;
    }
  }
  return true;
}

CanvasElements& CanvasTree::ElementsOf(const Canvas& root) { return root.elements; }

void CanvasTree::ListElements(const Canvas& root, std::vector<const UiElement*>& elements) {
  elements.clear();
  if (root.IsActiveAndEnabled()) Append(root, ElementsOf(root), elements);
  SortByOrder(elements);
}

void CanvasTree::ListElements(CanvasMode mode, std::vector<const UiElement*>& elements) {
  elements.clear();
  for (const RootLists::Entry& root : RootsOf(mode)) Append(*root.canvas, ElementsOf(*root.canvas), elements);
  // Roots were appended in the order they were enabled, so between canvases of equal order the
  // later one ends up in front.
  SortByOrder(elements);
}

// Without a main camera only the screen's elements are given.
std::vector<const UiElement*> CanvasTree::AllElements() {
  std::vector<const UiElement*> all, onScreen;
  if (const Camera* camera = Camera::Main()) {
    ListElements(CanvasMode::World, all);
    // Measured at the root, so all elements of one canvas share a depth and stay in their own
    // order.
    const auto depthOf = [&](const UiElement* element) {
      return camera->WorldToViewportPoint(element->root->Object().Position()).z;
    };
    // Canvases level with the camera or behind it are left out.
    std::erase_if(all, [&](const UiElement* element) { return depthOf(element) <= 0; });
    // Sorts by order first, then from far to near: depths 10 and 4 become -10 and -4, so the
    // nearer comes later, in front.
    std::ranges::stable_sort(
        all, {}, [&](const UiElement* element) { return std::pair(element->order, -depthOf(element)); });
  }
  ListElements(CanvasMode::Screen, onScreen);
  // A backdrop that takes every touch, such as a joystick, must not cover the buttons in the world.
  const auto inFront = std::ranges::lower_bound(onScreen, 0, {}, &UiElement::order);
  all.insert(all.begin(), onScreen.begin(), inFront);
  all.insert(all.end(), inFront, onScreen.end());
  return all;
}

}  // namespace engine
