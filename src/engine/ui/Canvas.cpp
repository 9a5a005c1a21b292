/*
 * Fits root screen canvases to the screen, finds the root a nested canvas belongs to, and turns
 * masks into edge lines that also decide hits. In the layout phase canvases are fitted before
 * layouts are rebuilt, so that layouts work from the new sizes. The root, once found, is kept for
 * mode, scale and fitting until the parent changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr int ROUND_CORNER_EDGES = 5;

const FrameTask UPDATE_CANVASES(Phase::Layout, &Canvas::UpdateAll);

}  // namespace

STEELHOLD_REGISTER(Canvas)
STEELHOLD_REGISTER(CanvasGroup)
STEELHOLD_REGISTER(Mask)

void Canvas::UpdateAll() {
  for (Canvas* canvas : CanvasTree::Canvases()) canvas->FitToScreen();
  LayoutRule::RebuildAll();
}

Canvas::Canvas() = default;
Canvas::~Canvas() { CanvasTree::Destroyed(); }

const Canvas& Canvas::Root() const {
  // A root lives as long as it does itself: only the handle of another one has to be checked.
  if (root.Address() == this) return *this;
  if (!root) {
    // Goes on to the top without stopping at the first match, so the outermost canvas wins; it
    // starts at its own object, so a lone canvas finds itself.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
      if (const Canvas* canvas = above->GetComponent<Canvas>()) root = canvas;
    }
  }
  return *root;
}

float Canvas::ScaleFactor() const {
  return Mode() == CanvasMode::World ? 1 : ScaleFactorFor(Root().referenceResolution);
}

float Canvas::ScaleFactorFor(Vec2 referenceResolution) {
  // The smaller ratio makes the whole reference area fit: 1440 by 3200 against 1080 by 1920 gives
  // min(1.33, 1.67) = 1.33, and so a canvas of 1080 by 2400 units.
  const Vec2 scale = glm::max(Screen::Size(), Vec2(1)) / referenceResolution;
  return std::min(scale.x, scale.y);
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
  referenceResolution = glm::max(resolution, Vec2(1));
  FitToScreen();
}

void Canvas::WhenCopied(const Component&) { FitToScreen(); }
void Canvas::WhenDisabled() { CanvasTree::Remove(*this); }
void Canvas::WhenParentChanged() {
  // Otherwise a former root would go on answering with itself after being put inside another
  // canvas.
  root = nullptr;
  CanvasTree::Moved(*this);
}

void Canvas::WhenEnabled() {
  CanvasTree::Add(*this);
  FitToScreen();
}

void Canvas::Validate(Validator& validator) const {
  Widget::Validate(validator);
  validator.Require(referenceResolution.x >= 1 && referenceResolution.y >= 1,
                    "the reference resolution is empty");
  validator.Require(mode == CanvasMode::Screen || GetComponent<CanvasRenderer>(),
                    "a world canvas needs a CanvasRenderer: write `canvas: world`");
}

void Canvas::FitToScreen() {
  // A template may yet be copied into another canvas, where it must keep the rectangle it was given.
  if (mode != CanvasMode::Screen || Object().IsTemplate() || &Root() != this) return;
  const float scale = ScaleFactor();
  if (Object().LocalScale() != Vec3(scale)) Object().SetLocalScale(Vec3(scale));
  Rectangle().SetSize(Screen::Size() / scale);
  const Vec3 position(Screen::Size() * Rectangle().Pivot(), 0);
  if (Object().Position() != position) Object().SetPosition(position);
}

void Mask::ListEdges(std::vector<Vec3>& edges) const {
  const Rect area = Shape().LocalRect();
  edges = {{1, 0, -area.min.x}, {-1, 0, area.max.x}, {0, 1, -area.min.y}, {0, -1, area.max.y}};
  const float radius = std::min({corner, area.Width() / 2, area.Height() / 2});
  if (radius <= 0) return;

  const int count = round ? ROUND_CORNER_EDGES : 1;
  // A straight cut meets both sides `radius` away from the corner, so its line lies radius / √2
  // from `centre`; round edges are tangents at the full radius.
  const float reach = round ? radius : radius / std::numbers::sqrt2_v<float>;
  for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 centre = area.Centre() + side * (area.Size() / 2.f - radius);
    for (int i = 1; i <= count; i++) {
      // Five round edges face 15, 30, 45, 60 and 75 degrees, a single cut 45.
      const float angle = PI / 2 * static_cast<float>(i) / static_cast<float>(count + 1);
      const Vec2 outwards = side * Vec2(std::cos(angle), std::sin(angle));
      edges.emplace_back(-outwards, glm::dot(outwards, centre) + reach);
    }
  }
}

bool Mask::ShowsScreenPoint(Vec2 screenPoint) const {
  std::vector<Vec3> edges;
  ListEdges(edges);
  const auto local = Shape().ScreenToLocal(screenPoint);
  // A screen point with no local counterpart counts as outside, so an inverted mask shows it.
  const bool isInside = local && std::ranges::all_of(edges, [&](Vec3 edge) {
                          return Dot(edge, {*local, 1}) >= 0;
                        });
  return isInside != inverted;
}

}  // namespace engine
