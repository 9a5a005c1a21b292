/*
 * Sizes and places rectangles in two sweeps for each axis, x before y. The first runs from the
 * deepest rule up and lets fitters take the length their contents ask for; the second runs from
 * the root down and lets groups set the length and position of their members. Both walk one list
 * of rules, in which parents have to stand before their children. Enabled rules enter themselves
 * in a shared registry, while a forced rebuild gathers the rules under one object.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

/// Canvas units; less is rounding.
constexpr float NOTICEABLE = 0.01f;

struct Registry {
  std::vector<LayoutRule*> rules;
};

Global<Registry> registry;

int DepthOf(const LayoutRule* rule) {
  int depth = 0;
  for (const SceneObject* above = rule->Object().Parent(); above; above = above->Parent()) depth++;
  return depth;
}

bool Stretches(const RectTransform& child, int axis) {
  return child.AnchorMin()[axis] != child.AnchorMax()[axis];
}

void StopStretching(RectTransform& rectangle, int axis) {
  Vec2 min = rectangle.AnchorMin(), max = rectangle.AnchorMax();
  min[axis] = max[axis] = Lerp(min[axis], max[axis], rectangle.Pivot()[axis]);
  rectangle.SetAnchors(min, max);
}

void SetLength(RectTransform& rectangle, int axis, float length) {
  Vec2 size = rectangle.Size();
  if (std::abs(size[axis] - length) < NOTICEABLE) return;
  size[axis] = length;
  rectangle.SetSize(size);
}

// Four members with a gap of 10 need 30. The test also keeps an unsigned count of 0 from wrapping
// round.
float GapsBetween(std::size_t count, float gap) {
  return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

}  // namespace

STEELHOLD_REGISTER(LayoutRule)
STEELHOLD_REGISTER(LayoutGroup)
STEELHOLD_REGISTER(LinearLayout)
STEELHOLD_REGISTER(GridLayout)
STEELHOLD_REGISTER(ContentFitter)
STEELHOLD_REGISTER(IgnoreLayout)

DataNode Padding::ExpandData(const DataNode& data) {
  if (data.IsMap()) return data;
  const std::vector<DataNode> sides = data.IsList() ? data.Items() : std::vector{data};
  if (sides.empty() || sides.size() == 3 || sides.size() > 4)
    data.Fail("padding is one, two or four numbers");
  // Wraps round a short list: [8, 4] gives left and right 8, top and bottom 4.
  const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
  return data.MakeMap({{"left", side(0)}, {"top", side(1)}, {"right", side(2)}, {"bottom", side(3)}});
}

void LayoutRule::Rebuild(const SceneObject& root) {
  std::vector<LayoutRule*> rules;
  for (const auto& rule : root.GetComponentsInChildren<LayoutRule>()) {
    if (rule->IsEnabled()) rules.push_back(rule.Get());
  }
  Apply(rules, true);
}

void LayoutRule::RebuildAll() {
  std::vector<LayoutRule*>& rules = registry->rules;
  if (!std::ranges::is_sorted(rules, {}, DepthOf)) std::ranges::stable_sort(rules, {}, DepthOf);
  Apply(rules, false);
}

void LayoutRule::Apply(const std::vector<LayoutRule*>& parentsFirst, bool isForced) {
  // Heights can depend on widths: a wrapped label, or a grid that chooses its own column count,
  // needs its final width first.
  for (const int axis : {0, 1}) {
    std::for_each(parentsFirst.rbegin(), parentsFirst.rend(),
                  [&](LayoutRule* rule) { Guarded(rule->Identity(), [&] { rule->Fit(axis); }); });
    for (LayoutRule* rule : parentsFirst) Guarded(rule->Identity(), [&] { rule->Arrange(axis, isForced); });
  }
}

void LayoutRule::WhenEnabled() { registry->rules.push_back(this); }
void LayoutRule::WhenDisabled() { std::erase(registry->rules, this); }

const std::vector<RectTransform*>& LayoutGroup::Members() {
  // The list is gathered again only when the structure version differs from the remembered one, so
  // whatever changes membership has to change that version too.
  if (membersVersion == Object().StructureVersion()) return members;
  membersVersion = Object().StructureVersion();
  members.clear();
  for (const SceneObject* child : Object().Children()) {
    auto* rectangle = child->GetComponent<RectTransform>();
    if (rectangle && child->IsActiveSelf() && !child->GetComponent<IgnoreLayout>())
      members.push_back(rectangle);
  }
  return members;
}

float LayoutGroup::PaddingAlong(int axis) const {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
  const Vec2 factors = AlignmentFactors(align);
  // Vertical starts count from the top, whereas the factor is the share below, hence the 1 -
  // factors.y. Room of 200, a length of 120 and a factor of 0.5 give 40.
  return (InnerLength(axis) - length) * (axis == 0 ? factors.x : 1 - factors.y);
}

void LayoutGroup::Put(RectTransform& child, int axis, float start, float length, bool isForced) const {
  SetLength(child, axis, length);
  const Rect area = Rectangle().LocalRect();
  // y points up, so a top of 100, padding of 10, start of 20 and length of 30 put the lower edge
  // at 40.
  const float min = axis == 0 ? area.min.x + padding.left + start : area.max.y - padding.top - start - length;
  const float wanted = min + length * child.Pivot()[axis] - child.anchorOrigin[axis];

  std::optional<float>& last = child.layoutPosition[axis];
  if (!isForced && last && std::abs(*last - wanted) < NOTICEABLE) return;
  last = wanted;
  Vec2 position = child.AnchoredPosition();
  position[axis] = wanted;
  child.SetAnchoredPosition(position);
}

float LinearLayout::PreferredLength(int axis) {
  float length = axis == MainAxis() ? GapsBetween(Members().size(), gap) : 0;
  for (const RectTransform* child : Members()) {
    // A stretching child takes its length from this group, so counting it would feed the group's
    // own size back into what it needs.
    const float own = Stretches(*child, axis) ? 0 : child->Size()[axis];
    length = axis == MainAxis() ? length + own : std::max(length, own);
  }
  return length + PaddingAlong(axis);
}

void LinearLayout::Arrange(int axis, bool isForced) {
  if (axis != MainAxis()) {
    for (RectTransform* child : Members()) {
      const float length = Stretches(*child, axis) ? InnerLength(axis) : child->Size()[axis];
      Put(*child, axis, AlignedStart(axis, length), length, isForced);
    }
    return;
  }

  const float fixed = PreferredLength(axis) - PaddingAlong(axis);
  const auto sharers = static_cast<float>(
      std::ranges::count_if(Members(), [&](const RectTransform* child) { return Stretches(*child, axis); }));
  // Room of 300 with 140 fixed leaves two sharers 80 each. The start is then 0, as nothing is left
  // to align.
  const float share = sharers > 0 ? std::max(InnerLength(axis) - fixed, 0.f) / sharers : 0;
  float start = AlignedStart(axis, fixed + share * sharers);
  for (RectTransform* child : Members()) {
    const float length = Stretches(*child, axis) ? share : child->Size()[axis];
    Put(*child, axis, start, length, isForced);
    start += length + gap;
  }
}

int GridLayout::ColumnCount() {
  if (columns > 0) return columns;
  // n cells have n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and gaps of 10
  // gives 330 / 110, three columns. NOTICEABLE keeps rounding from losing the last one.
  return std::max(1, FloorToInt((InnerLength(0) + gap.x + NOTICEABLE) / (cell.x + gap.x)));
}

float GridLayout::CellsLength(int axis) {
  const std::size_t count = Members().size(), across = ColumnCount();
  // Rows are rounded up: 7 members in 3 columns take 3 rows.
  const std::size_t cells = axis == 0 ? std::min(count, across) : (count + across - 1) / across;
  return cell[axis] * static_cast<float>(cells) + GapsBetween(cells, gap[axis]);
}

float GridLayout::PreferredLength(int axis) { return CellsLength(axis) + PaddingAlong(axis); }

void GridLayout::Arrange(int axis, bool isForced) {
  const int across = ColumnCount();
  const float start = AlignedStart(axis, CellsLength(axis));
  int index = 0;
  for (RectTransform* child : Members()) {
    const int place = axis == 0 ? index % across : index / across;
    Put(*child, axis, start + (cell[axis] + gap[axis]) * static_cast<float>(place), cell[axis], isForced);
    index++;
  }
}

void ContentFitter::Fit(int axis) {
  if (!(axis == 0 ? width : height)) return;
  // While the anchors stretch, the length follows the parent, and a row or column above would
  // count the rectangle as a sharer and overrule the fit.
  if (Stretches(Rectangle(), axis)) StopStretching(Rectangle(), axis);
  if (auto* group = GetComponent<LayoutGroup>()) {
    SetLength(Rectangle(), axis, group->PreferredLength(axis));
  } else if (const auto* graphic = GetComponent<Graphic>()) {
    SetLength(Rectangle(), axis, graphic->PreferredLength(axis));
  }
}

}  // namespace engine
