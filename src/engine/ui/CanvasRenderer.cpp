#include "engine/ui/CanvasRenderer.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Application.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

/// Metres that a world canvas is taken to reach beyond its rectangle, as its children may.
constexpr float CULLING_MARGIN = 3;

struct ReadyTexture final : TextureSource {
  const gl::Texture& DeviceTexture() const override { return *texture; }
  const gl::Texture* texture = nullptr;
};

struct ScreenProgram {
  void Use() {
    if (!program) {
      program = gl::Program("interface.vert", "interface.frag", defines);
      screenSizeLocation = program.Location("screenSize");
    }
    program.Use();
    gl::Program::Set(screenSizeLocation, Screen::Size());
  }

  std::vector<std::string> defines;
  gl::Program program;
  int screenSizeLocation = -1;
};

class Studio {
 public:
  void DrawScreenCanvases();
  void SubmitWorldCanvas(const Canvas& canvas, DrawList& list);

  Atlas atlas;

 private:
  void PrepareDevice();

  UiMesh mesh;
  Painter painter{atlas, mesh};
  std::vector<const UiElement*> elements;
  std::map<const gl::Texture*, ReadyTexture> readyTextures;
  ScreenProgram textured{{"TEXTURED"}}, plain;
  gl::Geometry geometry;
};

void Studio::PrepareDevice() {
  if (geometry) return;
  using Type = gl::Attribute::Type;
  geometry = gl::Geometry(sizeof(WorldVertex), {{3, Type::Float, offsetof(WorldVertex, position)},
                                                {2, Type::Float, offsetof(WorldVertex, uv)},
                                                {4, Type::UnitByte, offsetof(WorldVertex, color)}});
}

void Studio::DrawScreenCanvases() {
  mesh.Clear();
  CanvasTree::ListElements(CanvasMode::Screen, elements);
  for (const UiElement* element : elements) painter.Paint(*element, 1);

  // Only now, as painting a portrait binds another framebuffer.
  gl::Device& device = gl::Device::Current();
  device.ScreenBuffer().Bind();
  if (mesh.Batches().empty()) return;

  PrepareDevice();
  geometry.Upload(std::as_bytes(std::span(mesh.Vertices())), mesh.Indices());
  for (const UiMesh::Batch& batch : mesh.Batches()) {
    device.SetState({.blend = batch.isAdditive ? gl::Blend::Additive : gl::Blend::Alpha});
    (batch.texture ? textured : plain).Use();
    if (batch.texture) batch.texture->Bind();
    geometry.Draw(batch.firstIndex, batch.indexCount);
  }
}

void Studio::SubmitWorldCanvas(const Canvas& canvas, DrawList& list) {
  const Mat4& pose = canvas.Object().DrawnMatrix();
  const Vec3 position(pose[3]);
  const float radius = Length(Vec3(pose * Vec4(canvas.Rectangle().Size(), 0, 0))) + CULLING_MARGIN;
  if (!list.IsVisible(position, radius)) return;

  const View& view = list.GetView();
  const Vec4 clip = view.viewProjection * Vec4(position, 1);
  const float metreOnScreen = (view.viewProjection * Vec4(view.rotation * UP, 0)).y / std::max(clip.w, 1.f);
  const float pixelsPerMetre = metreOnScreen * Screen::Size().y / 2;

  mesh.Clear();
  CanvasTree::ListElements(canvas, elements);
  for (const UiElement* element : elements) painter.Paint(*element, pixelsPerMetre);

  for (const UiMesh::Batch& batch : mesh.Batches()) {
    ReadyTexture& texture = readyTextures[batch.texture];
    texture.texture = batch.texture;
    list.AddTriangles(mesh.Vertices(), std::span(mesh.Indices()).subspan(batch.firstIndex, batch.indexCount),
                      {.texture = batch.texture ? &texture : nullptr,
                       .isAdditive = batch.isAdditive,
                       .isOnTop = canvas.IsOnTop()},
                      {position, canvas.SortingOrder().value_or(0)});
  }
}

Global<Studio> studio;

const FrameTask TIDY_ATLAS(
    Phase::DrawWorld, [] { studio->atlas.Tidy(); }, -100);
const FrameTask DRAW_INTERFACE(Phase::DrawInterface, [] { studio->DrawScreenCanvases(); });

}  // namespace

STEELHOLD_REGISTER(CanvasRenderer)

void CanvasRenderer::Submit(DrawList& list) const {
  if (gl::Device::Exists() && canvas && &canvas->Root() == canvas.Get())
    studio->SubmitWorldCanvas(*canvas, list);
}

void CanvasRenderer::WhenLoaded() { canvas = GetComponent<Canvas>(); }
void CanvasRenderer::Validate(Validator& validator) const { validator.Require(canvas, "needs a Canvas"); }

}  // namespace engine
