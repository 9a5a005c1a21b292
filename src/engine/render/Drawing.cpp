/*
 * Paints the cameras once a frame when `DRAW_WORLD` runs: first those with a target texture, then
 * the rest onto the screen. One shared draw list is built from each camera's view and painted
 * before the next build reuses it. While drawing is paced, late frames are counted first and may
 * turn multisampling off, and a warm-up follows if a loaded scene or a changed multisampling
 * setting has cleared `isWarm`.
 */
#include "engine/render/Drawing.h"

#include "engine/assets/Preloading.h"
#include "engine/camera/Camera.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
namespace {

constexpr float LATE_FRAME = Time::NOMINAL_FRAME * 1.15f;
/// By how many the late frames may outnumber the timely ones. Loading a scene stays well below this.
constexpr int PATIENCE = 20;

struct State : Tracked {
  State() {
    Scenes::OnLoaded.Subscribe(this, [this] { isWarm = false; });
  }

  // Shared by the screen, the textures, the warm-up and `Estimate`, so finish with one build
  // before calling anything here that starts another.
  DrawList list;
  WorldPainter screenPainter, texturePainter;
  bool isPaced = false;
  bool isWarm = false;
  bool isMultisampling = true;
  int lateFrames = 0;
};

Global<State> state;

void DrawToScreen() {
  const Camera* main = Camera::Main();
  WorldPainter& painter = state->screenPainter;
  // The screen gets the main camera's background at full alpha, whereas `DrawToTexture` passes the
  // camera's own alpha on.
  painter.Begin(gl::Device::Current().ScreenBuffer(), main ? main->background.WithAlpha(1) : BLACK,
                state->isMultisampling);
  // `ReadyScreen` has to run once per call: after the first screen camera's build, or below the
  // loop if there was no such camera.
  bool isInterfaceReady = false;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->TargetTexture()) continue;
    state->list.Build(camera->MakeView());
    // Listed after the world's canvases, as the atlas has always taken in their pictures first.
    if (!std::exchange(isInterfaceReady, true)) CanvasRenderer::ReadyScreen();
    painter.Paint(state->list);
  }
  if (!isInterfaceReady) CanvasRenderer::ReadyScreen();
  painter.End();
}

/// Drivers finish a program only when it first draws, so each material draws something without area.
void RehearseMaterials() {
  const Mesh& mesh = *Content::LoadAsset<Mesh>("plane");
  // All zeros, so the plane's vertices collapse into one point.
  const Mat4 nowhere(0);
  const WorldVertex corner;
  constexpr std::uint32_t POINT[] = {0, 0, 0};

  DrawList& list = state->list;
  list.Begin(View::Perspective(ZERO, NO_ROTATION, Vec2(1), 1, 2));
  // Loaded first, so that the loop below, which goes over loaded materials, meets those of content
  // too.
  for (const std::string& name : Content::List(Material::CONTENT_FOLDER)) Content::LoadAsset<Material>(name);
  for (const Material* material : LoadedAssets<Material>()) {
    // Marked as both seen and casting without asking `SightOf`, since a mesh without extent has no
    // place to test.
    list.AddPosedMesh({&mesh, 0, material, {&nowhere, 1}, WHITE, CLEAR, {true, true}});
  }
  // Loose triangles are rehearsed in all four pairings of additive and on top, each naming the
  // same vertex three times.
  for (const bool isAdditive : {false, true}) {
    for (const bool isOnTop : {false, true}) {
      list.AddTriangles({&corner, 1}, POINT, {.isAdditive = isAdditive, .isOnTop = isOnTop}, {});
    }
  }
  list.Finish();
  state->screenPainter.Begin(gl::Device::Current().ScreenBuffer(), BLACK, state->isMultisampling);
  state->screenPainter.Paint(list);
  state->screenPainter.End();
}

void WatchFrameRate() {
  // A late frame adds one and any other takes one away, down to 0. From 0, 21 late frames in a row
  // pass the limit of 20, while strictly alternating ones never get above 1.
  state->lateFrames = std::max(state->lateFrames + (Time::RealDelta() > LATE_FRAME ? 1 : -1), 0);
  if (state->lateFrames > PATIENCE) Drawing::SetMultisampling(false);
}

void DrawWorld() {
  if (state->isPaced) {
    // Comes before the warm-up check, because turning multisampling off clears `isWarm` and the
    // new setting is then warmed up in this same frame.
    WatchFrameRate();
    if (!state->isWarm) Drawing::WarmUp();
  }
  // Reset after the warm-up, so that its draws are not counted in this frame's stats.
  gl::Device::Current().stats = {};
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->TargetTexture()) Drawing::DrawToTexture(*camera);
  }
  DrawToScreen();
}

const FrameTask DRAW_WORLD(Phase::DrawWorld, &DrawWorld);

}  // namespace

void Drawing::SetPaced(bool isOn) { state->isPaced = isOn; }
bool Drawing::IsPaced() { return state->isPaced; }
bool Drawing::IsMultisampling() { return state->isMultisampling; }

void Drawing::WarmUp() {
  state->isWarm = true;
  RehearseMaterials();
  CanvasRenderer::WarmUpInterface();
  for (const Mesh* mesh : LoadedAssets<Mesh>()) mesh->OnDevice();
  for (const SceneObject* root : SceneObject::Roots()) {
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(Search::All))
      renderer->WarmUp();
  }
}

void Drawing::SetMultisampling(bool isOn) {
  // Only a real change asks for a new warm-up, so `WatchFrameRate` may pass false frame after
  // frame at no cost.
  if (std::exchange(state->isMultisampling, isOn) != isOn) state->isWarm = false;
}

void Drawing::DrawToTexture(const Camera& camera) {
  const gl::KeepTarget keep;
  state->list.Build(camera.MakeView());
  WorldPainter& painter = state->texturePainter;
  const RenderTexture& target = *camera.TargetTexture();
  painter.Begin(target.Buffer(), camera.background, state->isMultisampling && target.IsSmoothed());
  painter.Paint(state->list);
  painter.End();
}

gl::DrawStats Drawing::Estimate() {
  gl::DrawStats total;
  for (const Ref<Camera>& camera : Camera::All()) {
    state->list.Build(camera->MakeView());
    const gl::DrawStats stats = state->list.Stats();
    total.drawCalls += stats.drawCalls;
    total.triangles += stats.triangles;
  }
  return total;
}

}  // namespace engine
