#include "engine/ui/CanvasRenderer.h"

#include <map>
#include <numeric>

#include "engine/assets/Preloading.h"
#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Application.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

/// Metres that a world canvas is taken to reach beyond its rectangle, as its children may.
constexpr float CULLING_MARGIN = 3;
constexpr std::chrono::milliseconds RASTERISING_A_FRAME{2};
/// In canvas units. Warming up takes a screen canvas to be this wide, and no sprite to be larger than this.
constexpr float USUAL_CANVAS_WIDTH = 1080, LARGEST_WARM_SPRITE = 256;
/// In pixels. A sprite's first picture, which stands in for the others until they are made, is made for a
/// screen at most this wide. On a larger one the pictures of every sprite would not fit on the atlas's pages
/// beside those that a level shows, and the atlas would start afresh in the level's first frame.
constexpr float WIDEST_WARM_SCREEN = 540;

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
  const UiMesh& ListScreenCanvases();
  void ReadyScreenCanvases();
  void DrawScreenCanvases();
  /// Notes where what it read lay in `read`.
  void SubmitWorldCanvas(const Canvas& canvas, DrawList& list, std::span<const void*> read);
  void WarmUp();

  Atlas atlas;

 private:
  static void Upload(const UiMesh& mesh, gl::StreamedGeometry& geometry);
  void Draw(const UiMesh& mesh, const gl::StreamedGeometry& geometry);
  void RasteriseLetters(const TextStyle& style, float pixelsPerUnit);

  /// Of the world canvases, and of warming up.
  UiMesh mesh;
  Painter painter{atlas, mesh};
  gl::StreamedGeometry geometry;
  UiMesh screenMesh;
  Painter screenPainter{atlas, screenMesh};
  gl::StreamedGeometry screenGeometry;
  std::vector<const UiElement*> elements;
  std::map<const gl::Texture*, ReadyTexture> readyTextures;
  ScreenProgram textured{{"TEXTURED"}}, plain;
};

void Studio::WarmUp() {
  // Any one size of each will do, as it can stand in for the others.
  atlas.SetAllowance(Atlas::Duration::zero());
  const float pixelsPerUnit = Screen::Size().x / USUAL_CANVAS_WIDTH;
  const float spritePixelsPerUnit = std::min(Screen::Size().x, WIDEST_WARM_SCREEN) / USUAL_CANVAS_WIDTH;
  for (const Sprite* sprite : LoadedAssets<Sprite>()) {
    if (sprite->Source()) continue;
    const float size = std::min(std::max(sprite->Size().x, sprite->Size().y), LARGEST_WARM_SPRITE);
    Guarded(sprite->Identity(), [&] { atlas.AddStandIn(*sprite, size * spritePixelsPerUnit); });
  }
  for (const TextStyle* style : LoadedAssets<TextStyle>()) RasteriseLetters(*style, pixelsPerUnit);
  atlas.SetAllowance(Atlas::Duration::max());

  // Drivers finish a program only when it first draws, so each draws something without area.
  const std::array<UiMesh::Corner, 3> point{};
  mesh.Clear();
  for (const bool isAdditive : {false, true}) {
    mesh.Add(point, WHITE, nullptr, isAdditive);
    mesh.Add(point, WHITE, atlas.Solid(nullptr).texture, isAdditive);
  }
  Upload(mesh, geometry);
  Draw(mesh, geometry);
}

void Studio::RasteriseLetters(const TextStyle& style, float pixelsPerUnit) {
  std::array<std::uint32_t, '~' - ' '> letters{};
  std::iota(letters.begin(), letters.end(), '!');
  const int face = Fonts::FaceOfWeight(style.weight);
  for (const ShapedGlyph& glyph : Fonts::Shape(face, letters)) {
    for (const float outline : {0.0f, style.outline / style.size}) {
      atlas.Find({face, glyph.index, outline}, style.size * pixelsPerUnit);
    }
  }
}

const UiMesh& Studio::ListScreenCanvases() {
  screenMesh.Clear();
  CanvasTree::ListElements(CanvasMode::Screen, elements);
  for (const UiElement* element : elements) screenPainter.Paint(*element, 1);
  return screenMesh;
}

void Studio::ReadyScreenCanvases() {
  ListScreenCanvases();
  Upload(screenMesh, screenGeometry);
}

void Studio::DrawScreenCanvases() { Draw(screenMesh, screenGeometry); }

void Studio::Upload(const UiMesh& mesh, gl::StreamedGeometry& geometry) {
  if (mesh.Batches().empty()) return;
  if (!geometry) geometry = gl::StreamedGeometry(&WorldVertex::MakeGeometry);
  geometry.Upload(std::as_bytes(std::span(mesh.Vertices())), mesh.Indices());
}

void Studio::Draw(const UiMesh& mesh, const gl::StreamedGeometry& geometry) {
  // Only now, as painting a portrait while listing binds another framebuffer.
  gl::Device& device = gl::Device::Current();
  device.ScreenBuffer().Bind();
  for (const UiMesh::Batch& batch : mesh.Batches()) {
    device.SetState({.blend = batch.isAdditive ? gl::Blend::Additive : gl::Blend::Alpha});
    (batch.texture ? textured : plain).Use();
    if (batch.texture) batch.texture->Bind();
    geometry.Draw(batch.firstIndex, batch.indexCount);
  }
}

