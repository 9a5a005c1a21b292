#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Form = ShaderProgram::Form;

/// world.vert counts on this width.
constexpr int INSTANCE_ROW = 1024;
constexpr int SAMPLES = 4;
/// For how many lists in a row a caster must be unchanged before its shadow is kept, and how often at most
/// the kept shadows are drawn again only to take in more.
constexpr int STILL_AFTER = 30, STILL_REDRAW_GAP = 30;

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
  return (seed ^ value) * 0x9E3779B97F4A7C15u + (seed >> 29);
}

int ShadowMapSize() {
  return std::min(Quality::ShadowMapSize(), gl::Device::Current().IsSoftware() ? 1024 : 2048);
}

/// All but the instances' bones that the shadow of a batch depends on.
std::uint64_t ShadowKeyOf(const DrawList::Batch& batch) {
  const Material& material = *batch.style.material;
  std::uint64_t key = Mix(batch.mesh->Identity().serial, batch.submesh);
  key = Mix(key, material.GetShader().Identity().serial);
  for (const MaterialProperty& property : material.GetShader().Defaults()) {
    if (std::holds_alternative<float>(property.value)) {
      key = Mix(key, std::bit_cast<std::uint32_t>(material.GetFloat(property.id)));
    } else if (std::holds_alternative<Mat4>(property.value)) {
      const Mat4 matrix = material.GetMatrix(property.id);
      key = Mix(key, std::hash<std::string_view>()({reinterpret_cast<const char*>(&matrix), sizeof(matrix)}));
    }
  }
  return key;
}

/// Which part of the picture a batch belongs to. The floor is what takes shadows but casts none: the ground
/// and what lies flat on it. Blind models are opaque and do not read the shadow map. Clear ones blend, or
/// are drawn on top.
enum class Turn : std::uint8_t { Blind, Opaque, Floor, Clear };

Turn TurnOf(const DrawList::Batch& batch) {
  const Shader& shader = batch.style.material->GetShader();
  if (!shader.IsOpaque() || batch.style.isAdditive || batch.style.isOnTop) return Turn::Clear;
  if (!batch.mesh) return Turn::Opaque;
  const ShaderProgram* program = ShaderProgram::Of(shader, Form::Model);
  const bool readsShadows = program && program->ReadsShadowMap();
  if (program && !readsShadows) return Turn::Blind;
  return !shader.castsShadows && readsShadows ? Turn::Floor : Turn::Opaque;
}

/// A model's front faces face outwards, so that its back faces lie behind them, in the view as from the sun,
/// and are left out. A shader that shows both sides is for what is open or cut open, and then the sun sees
/// both sides too. Loose triangles show both.
bool CullsBackFaces(const DrawList::Batch& batch) {
  return batch.mesh && !batch.style.material->GetShader().isTwoSided;
}

gl::DrawState StateOf(const DrawList::Batch& batch) {
  const Shader& shader = batch.style.material->GetShader();
  gl::DrawState state{gl::Blend::Alpha, gl::Depth::Test, CullsBackFaces(batch)};
  if (shader.IsOpaque()) state.blend = gl::Blend::Off, state.depth = gl::Depth::TestAndWrite;
  if (shader.surface == Surface::Additive || batch.style.isAdditive) state.blend = gl::Blend::Additive;
  if (batch.style.isOnTop) state.depth = gl::Depth::Off;
  // See `WorldPainter::Order`.
  if (TurnOf(batch) == Turn::Floor) state.depth = gl::Depth::NearerAndWrite;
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
  PlanShadows(list);
  if (shadowTexels.empty()) {
    UploadInstances(list.InstanceData());
  } else {
    allTexels.assign(list.InstanceData().begin(), list.InstanceData().end());
    allTexels.insert(allTexels.end(), shadowTexels.begin(), shadowTexels.end());
    UploadInstances(allTexels);
  }
  UploadLooseTriangles(list);
  // The shadows come before anything is drawn into the picture: until then the last frame may still be on
  // the screen, waiting to be shown, and the driver casts these shadows while it finishes that frame (see
  // `Device::ShowBeforeScreenIsDrawn`). On four cores of a busy machine, a battle's busiest frames took 3 to
  // 11 % less time for it, and up to 20 % when the machine was less busy.
  PaintShadows(list);

  Canvas().Bind();
  // Right after the last frame is shown, the driver has nothing left to draw, and neither the copy nor the
  // first draw that reads the shadow map makes it wait, as either would once the picture has begun: the copy
  // for the picture that reads the other map, the draw for what was drawn into the picture before it, which
  // the driver would first draw on its own. At level 7's busiest moment the driver so casts the next frame's
  // shadows while it fills in this picture.
  if (gl::Device::Current().ShowIfDue()) ReadyNextShadowMap();
  PrimeShadowReading(list);
  gl::Device::Current().Clear(std::exchange(isCleared, true) ? std::nullopt : std::optional(clearColor));
  BindSharedTextures();
  for (const DrawList::Batch* batch : Order(list)) PaintBatch(list, *batch);
}

