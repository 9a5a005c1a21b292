#include "engine/render/WorldPainter.h"

#include <bit>

#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Form = ShaderProgram::Form;

/// world.vert counts on this width.
constexpr int INSTANCE_ROW = 1024;
constexpr int SAMPLES = 4;

gl::DrawState StateOf(const DrawList::Batch& batch) {
  const Shader& shader = batch.style.material->GetShader();
  gl::DrawState state{gl::Blend::Alpha, gl::Depth::Test, batch.mesh && !shader.isTwoSided};
  if (shader.IsOpaque()) state.blend = gl::Blend::Off, state.depth = gl::Depth::TestAndWrite;
  if (shader.surface == Surface::Additive || batch.style.isAdditive) state.blend = gl::Blend::Additive;
  if (batch.style.isOnTop) state.depth = gl::Depth::Off;
  return state;
}

/// Some textures are themselves drawn on first use, which must not happen in the middle of a pass.
void MakeTextures(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.style.texture) batch.style.texture->DeviceTexture();
    for (const MaterialProperty& property : batch.style.material->Properties()) {
      const auto* texture = std::get_if<Ref<Texture>>(&property.value);
      if (texture && *texture) (*texture)->OnDevice();
    }
  }
}

}  // namespace

void WorldPainter::Begin(const gl::Framebuffer& newTarget, Color background, bool wantsMultisampling) {
  const gl::Device& device = gl::Device::Current();
  const int width = newTarget.Width(), height = newTarget.Height();
  const int samples = std::min(SAMPLES, device.MaxSamples());
  if (samples < 2 || !wantsMultisampling) {
    multisampled = {};
  } else if (!multisampled || !multisampled.HasSize(width, height)) {
    multisampled = gl::Framebuffer(width, height, gl::Framebuffer::Kind::ColorAndDepth, samples);
  }
  target = &newTarget;
  clearColor = background;
  isCleared = false;
}

void WorldPainter::Paint(const DrawList& list) {
  if (list.Batches().empty()) return;
  MakeTextures(list);
  UploadInstances(list.InstanceData());
  UploadLooseTriangles(list);
  PaintShadows(list);

  Canvas().Bind();
  gl::Device::Current().Clear(std::exchange(isCleared, true) ? std::nullopt : std::optional(clearColor));
  BindSharedTextures();
  for (const DrawList::Batch& batch : list.Batches()) PaintBatch(list, batch);
}

void WorldPainter::End() {
  if (isCleared && multisampled) multisampled.CopyTo(*target);
  target->Bind();
  if (!isCleared) gl::Device::Current().Clear(clearColor);
  target = nullptr;
}

void WorldPainter::UploadInstances(const std::vector<Vec4>& texels) {
  const int fullRows = static_cast<int>(texels.size()) / INSTANCE_ROW;
  const int rest = static_cast<int>(texels.size()) % INSTANCE_ROW;
  if (!instances || instances.Height() <= fullRows) {
    const auto rows = static_cast<int>(std::bit_ceil(fullRows + 1u));
    instances = gl::Texture(INSTANCE_ROW, rows, nullptr, {gl::Format::RgbaFloat, gl::Filter::Nearest});
  }
  if (fullRows > 0) instances.Update({0, 0, INSTANCE_ROW, fullRows}, texels.data());
  if (rest > 0) instances.Update({0, fullRows, rest, 1}, &texels[texels.size() - rest]);
}

void WorldPainter::UploadLooseTriangles(const DrawList& list) {
  if (list.LooseIndices().empty()) return;
  if (!looseTriangles) looseTriangles = WorldVertex::MakeGeometry();
  looseTriangles.Upload(std::as_bytes(std::span(list.LooseVertices())), list.LooseIndices());
}

void WorldPainter::PaintShadows(const DrawList& list) {
  gl::Device& device = gl::Device::Current();
  const int size = std::min(Quality::ShadowMapSize(), device.IsSoftware() ? 1024 : 2048);
  if (!shadowMap || shadowMap.Width() != size) {
    shadowMap = gl::Framebuffer(size, size, gl::Framebuffer::Kind::ShadowMap);
    isShadowMapEmpty = false;
  }
  const bool isEmpty = list.ShadowBatches().empty();
  if (std::exchange(isShadowMapEmpty, isEmpty) && isEmpty) return;

  shadowMap.Bind();
  device.Clear(std::nullopt);
  // The outermost texels stay clear, so that all beyond the map is lit.
  const gl::PixelRect inner{1, 1, shadowMap.Width() - 2, shadowMap.Height() - 2};
  device.SetState({gl::Blend::Off, gl::Depth::TestAndWrite, true, gl::Channels::None, inner});
  instances.Bind(ShaderProgram::INSTANCE_UNIT);
  programInUse = nullptr;
  for (const DrawList::Batch& batch : list.ShadowBatches()) {
    if (Prepare(list, batch, Form::Shadow)) Draw(batch, true);
  }
}

void WorldPainter::PaintBatch(const DrawList& list, const DrawList::Batch& batch) {
  if (!Prepare(list, batch, batch.mesh ? Form::Model : Form::Loose)) return;

  gl::Device& device = gl::Device::Current();
  if (batch.style.material->GetShader().surface == Surface::Glass) {
    device.SetState({gl::Blend::Off, gl::Depth::TestAndWrite, true, gl::Channels::None});
    Draw(batch);
  }
  device.SetState(StateOf(batch));
  Draw(batch);
}

bool WorldPainter::Prepare(const DrawList& list, const DrawList::Batch& batch, Form form) {
  const ShaderProgram* program = ShaderProgram::Of(batch.style.material->GetShader(), form);
  if (!program) return false;
  if (std::exchange(programInUse, program) != program) program->UseFor(list);
  program->SetStyle(batch.style);
  if (batch.mesh) program->SetInstances(batch.first, DrawList::StrideOf(*batch.mesh));
  return true;
}

void WorldPainter::Draw(const DrawList::Batch& batch, bool isShadow) const {
  if (!batch.mesh) return looseTriangles.Draw(batch.first, batch.count);
  const Submesh submesh = batch.mesh->RangeOf(batch.submesh, isShadow);
  batch.mesh->OnDevice().Draw(submesh.firstIndex, submesh.indexCount, batch.count);
}

void WorldPainter::BindSharedTextures() {
  instances.Bind(ShaderProgram::INSTANCE_UNIT);
  shadowMap.Contents().Bind(ShaderProgram::SHADOW_UNIT);
  programInUse = nullptr;
}

}  // namespace engine
