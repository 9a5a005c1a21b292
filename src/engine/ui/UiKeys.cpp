// The compact object keys of the interface, which docs/content/interface.md describes.

#include "engine/assets/Content.h"

namespace engine {
namespace {

constexpr int RECT_ORDER = -30, CANVAS_ORDER = -25, GRAPHIC_ORDER = -20, LAYOUT_ORDER = -10,
              OVERRIDE_ORDER = -5;
// 100 canvas units span one world unit, before any scale of the parents.
constexpr float WORLD_CANVAS_SCALE = 0.01f;

/// An object with a rectangle and that component.
DataNode Having(std::string type, const DataNode& fields) {
  // The RectTransform entry is empty, so a key such as `label` asks for a rectangle without
  // stating any of its fields.
  const DataNode components = fields.MakeMap({{"RectTransform", fields.MakeMap()}}).With(type, fields);
  return fields.MakeMap({{"components", components}});
}

/// A map stays as it is. One value, or those of a list, stand for the named fields in order.
DataNode FieldsOf(const DataNode& value, std::initializer_list<const char*> names) {
  // For `row`, whose names are gap and align, `8` gives {gap: 8} and a list of two values gives
  // both. Names without a value are left out, so the component keeps its own defaults for them.
  if (value.IsMap() || value.IsNull()) return value.MakeMap(value.Entries());
  const std::vector<DataNode> items = value.IsList() ? value.Items() : std::vector{value};
  if (items.size() > names.size()) value.Fail("there are too many values");
  DataNode fields = value.MakeMap();
  for (std::size_t i = 0; i < items.size(); i++) fields = fields.With(names.begin()[i], items[i]);
  return fields;
}

/// A rectangle along one axis.
struct Span {
  float anchorMin, anchorMax, position, sizeDelta;
};

// Turns the edges, lengths and shifts of a compact `rect` into anchors, pivot position and size
// delta on one axis (0 is x, 1 is y). The keys that are present choose between stretching, hanging
// on one edge, and standing at an anchor. `x` and `y` shift the result in each case.
Span ReadSpan(const DataNode& rect, int axis, float pivot) {
  const auto read = [&](const char* key, const char* pairKey) -> std::optional<float> {
    // The axis's own key comes before the pair, so `width` overrules the first value of `size`.
    if (rect[key]) return rect[key].Float();
    return pairKey && rect[pairKey] ? std::optional(Content::Read<Vec2>(rect[pairKey])[axis]) : std::nullopt;
  };
  const auto low = read(axis == 0 ? "left" : "bottom", nullptr),
             high = read(axis == 0 ? "right" : "top", nullptr);
  const auto length = read(axis == 0 ? "width" : "height", "size");
  const float shift = read(axis == 0 ? "x" : "y", nullptr).value_or(0);

  // Stretches between both edges, and ignores a length if both edges are given. With left 10,
  // right 30 and pivot 0.5, delta is -40 and the position is 10 - 20 = -10: in a parent 200 wide
  // that is a width of 160, starting at 10. An edge that is not given falls back to the inset, or
  // 0.
  if (!length || (low && high)) {
    const float inset = rect["inset"] ? Content::Read<Vec2>(rect["inset"])[axis] : 0;
    const float start = low.value_or(inset), delta = -start - high.value_or(inset);
    return {0, 1, start + delta * pivot + shift, delta};
  }
  // The position is that of the pivot, not of the edge: left 10, width 100 and pivot 0.5 give 60.
  // From the right edge the same numbers give -60.
  if (low) return {0, 0, *low + *length * pivot + shift, *length};
  if (high) return {1, 1, -*high - *length * (1 - pivot) + shift, *length};
  // Here `anchor` is a fraction of the parent, its centre by default, and the pivot is placed on
  // it.
  const float anchor = rect["anchor"] ? Content::Read<Vec2>(rect["anchor"])[axis] : 0.5f;
  return {anchor, anchor, shift, *length};
}

DataNode ExpandRect(const DataNode& object) {
  DataNode rect = object["rect"];
  // A list becomes a map here, so the scalar case below no longer applies to it. "fill" gives an
  // empty map, which ReadSpan stretches with no inset, and any other single value is the inset.
  if (rect.IsList()) rect = FieldsOf(rect, {"width", "height", "x", "y"});
  if (rect.IsScalar()) rect = rect.Text() == "fill" ? rect.MakeMap() : FieldsOf(rect, {"inset"});
  rect.AllowOnly(
      {"left", "right", "top", "bottom", "width", "height", "size", "x", "y", "inset", "anchor", "pivot"});

  const Vec2 pivot = rect["pivot"] ? Content::Read<Vec2>(rect["pivot"]) : Vec2(0.5f);
  const Span x = ReadSpan(rect, 0, pivot.x), y = ReadSpan(rect, 1, pivot.y);
  return Having("RectTransform",
                rect.MakeMap({{"anchorMin", rect.MakeNumbers({x.anchorMin, y.anchorMin})},
                              {"anchorMax", rect.MakeNumbers({x.anchorMax, y.anchorMax})},
                              {"pivot", rect.MakeNumbers({pivot.x, pivot.y})},
                              {"anchoredPosition", rect.MakeNumbers({x.position, y.position})},
                              {"sizeDelta", rect.MakeNumbers({x.sizeDelta, y.sizeDelta})}}));
}

DataNode ExpandCanvas(const DataNode& object) {
  const DataNode& value = object["canvas"];
  DataNode fields =
      value.IsScalar() && value.Text() == "screen" ? value.MakeMap() : FieldsOf(value, {"order"});
  // This has to come after the line above, which takes the word "world" for an `order`, and
  // replaces that result.
  if (value.IsScalar() && value.Text() == "world")
    fields = value.MakeMap({{"mode", value.MakeText("World")}});
  // Also reached by a map with `mode: World`, so both spellings get the renderer and the small
  // scale.
  if (!fields["mode"] || fields["mode"].Text() != "World") return Having("Canvas", fields);
  return Having("Canvas", fields)
      .MergedWith(Having("CanvasRenderer", value.MakeMap()))
      .With("scale", value.MakeNumber(WORLD_CANVAS_SCALE));
}

DataNode ExpandFit(const DataNode& object) {
  const DataNode& value = object["fit"];
  const DataNode yes = value.MakeText("true");
  if (value.Text() == "both")
    return Having("ContentFitter", value.MakeMap({{"width", yes}, {"height", yes}}));
  // The word itself is the field name: `fit: height` sets only `height`.
  return Having("ContentFitter", value.MakeMap({{value.Text(), yes}}));
}

/// For a key that is written `true`, or with the component's fields.
DataNode Switched(std::string type, const DataNode& value) {
  // `false` yields an empty map, which adds no component. `true` yields the component with no
  // fields set.
  if (value.IsScalar() && !value.Bool()) return value.MakeMap();
  return Having(std::move(type), value.IsScalar() ? value.MakeMap() : value);
}

/// What lays `change` over the first descendant of that name, keeping the order of children. Null for none.
DataNode ChangeBelow(const DataNode& object, std::string_view name, const DataNode& change) {
  DataNode children = change.MakeMap();
  bool isFound = false;
  for (const auto& [childName, child] : object["children"].Entries()) {
    DataNode nested;
    // The search goes depth first, so a match deep in an earlier child wins over a later direct
    // child. A matching child is taken without looking below it.
    if (!isFound && child.IsMap()) nested = childName == name ? change : ChangeBelow(child, name, change);
    isFound |= !nested.IsNull();
    // The other children are listed with empty maps to hold their places: a change to Text among
    // Icon, Text and Badge gives {Icon: {}, Text: change, Badge: {}}.
    if (child.IsMap()) children = children.With(childName, nested ? nested : change.MakeMap());
  }
  return isFound ? change.MakeMap({{"children", children}}) : DataNode();
}

/// Sets a field of the object's own graphic, or hands the key down to the part that has one.
DataNode SetOrHandDown(const DataNode& object, const char* key, const char* part, const char* type,
                       const char* field) {
  const DataNode& value = object[key];
  // The part gets the same compact key, not a component: `text` on an object with a child Text
  // becomes `text` on that child. Only when no such part is found does the object get the
  // component itself.
  DataNode below = ChangeBelow(object, part, value.MakeMap({{key, value}}));
  return below ? below : Having(type, value.MakeMap({{field, value}}));
}

DataNode ExpandTitle(const DataNode& object) {
  const DataNode& value = object["title"];
  DataNode below = ChangeBelow(object, "Title", value.MakeMap({{"text", value}}));
  // Unlike SetOrHandDown this has no fallback on the object itself, so a missing Title is an error
  // in the content.
  if (!below) value.Fail("there is no 'Title' below this object");
  return below;
}

using Data = const DataNode&;

// clang-format off
const ObjectKey KEYS[] = {
    {"rect", &ExpandRect, {}, RECT_ORDER},
    {"canvas", &ExpandCanvas, {}, CANVAS_ORDER},
    {"alpha", [](Data object) { return Having("CanvasGroup", FieldsOf(object["alpha"], {"alpha"})); }, {}, CANVAS_ORDER},
    {"mask", [](Data object) { return Switched("Mask", object["mask"]); }, {}, CANVAS_ORDER},
    {"image", [](Data object) { return Having("Image", FieldsOf(object["image"], {"sprite", "color"})); }, {}, GRAPHIC_ORDER},
    {"label", [](Data object) { return Having("Label", FieldsOf(object["label"], {"text", "style", "align", "color"})); }, {}, GRAPHIC_ORDER},
    {"row", [](Data object) { return Having("LinearLayout", FieldsOf(object["row"], {"gap", "align"})); }, {}, LAYOUT_ORDER},
    {"column", [](Data object) {
       const DataNode& value = object["column"];
       // `column: 8` is thus a LinearLayout with gap 8 and vertical true.
       return Having("LinearLayout", FieldsOf(value, {"gap", "align"}).With("vertical", value.MakeText("true")));
     }, {}, LAYOUT_ORDER},
    {"grid", [](Data object) { return Having("GridLayout", object["grid"]); }, {}, LAYOUT_ORDER},
    {"fit", &ExpandFit, {}, LAYOUT_ORDER},
    {"floating", [](Data object) { return Switched("IgnoreLayout", object["floating"]); }, {}, LAYOUT_ORDER},
    {"button", [](Data object) { return Switched("Button", object["button"]); }, {}, LAYOUT_ORDER},
    {"text", [](Data object) { return SetOrHandDown(object, "text", "Text", "Label", "text"); }, {}, OVERRIDE_ORDER},
    {"icon", [](Data object) { return SetOrHandDown(object, "icon", "Icon", "Image", "sprite"); }, {}, OVERRIDE_ORDER},
    {"title", &ExpandTitle, {}, OVERRIDE_ORDER},
};
// clang-format on

}  // namespace
}  // namespace engine