const std::vector<const DrawList::Batch*>& WorldPainter::Order(const DrawList& list) {
  // Blind models come first: a software rasteriser is still drawing the shadow map then, and has the first
  // draw that reads it wait until it is done. The floor comes after the other models, in reverse and only
  // where it is nearer than what is there: that gives the picture of drawing it before them where as near,
  // but where they cover it its pixels fail the depth test before they are shaded. The ground is the largest
  // and dearest surface of the picture, and a busy battle covers a third of it. Only where the ground meets a
  // blind model at exactly the same depth does a pixel here and there go to the other. Decals and what is
  // blended follow in the list's order: a decal writes no depth, so whatever opaque came after it would
  // cover it.
  const std::vector<DrawList::Batch>& batches = list.Batches();
  turns.clear();
  for (const DrawList::Batch& batch : batches) turns.push_back(static_cast<std::uint8_t>(TurnOf(batch)));
  order.clear();
  const auto add = [&](Turn turn, bool isReversed) {
    for (std::size_t n = 0; n < batches.size(); n++) {
      const std::size_t i = isReversed ? batches.size() - 1 - n : n;
      if (turns[i] == static_cast<std::uint8_t>(turn)) order.push_back(&batches[i]);
    }
  };
  add(Turn::Blind, false);
  add(Turn::Opaque, false);
  add(Turn::Floor, true);
  add(Turn::Clear, false);
  return order;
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
  if (!looseTriangles) looseTriangles = gl::StreamedGeometry(&WorldVertex::MakeGeometry);
  looseTriangles.Upload(std::as_bytes(std::span(list.LooseVertices())), list.LooseIndices());
}

