#include "engine/render/Drawing.h"

#include "engine/assets/Content.h"
#include "engine/camera/Camera.h"
#include "engine/core/Global.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

struct State {
  DrawList list;
  WorldPainter screenPainter, texturePainter;
  bool isWarm = false;
};

Global<State> state;

void DrawToScreen() {
  const Camera* main = Camera::Main();
  WorldPainter& painter = state->screenPainter;
  painter.Begin(gl::Device::Current().ScreenBuffer(), main ? main->background.WithAlpha(1) : BLACK);
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->TargetTexture()) continue;
    state->list.Build(camera->MakeView());
    painter.Paint(state->list);
  }
  painter.End();
}

void DrawWorld() {
  if (!state->isWarm) Drawing::WarmUp();
  gl::Device::Current().stats = {};
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->TargetTexture()) Drawing::DrawToTexture(*camera);
  }
  DrawToScreen();
}

const FrameTask DRAW_WORLD(Phase::DrawWorld, &DrawWorld);

}  // namespace

void Drawing::WarmUp() {
  gl::Device::Current().ScreenBuffer();
  state->isWarm = true;
  for (const std::string& name : Content::List(Shader::CONTENT_FOLDER)) {
    const Shader& shader = *Content::LoadAsset<Shader>(name);
    if (shader.surface != Surface::Hidden) ShaderProgram::Of(shader, ShaderProgram::Form::Model);
    if (shader.castsShadows) ShaderProgram::Of(shader, ShaderProgram::Form::Shadow);
  }
  for (const SceneObject* root : SceneObject::Roots()) {
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(Search::All)) renderer->WarmUp();
  }
}

void Drawing::DrawToTexture(const Camera& camera) {
  const gl::KeepTarget keep;
  state->list.Build(camera.MakeView());
  WorldPainter& painter = state->texturePainter;
  painter.Begin(camera.TargetTexture()->Buffer(), camera.background);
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
