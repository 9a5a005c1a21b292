#pragma once

// Rows, columns and grids, and rectangles that take the size of what is in them.

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Inner margins. Content writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Padding {
  static DataNode ExpandData(const DataNode& data);

  float left = 0, top = 0, right = 0, bottom = 0;

  STEELHOLD_RECORD(Padding, left, top, right, bottom)
};

/// Something that sizes or places rectangles in the layout phase of every frame. Widths are settled before
/// heights; on each axis sizes are fitted from the leaves up, and children then placed from the root down.
class LayoutRule : public Widget {
 public:
  /// Lays out all that lies at and below an object, now.
  static void Rebuild(const SceneObject& root);
  static void RebuildAll();

 protected:
  virtual void Fit(int /*axis*/) {}
  /// Unless forced, a child whose place has not changed is left where a tween may have moved it.
  virtual void Arrange(int /*axis*/, bool /*isForced*/) {}

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  static void Apply(const std::vector<LayoutRule*>& parentsFirst, bool isForced);

  STEELHOLD_FIELDS(LayoutRule, Widget)
};

/// Places the active children in sibling order.
class LayoutGroup : public LayoutRule {
 public:
  /// What its children and padding need.
  virtual float PreferredLength(int axis) = 0;

  Padding padding;
  Alignment align = Alignment::Centre;

 protected:
  const std::vector<RectTransform*>& Members();
  float PaddingAlong(int axis) const;
  float InnerLength(int axis) const { return Rectangle().Size()[axis] - PaddingAlong(axis); }
  /// How far from the left or the top content of that length begins inside the padding.
  float AlignedStart(int axis, float length) const;
  void Put(RectTransform& child, int axis, float start, float length, bool isForced) const;

 private:
  std::vector<RectTransform*> members;
  std::optional<std::uint32_t> membersVersion;

  STEELHOLD_FIELDS(LayoutGroup, LayoutRule, padding, align)
};

/// A row, or a column. A child keeps its size, except where its anchors stretch: along the line such children
/// share the room that is left, and across it they fill the group.
class LinearLayout : public LayoutGroup {
 public:
  float PreferredLength(int axis) override;

  bool vertical = false;
  float gap = 0;

 protected:
  void Arrange(int axis, bool isForced) override;

 private:
  int MainAxis() const { return vertical ? 1 : 0; }

  STEELHOLD_FIELDS(LinearLayout, LayoutGroup, vertical, gap)
};

/// Cells of one size, filled row by row.
class GridLayout : public LayoutGroup {
 public:
  float PreferredLength(int axis) override;

  Vec2 cell{100, 100};
  Vec2 gap;
  /// 0 takes as many as fit.
  int columns = 0;

 protected:
  void Arrange(int axis, bool isForced) override;

 private:
  int ColumnCount();
  float CellsLength(int axis);

  STEELHOLD_FIELDS(GridLayout, LayoutGroup, cell, gap, columns)
};

/// Sizes its rectangle, about its pivot, to the layout group on its object, or else to the graphic there.
class ContentFitter : public LayoutRule {
 protected:
  void Fit(int axis) override;

 private:
  bool width = false;
  bool height = false;

  STEELHOLD_FIELDS(ContentFitter, LayoutRule, width, height)
};

/// Keeps its object out of its parent's layout.
class IgnoreLayout : public Component {
  STEELHOLD_FIELDS(IgnoreLayout, Component)
};

}  // namespace engine