void WorldPainter::PlanShadows(const DrawList& list) {
  shadowDraws.clear();
  shadowTexels.clear();
  const std::vector<DrawList::Batch>& batches = list.ShadowBatches();
  // A list without casters, such as the interface's, says nothing of what stands still in the world.
  if (batches.empty()) return;

  // Each instance has a key for each run of its leading bones: the first for bone 0 alone, the last for all.
  casters.clear();
  const std::vector<Vec4>& data = list.InstanceData();
  const auto bonesOf = [](const DrawList::Batch& batch) { return (DrawList::StrideOf(*batch.mesh) - 2) / 3; };
  for (const DrawList::Batch& batch : batches) {
    const std::uint64_t batchKey = ShadowKeyOf(batch);
    const int stride = DrawList::StrideOf(*batch.mesh);
    for (int i = 0; i < batch.count; i++) {
      // The first two texels are the tint and the rim, which a shadow does not show.
      const Vec4* bone = &data[batch.first + i * stride + 2];
      std::uint64_t key = batchKey;
      for (int b = 0; b < bonesOf(batch); b++, bone += 3) {
        const std::string_view bytes(reinterpret_cast<const char*>(bone), sizeof(Vec4) * 3);
        casters.push_back(key = Mix(key, std::hash<std::string_view>()(bytes)));
      }
    }
  }

  // How long each caster, or each run of its bones, has stood as it is.
  nextAges.clear();
  for (const std::uint64_t key : casters) nextAges.emplace_back(key, 1);
  std::sort(nextAges.begin(), nextAges.end());
  nextAges.erase(std::unique(nextAges.begin(), nextAges.end()), nextAges.end());
  auto before = ages.begin();
  for (auto& [key, age] : nextAges) {
    before = std::lower_bound(before, ages.end(), std::pair(key, 0));
    if (before != ages.end() && before->first == key) age = before->second + 1;
  }
  std::swap(ages, nextAges);
  const auto hasStood = [&](std::uint64_t key) {
    const auto found = std::lower_bound(ages.begin(), ages.end(), std::pair(key, 0));
    return found != ages.end() && found->first == key && found->second >= STILL_AFTER;
  };

  const int size = ShadowMapSize();
  const bool isValid = stillKeys.empty() ||
                       (stillShadows && stillShadows.HasSize(size, size) &&
                        stillSunViewProjection == list.SunViewProjection() &&
                        std::ranges::includes(ages, stillKeys, {}, &std::pair<std::uint64_t, int>::first));

  // For each instance, how many of its leading bones the kept map holds, and how many have stood long enough.
  keptBones.clear();
  stoodBones.clear();
  bool hasNewlyStill = false;
  const std::uint64_t* keys = casters.data();
  for (const DrawList::Batch& batch : batches) {
    const int bones = bonesOf(batch);
    for (int i = 0; i < batch.count; i++, keys += bones) {
      int kept = 0, stood = 0;
      for (int b = bones; isValid && b > 0 && kept == 0; b--) {
        if (std::ranges::binary_search(stillKeys, keys[b - 1])) kept = b;
      }
      while (stood < bones && hasStood(keys[stood])) stood++;
      // Only what has a shadow of its own is worth keeping.
      if (batch.mesh->ShadowIndicesBefore(batch.submesh, stood) == 0) stood = 0;
      hasNewlyStill |= batch.mesh->ShadowIndicesBefore(batch.submesh, stood) >
                       batch.mesh->ShadowIndicesBefore(batch.submesh, kept);
      keptBones.push_back(kept);
      stoodBones.push_back(stood);
    }
  }
  isRedrawingStill = !isValid || (hasNewlyStill && framesSinceStillDrawn >= STILL_REDRAW_GAP);
  if (isRedrawingStill) {
    stillKeys.clear();
    keys = casters.data();
    const int* stood = stoodBones.data();
    for (const DrawList::Batch& batch : batches) {
      for (int i = 0; i < batch.count; i++, keys += bonesOf(batch), stood++) {
        if (*stood > 0) stillKeys.push_back(keys[*stood - 1]);
      }
    }
    std::ranges::sort(stillKeys);
    stillKeys.erase(std::unique(stillKeys.begin(), stillKeys.end()), stillKeys.end());
    keptBones.swap(stoodBones);
    stillSunViewProjection = list.SunViewProjection();
    framesSinceStillDrawn = 0;
  } else {
    framesSinceStillDrawn++;
  }

  // Each batch splits by how many leading bones the kept map holds: those are drawn into it when it is drawn
  // again, and the rest of the model each frame.
  const int* kept = keptBones.data();
  for (const DrawList::Batch& batch : batches) {
    const int stride = DrawList::StrideOf(*batch.mesh);
    const Submesh whole = batch.mesh->RangeOf(batch.submesh, true);
    const std::span<const int> keptOfBatch(kept, batch.count);
    kept += batch.count;
    for (int bones = 0; bones <= bonesOf(batch); bones++) {
      DrawList::Batch part = batch;
      part.count = static_cast<int>(std::ranges::count(keptOfBatch, bones));
      if (part.count == 0) continue;
      if (part.count < batch.count) {
        part.first = static_cast<int>(data.size() + shadowTexels.size());
        for (int i = 0; i < batch.count; i++) {
          const auto instance = data.begin() + batch.first + i * stride;
          if (keptOfBatch[i] == bones) shadowTexels.insert(shadowTexels.end(), instance, instance + stride);
        }
      }
      const int split = batch.mesh->ShadowIndicesBefore(batch.submesh, bones);
      if (isRedrawingStill && split > 0) shadowDraws.push_back({part, {whole.firstIndex, split}, true});
      if (split < whole.indexCount) {
        shadowDraws.push_back({part, {whole.firstIndex + split, whole.indexCount - split}, false});
      }
    }
  }
}