void Studio::SubmitWorldCanvas(const Canvas& canvas, DrawList& list, std::span<const void*> read) {
  CanvasTree::FetchElements(canvas);
  std::ranges::fill(read, nullptr);
  read[0] = &canvas;
  read[1] = &canvas.Rectangle();
  const Mat4& pose = canvas.Object().DrawnMatrix();
  const Vec3 position(pose[3]);
  const float radius = Length(Vec3(pose * Vec4(canvas.Rectangle().Size(), 0, 0))) + CULLING_MARGIN;
  if (!list.IsVisible(position, radius)) return;

  const View& view = list.GetView();
  const Vec4 clip = view.viewProjection * Vec4(position, 1);
  const float metreOnScreen = (view.viewProjection * Vec4(view.rotation * UP, 0)).y / std::max(clip.w, 1.f);
  const float pixelsPerMetre = metreOnScreen * Screen::Size().y / 2;

  mesh.Clear(list.GetView().viewProjection);
  CanvasTree::ListElements(canvas, elements);
  // Each element's object and graphic lie elsewhere in memory: they are asked for a few elements ahead, and
  // the first few all at once.
  constexpr std::size_t FETCH_AHEAD = 3;
  const auto fetch = [&](std::size_t i) {
    if (i >= elements.size()) return;
    Prefetch(elements[i]->object, 4);
    for (const Graphic* graphic : elements[i]->graphics) Prefetch(graphic, 2);
  };
  for (std::size_t i = 0; i < FETCH_AHEAD; i++) fetch(i);
  if (!elements.empty()) read[2] = elements.front();
  std::size_t noted = 3;
  const auto note = [&](const void* address) {
    if (noted < read.size()) read[noted++] = address;
  };
  for (const UiElement* element : elements) {
    note(element->object);
    if (!element->graphics.empty()) note(element->graphics.front());
  }
  for (std::size_t i = 0; i < elements.size(); i++) {
    fetch(i + FETCH_AHEAD);
    painter.Paint(*elements[i], pixelsPerMetre);
  }

  if (mesh.Batches().empty()) return;
  // The batches share the canvas's vertices, and each is taken to cover all that the canvas covers.
  const std::uint32_t firstVertex = list.AddLooseVertices(mesh.Vertices());
  for (const UiMesh::Batch& batch : mesh.Batches()) {
    ReadyTexture& texture = readyTextures[batch.texture];
    texture.texture = batch.texture;
    list.AddLooseTriangles(firstVertex, std::span(mesh.Indices()).subspan(batch.firstIndex, batch.indexCount),
                           {.texture = batch.texture ? &texture : nullptr,
                            .isAdditive = batch.isAdditive,
                            .isOnTop = canvas.IsOnTop()},
                           {position, canvas.SortingOrder().value_or(0)}, mesh.Covered());
  }
}

Global<Studio> studio;

void ReadyAtlas() {
  studio->atlas.Tidy();
  studio->atlas.SetAllowance(Drawing::IsPaced() ? RASTERISING_A_FRAME : Atlas::Duration::max());
  studio->atlas.SetRasterisingAside(Drawing::IsPaced());
}

const FrameTask READY_ATLAS(Phase::DrawWorld, &ReadyAtlas, -100);
const FrameTask DRAW_INTERFACE(Phase::DrawInterface, [] { studio->DrawScreenCanvases(); });

}  // namespace

STEELHOLD_REGISTER(CanvasRenderer)

void CanvasRenderer::WarmUpInterface() { studio->WarmUp(); }
void CanvasRenderer::ReadyScreen() { studio->ReadyScreenCanvases(); }

gl::DrawStats CanvasRenderer::EstimateScreen() {
  const UiMesh& mesh = studio->ListScreenCanvases();
  return {static_cast<int>(mesh.Batches().size()), static_cast<int>(mesh.Indices().size() / 3)};
}

void CanvasRenderer::Submit(DrawList& list) const {
  if (!gl::Device::Exists() || !canvas || &canvas->Root() != canvas.Get()) return;
  // Such as the health bar of a unit that is not hurt: its pose is not worth asking for.
  if (CanvasTree::ShowsNothing(*canvas, lastRead)) return;
  studio->SubmitWorldCanvas(*canvas, list, lastRead);
}

void CanvasRenderer::FetchAhead() const {
  // The draw list asks for the first four lines of the object; its structure version, by which the canvas's
  // list of elements is checked, lies in the two after them.
  Prefetch(reinterpret_cast<const char*>(&Object()) + 4 * 64, 2);
  for (const void* address : lastRead) {
    if (address) Prefetch(address, 4);
  }
}

void CanvasRenderer::WhenLoaded() { canvas = GetComponent<Canvas>(); }
void CanvasRenderer::Validate(Validator& validator) const { validator.Require(canvas, "needs a Canvas"); }

}  // namespace engine
