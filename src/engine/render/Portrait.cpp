#include "engine/render/Portrait.h"

#include "engine/core/Global.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldPainter.h"

namespace engine {
namespace {

constexpr Vec3 VIEW_ANGLES{18, 0, 0};
/// The model turns its face to the viewer, and a little to the right.
constexpr float MODEL_YAW = 146;
/// The viewer looks further down, by these degrees, on a model that is this many times as long as tall.
constexpr float EXTRA_PITCH = 12, SQUAT = 1.3f;
/// In model sizes: far enough for little perspective.
constexpr float DISTANCE = 4;
constexpr float MARGIN = 1.06f;
/// A bust is framed on what lies above this share of the figure's height, so that no weapon widens it, and
/// then takes in this much more, below and beside the head.
constexpr float BUST_CUT = 0.55f, BUST_ROOM = 0.3f;

/// A painter lives only while it paints one portrait: it keeps buffers of the size it last drew, and the
/// smoothed edges alone take 32 bytes a pixel, 13 MB for a portrait of 645 pixels on a large screen, which
/// would then stay until the next portrait. The software driver, too, holds what it last copied from until
/// it next copies, which a copy of one pixel ends at once.
struct Studio {
  DrawList list;
};

Global<Studio> studio;

View Frame(const Mesh& model, Quat modelTurn, Framing framing) {
  const Bounds& bounds = model.LocalBounds();
  const bool isSquat =
      bounds.Size().y * SQUAT < std::max(bounds.Size().x, bounds.Size().z) && framing == Framing::Whole;
  const Quat rotation = FromEuler(VIEW_ANGLES + RIGHT * (isSquat ? EXTRA_PITCH : 0));
  const float lowest = bounds.min.y + (framing == Framing::Bust ? bounds.Size().y * BUST_CUT : 0);

  std::vector<Vec3> points;
  Bounds seen;
  for (const Vec3& position : model.Positions()) {
    if (position.y >= lowest) seen.Include(points.emplace_back(Inverse(rotation) * modelTurn * position));
  }
  const float distance = std::max(Length(bounds.Size()), 0.01f) * DISTANCE;
  const float drop = framing == Framing::Bust ? seen.Size().y * BUST_ROOM / 2 : 0;
  const Vec3 eye = seen.Centre() - UP * drop - FORWARD * distance;
  float reach = 0.01f;
  for (const Vec3& point : points) {
    const Vec3 offset = point - eye;
    reach = std::max({reach, std::abs(offset.x / offset.z), std::abs(offset.y / offset.z)});
  }

  View view = View::Perspective(rotation * eye, rotation, Vec2(reach * MARGIN), distance / 2, distance * 2);
  view.lighting = Lighting::CloseUp();
  return view;
}

}  // namespace

Picture DrawPortrait(const Mesh& model, int size, Framing framing) {
  const gl::KeepTarget keep;
  const Quat modelTurn = AngleAxis(MODEL_YAW, UP);
  const MeshInstance instance{ComposeMatrix(ZERO, modelTurn, ONE)};
  studio->list.Begin(Frame(model, modelTurn, framing));
  studio->list.AddMeshes(model, Material::Default(), {&instance, 1}, {});
  studio->list.Finish();

  const gl::Framebuffer canvas(size, size, gl::Framebuffer::Kind::ColorAndDepth);
  {
    WorldPainter painter;
    painter.Begin(canvas, CLEAR);
    painter.Paint(studio->list);
    painter.End();
  }
  const gl::Framebuffer pixel(1, 1, gl::Framebuffer::Kind::Color),
      pixelCopy(1, 1, gl::Framebuffer::Kind::Color);
  pixel.CopyTo(pixelCopy);
  return canvas.Read();
}

}  // namespace engine