void WorldPainter::PaintShadows(const DrawList& list) {
  gl::Device& device = gl::Device::Current();
  const int size = ShadowMapSize();
  shadowTurn ^= 1;
  ShadowMap& map = shadowMaps[shadowTurn];
  gl::Framebuffer& shadowMap = map.buffer;
  if (!shadowMap || shadowMap.Width() != size) {
    shadowMap = gl::Framebuffer(size, size, gl::Framebuffer::Kind::ShadowMap);
    map.isEmpty = false;
    map.heldStill = 0;
  }
  const bool isEmpty = list.ShadowBatches().empty();
  if (std::exchange(map.isEmpty, isEmpty) && isEmpty) return;
  const int heldStill = std::exchange(map.heldStill, 0);
  if (isEmpty) {
    shadowMap.Bind();
    return device.Clear(std::nullopt);
  }

  // The outermost texels stay clear, so that all beyond the map is lit.
  const gl::PixelRect inner{1, 1, shadowMap.Width() - 2, shadowMap.Height() - 2};
  gl::DrawState casting{gl::Blend::Off, gl::Depth::TestAndWrite, true, gl::Channels::None, inner};
  instances.Bind(ShaderProgram::INSTANCE_UNIT);
  programInUse = nullptr;
  const auto drawAll = [&](bool isStill) {
    for (const ShadowDraw& draw : shadowDraws) {
      if (draw.isStill != isStill || !Prepare(list, draw.batch, Form::Shadow)) continue;
      casting.cullsBackFaces = CullsBackFaces(draw.batch);
      device.SetState(casting);
      draw.batch.mesh->OnDevice().Draw(draw.range.firstIndex, draw.range.indexCount, draw.batch.count);
    }
  };

  if (isRedrawingStill && !stillKeys.empty()) {
    if (!stillShadows || !stillShadows.HasSize(size, size)) {
      stillShadows = gl::Framebuffer(size, size, gl::Framebuffer::Kind::ShadowMap);
    }
    stillShadows.Bind();
    device.Clear(std::nullopt);
    drawAll(true);
    stillDrawings++;
  }
  if (stillKeys.empty()) {
    shadowMap.Bind();
    device.Clear(std::nullopt);
  } else {
    if (heldStill != stillDrawings) stillShadows.CopyDepthTo(shadowMap);
    shadowMap.Bind();
  }
  drawAll(false);
}

void WorldPainter::ReadyNextShadowMap() {
  ShadowMap& next = shadowMaps[shadowTurn ^ 1];
  if (stillKeys.empty() || next.heldStill == stillDrawings) return;
  if (!next.buffer || !next.buffer.HasSize(stillShadows.Width(), stillShadows.Height())) {
    next.buffer =
        gl::Framebuffer(stillShadows.Width(), stillShadows.Height(), gl::Framebuffer::Kind::ShadowMap);
  }
  stillShadows.CopyDepthTo(next.buffer);
  next.isEmpty = false;
  next.heldStill = stillDrawings;
}

void WorldPainter::PrimeShadowReading(const DrawList& list) {
  // One triangle of the first model that reads the shadow map, clipped away whole. As it draws nothing, it
  // is not counted.
  for (const DrawList::Batch* batch : Order(list)) {
    const Shader& shader = batch->style.material->GetShader();
    const ShaderProgram* program = batch->mesh ? ShaderProgram::Of(shader, Form::Model) : nullptr;
    if (!program || !program->ReadsShadowMap()) continue;
    gl::Device& device = gl::Device::Current();
    BindSharedTextures();
    Prepare(list, *batch, Form::Model);
    gl::DrawState state = StateOf(*batch);
    state.scissor = gl::PixelRect{};
    device.SetState(state);
    const gl::DrawStats counted = device.stats;
    const Submesh range = batch->mesh->RangeOf(batch->submesh, false);
    batch->mesh->OnDevice().Draw(range.firstIndex, std::min(range.indexCount, 3), 1);
    device.stats = counted;
    return;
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
  shadowMaps[shadowTurn].buffer.Contents().Bind(ShaderProgram::SHADOW_UNIT);
  programInUse = nullptr;
}

}  // namespace engine
