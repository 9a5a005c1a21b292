#include "engine/render/DrawList.h"

#include <bit>
#include <cstring>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

enum Layer { OPAQUE_LAYER, DECAL_LAYER, BLENDED_LAYER, TOP_LAYER };

// Shadows fall on what lies between the ground and this height, from as far as this towards the sun.
constexpr float RECEIVER_HEIGHT = 6, CASTER_REACH = 25;
// The shadow map grows in steps of this many metres and moves in whole texels, or its edges would crawl.
constexpr float SHADOW_SIZE_STEP = 2, COARSEST_SHADOW_MAP = 1024;
/// How many calls back loose triangles may look for one that they can join.
constexpr int LOOKBACK = 24;

Layer LayerOf(const DrawList::Batch& what) {
  if (what.style.isOnTop) return TOP_LAYER;
  const Shader& shader = what.style.material->GetShader();
  return shader.IsOpaque() ? OPAQUE_LAYER : shader.surface == Surface::Decal ? DECAL_LAYER : BLENDED_LAYER;
}

/// How many renderers ahead of the one submitting their objects are fetched, and twice that their own memory.
constexpr std::size_t FETCH_AHEAD = 8;

std::vector<void (*)(DrawList&)>& Sources() {
  static std::vector<void (*)(DrawList&)> sources;
  return sources;
}

/// Bits that sort as the numbers do.
std::uint32_t SortableBits(int value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000u; }
std::uint32_t SortableBits(float value) {
  // Adding zero makes -0 the same as 0, as a comparison of the numbers takes them.
  const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
  return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
}

/// Loose triangles drawn as the style says, with sprites' material when it names none; nothing when there
/// are none or they are hidden.
std::optional<DrawList::Batch> LooseBatch(const TriangleStyle& style, std::size_t first, std::size_t count) {
  DrawList::Batch what{.style = style, .first = static_cast<int>(first), .count = static_cast<int>(count)};
  if (!what.style.material) what.style.material = &Material::ForSprites();
  if (count == 0 || what.style.material->GetShader().surface == Surface::Hidden) return std::nullopt;
  return what;
}

bool CanShareCall(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.mesh == b.mesh && a.submesh == b.submesh && a.style == b.style;
}

/// The box around all that may receive a shadow in the view, as the sun sees it.
Bounds ReceiversOf(const View& view, Quat intoSunSpace) {
  Bounds box;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    const Vec3 direction = view.rotation * Vec3((corner - view.lensShift) * view.halfExtent, 1);
    const bool isDownwards = direction.y < -0.01f;
    for (const float height : {0.0f, RECEIVER_HEIGHT}) {
      const float level = height == 0 ? view.shadowDistance : 0;
      const float distance = isDownwards ? (height - view.position.y) / direction.y : level;
      box.Include(intoSunSpace * (view.position + direction * Clamp(distance, 0, view.shadowDistance)));
    }
  }
  return box;
}

/// Writes the first three rows of a bone, its texels, and returns where the next one goes. The four columns
/// are taken in whole and turned, which puts each value where writing them one by one would put it; one by
/// one cost 0.027 M instructions more of a battle frame at 200 enemies (of 13.8 M).
Vec4* WriteRows(const Mat4& bone, Vec4* texel) {
  const auto column = [&bone](int at) {
    FloatLanes lanes;
    std::memcpy(&lanes, &bone[at], sizeof lanes);
    return lanes;
  };
  const FloatLanes c0 = column(0), c1 = column(1), c2 = column(2), c3 = column(3);
  // The x and y of the columns side by side, then their z.
  const FloatLanes low01 = __builtin_shufflevector(c0, c1, 0, 4, 1, 5);
  const FloatLanes low23 = __builtin_shufflevector(c2, c3, 0, 4, 1, 5);
  const FloatLanes high01 = __builtin_shufflevector(c0, c1, 2, 6, 3, 7);
  const FloatLanes high23 = __builtin_shufflevector(c2, c3, 2, 6, 3, 7);
  const auto write = [&texel](FloatLanes row) { std::memcpy(static_cast<void*>(texel++), &row, sizeof row); };
  write(__builtin_shufflevector(low01, low23, 0, 1, 4, 5));
  write(__builtin_shufflevector(low01, low23, 2, 3, 6, 7));
  write(__builtin_shufflevector(high01, high23, 0, 1, 4, 5));
  return texel;
}

}  // namespace

gl::Geometry WorldVertex::MakeGeometry() {
  using Type = gl::Attribute::Type;
  return {sizeof(WorldVertex),
          {{3, Type::Float, offsetof(WorldVertex, position)},
           {2, Type::Float, offsetof(WorldVertex, uv)},
           {4, Type::UnitByte, offsetof(WorldVertex, color)}}};
}

Footprint Footprint::Of(std::span<const WorldVertex> vertices, const Mat4& projection) {
  // A point's x, y and w are worked out side by side, each by the same operations in the same order as
  // `projection * Vec4(position, 1)` works it out, and so is the point on the screen, x / w and y / w. The
  // interface takes this for every quad it lays out: one coordinate at a time cost 0.06 M instructions more
  // of a battle frame at 200 enemies (of 14.1 M).
  using Lanes = FloatLanes;
  const auto rowsOf = [&](int column) {
    return Lanes{projection[column][0], projection[column][1], projection[column][3], 0};
  };
  const Lanes x = rowsOf(0), y = rowsOf(1), z = rowsOf(2), w = rowsOf(3);
  Lanes low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const WorldVertex& vertex : vertices) {
    const Vec3 position = vertex.position;
    const Lanes clip = (x * position.x + y * position.y) + (z * position.z + w);
    // Behind the eye a point has no place on the screen.
    if (!(clip[2] > 1e-4f)) return Everywhere();
    const Lanes point = clip / clip[2];
    if (!std::isfinite(point[0]) || !std::isfinite(point[1])) return Everywhere();
    // As glm::min and glm::max take them.
    low = point < low ? point : low;
    high = high < point ? point : high;
  }
  return {{low[0], low[1]}, {high[0], high[1]}};
}

int DrawList::StrideOf(const Mesh& mesh) { return 2 + 3 * static_cast<int>(mesh.Bones().size()); }

void DrawList::Build(const View& newView) {
  Begin(newView);
  // Renderers and their objects lie all over memory, and each is waited for in turn. Asking for those a few
  // places ahead meanwhile hides most of that wait: first for the renderer, then for its object and for what
  // the renderer says it reads. Those with nothing to submit are passed over unread, and count for no place.
  const std::vector<Renderer*>& all = Renderer::All();
  const std::vector<std::uint8_t>& idle = Renderer::Idle();
  const auto nextBusy = [&](std::size_t i) {
    while (i < all.size() && idle[i]) i++;
    return i;
  };
  std::size_t near = nextBusy(0), far = near;
  for (std::size_t place = 0; place < 2 * FETCH_AHEAD && far < all.size(); place++) {
    if (place < FETCH_AHEAD) near = nextBusy(near + 1);
    far = nextBusy(far + 1);
  }
  for (std::size_t i = nextBusy(0); i < all.size(); i = nextBusy(i + 1)) {
    if (far < all.size()) {
      Prefetch(all[far], 4);
      far = nextBusy(far + 1);
    }
    if (near < all.size()) {
      Prefetch(&all[near]->Object(), 4);
      all[near]->FetchAhead();
      near = nextBusy(near + 1);
    }
    const Renderer* renderer = all[i];
    if (!view.layers.Contains(renderer->Object().Layer())) continue;
    Guarded(renderer->Identity(), [&] { renderer->Submit(*this); });
  }
  for (const auto submit : Sources()) Guarded({}, [&] { submit(*this); });
  Finish();
}

void DrawList::AddSource(void (*submit)(DrawList& list)) { Sources().push_back(submit); }

void DrawList::Begin(const View& newView) {
  view = newView;
  frustum = Frustum(view.viewProjection);
  const Mat4& projection = view.viewProjection;
  for (const int row : {0, 1, 3}) {
    projectionRows[row == 3 ? 2 : row] = Vec3(projection[0][row], projection[1][row], projection[2][row]);
  }
  for (int axis = 0; axis < 2; axis++) {
    const Vec3 cross = Cross(projectionRows[axis], projectionRows[2]);
    projectionCross[axis] = Dot(cross, cross);
    projectionDots[axis] = Dot(projectionRows[axis], projectionRows[2]);
  }
  wSquared = Dot(projectionRows[2], projectionRows[2]);
  wLength = std::sqrt(wSquared);
  AimSun();
  items.clear();
  shadowItems.clear();
  stagedData.clear();
  posedCount = 0;
  stagedIndices.clear();
  looseVertices.clear();
}

void DrawList::AimSun() {
  const Quat intoSunSpace = Inverse(LookRotation(-view.lighting.towardsSun, FORWARD));
  Bounds box = ReceiversOf(view, intoSunSpace);
  box.min.z -= CASTER_REACH;
  box.max.z += RECEIVER_HEIGHT;

  const Vec3 size = (glm::floor(box.Size() / SHADOW_SIZE_STEP) + 1.0f) * SHADOW_SIZE_STEP;
  const Vec3 texel = size / COARSEST_SHADOW_MAP;
  Vec3 centre = glm::round(box.Centre() / texel) * texel;
  // While all that the view needs lies in what the sun saw last, at the same scale, it keeps looking there,
  // so that shadows kept from earlier frames stay good while the view pans a little.
  const Vec3 half = size * 0.5f;
  if (size == sunSize && intoSunSpace == sunRotation &&
      glm::all(glm::lessThanEqual(sunCentre - half, box.min)) &&
      glm::all(glm::greaterThanEqual(sunCentre + half, box.max))) {
    centre = sunCentre;
  }
  sunCentre = centre, sunSize = size, sunRotation = intoSunSpace;
  sunViewProjection =
      ComposeMatrix(-centre * 2.0f / size, NO_ROTATION, 2.0f / size) * ComposeMatrix(ZERO, intoSunSpace, ONE);
  sunFrustum = Frustum(sunViewProjection);
  shadowSpan = std::max(size.x, size.y);
}

DrawList::Sight DrawList::SightOf(Vec3 centre, float radius, bool castsShadows) const {
  if (!castsShadows || !view.lighting.hasShadows) return {IsVisible(centre, radius), false};
  const Vec3 sun = view.lighting.towardsSun;
  const Vec3 onGround = centre - sun * (centre.y / sun.y);
  const bool isSeen = IsVisible(centre, radius);
  return {isSeen, (isSeen || IsVisible(onGround, radius / sun.y)) && sunFrustum.Touches(centre, radius)};
}

void DrawList::AddMeshes(const Mesh& mesh, const Material& material, std::span<const MeshInstance> instances,
                         SortKey key) {
  if (instances.empty() || material.GetShader().surface == Surface::Hidden) return;
  const int first = static_cast<int>(stagedData.size());
  for (const MeshInstance& instance : instances) {
    StageInstance(instance.tint, CLEAR);
    StageBone(instance.transform);
    for (const Mat4& rest : std::span(mesh.RestMatrices()).subspan(1)) StageBone(instance.transform * rest);
  }
  for (int submesh = 0; submesh < mesh.SubmeshCount(); submesh++) {
    const Batch what{&mesh, submesh, {.material = &material}, first, static_cast<int>(instances.size())};
    items.push_back(MakeItem(what, key));
  }
}

void DrawList::AddPosedMesh(const PosedMesh& posed) {
  const Shader& shader = posed.material->GetShader();
  const bool isFadedOut = !shader.IsOpaque() && posed.tint.a * posed.material->MainColor().a <= 0;
  const bool isCasting = posed.sight.isCasting && shader.castsShadows;
  if (shader.surface == Surface::Hidden || isFadedOut || !(posed.sight.isSeen || isCasting)) return;

  const std::size_t first = stagedData.size();
  const Batch what{posed.mesh, posed.submesh, {.material = posed.material}, static_cast<int>(first), 1};
  // The texels are written in place: one resize, and no check of room for each row.
  stagedData.resize(first + 2 + 3 * posed.bones.size());
  Vec4* texel = stagedData.data() + first;
  *texel++ = Vec4(posed.tint.r, posed.tint.g, posed.tint.b, posed.tint.a);
  *texel++ = Vec4(posed.rim.r, posed.rim.g, posed.rim.b, posed.rim.a);
  for (const Mat4& bone : posed.bones) texel = WriteRows(bone, texel);
  std::vector<Item>& list = posed.sight.isSeen ? items : shadowItems;
  Item& item = list.emplace_back(MakeItem(what, posed.key));
  item.posed = posedCount++;
  if (posed.sight.isSeen && isCasting) shadowItems.push_back(item);
}

void DrawList::AddTriangles(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices,
                            const TriangleStyle& style, SortKey key) {
  const std::optional<Batch> what = LooseBatch(style, stagedIndices.size(), indices.size());
  if (!what) return;

  StageIndices(AddLooseVertices(vertices), indices);
  ListLoose(*what, key, nullptr, vertices);
}

std::uint32_t DrawList::AddLooseVertices(std::span<const WorldVertex> vertices) {
  const auto firstVertex = static_cast<std::uint32_t>(looseVertices.size());
  looseVertices.insert(looseVertices.end(), vertices.begin(), vertices.end());
  return firstVertex;
}

void DrawList::AddLooseTriangles(std::uint32_t firstVertex, std::span<const std::uint32_t> indices,
                                 const TriangleStyle& style, SortKey key, const Footprint& covered) {
  const std::optional<Batch> what = LooseBatch(style, stagedIndices.size(), indices.size());
  if (!what) return;

  StageIndices(firstVertex, indices);
  ListLoose(*what, key, &covered, {});
}

void DrawList::StageIndices(std::uint32_t firstVertex, std::span<const std::uint32_t> indices) {
  const std::size_t first = stagedIndices.size();
  stagedIndices.resize(first + indices.size());
  std::uint32_t* staged = stagedIndices.data() + first;
  for (const std::uint32_t index : indices) *staged++ = firstVertex + index;
}

DrawList::Writing DrawList::BeginTriangles() {
  return {&looseVertices, &stagedIndices, static_cast<std::uint32_t>(looseVertices.size()),
          stagedIndices.size()};
}

void DrawList::EndTriangles(const Writing& writing, const TriangleStyle& style, SortKey key,
                            const Footprint* covered) {
  const std::optional<Batch> what =
      LooseBatch(style, writing.firstIndex, stagedIndices.size() - writing.firstIndex);
  if (!what) {
    looseVertices.resize(writing.firstVertex);
    stagedIndices.resize(writing.firstIndex);
    return;
  }
  ListLoose(*what, key, covered, std::span(looseVertices).subspan(writing.firstVertex));
}

Footprint DrawList::FootprintOf(Vec3 centre, float radius) const {
  // With the ball's points c + o, |o| <= r, and a row a of x or y and b of w, x / w takes the value t where
  // (a - t b) . o = t w - x, which some o can meet while |t w - x| <= r |a - t b|. That holds between the two
  // roots of (w^2 - r^2 |b|^2) t^2 - 2 (w x - r^2 a.b) t + x^2 - r^2 |a|^2 = 0, worked out so that nothing
  // large cancels for a small ball, and widened a little for rounding.
  const Vec4 clip = view.viewProjection * Vec4(centre, 1);
  const Vec3& w = projectionRows[2];
  const float r2 = radius * radius;
  if (!(clip.w - radius * wLength > 1e-4f)) return Footprint::Everywhere();
  const float a = clip.w * clip.w - r2 * wSquared;
  Footprint footprint;
  for (int axis = 0; axis < 2; axis++) {
    const Vec3& row = projectionRows[axis];
    const float b = clip.w * clip[axis] - r2 * projectionDots[axis];
    const Vec3 apart = clip.w * row - clip[axis] * w;
    const float spread = radius * std::sqrt(std::max(0.0f, Dot(apart, apart) - r2 * projectionCross[axis]));
    const float low = (b - spread) / a, high = (b + spread) / a;
    const float slack = (high - low) * 1e-3f + 1e-6f;
    footprint.min[axis] = low - slack;
    footprint.max[axis] = high + slack;
  }
  if (!std::isfinite(footprint.min.x + footprint.min.y + footprint.max.x + footprint.max.y))
    return Footprint::Everywhere();
  return footprint;
}

void DrawList::ListLoose(Batch what, SortKey key, const Footprint* covered,
                         std::span<const WorldVertex> vertices) {
  Item& item = items.emplace_back(MakeItem(what, key));
  // Only depth decides between what is opaque or writes depth, so their order is free already.
  const Shader& shader = what.style.material->GetShader();
  if (!shader.IsOpaque() && shader.surface != Surface::Glass) {
    item.mayGoEarlier = true;
    item.footprint = covered ? *covered : Footprint::Of(vertices, view.viewProjection);
  }
}

DrawList::Item DrawList::MakeItem(const Batch& what, SortKey key) const {
  Item item{what, LayerOf(what), key.order};
  if (item.layer == OPAQUE_LAYER) {
    item.materialSerial = what.style.material->Identity().serial;
    item.meshSerial = what.mesh ? what.mesh->Identity().serial : 0;
  } else if (IsFinite(key.point)) {
    item.nearness = -Dot(key.point - view.position, view.rotation * FORWARD);
  }
  return item;
}

void DrawList::StageInstance(Color tint, Color rim) {
  for (const Color color : {tint, rim}) stagedData.emplace_back(color.r, color.g, color.b, color.a);
}

void DrawList::StageBone(const Mat4& bone) {
  const std::size_t at = stagedData.size();
  stagedData.resize(at + 3);
  WriteRows(bone, stagedData.data() + at);
}

void DrawList::Finish() {
  instanceData.clear();
  looseIndices.clear();
  placedTexels.assign(posedCount, -1);
  // The view first: casters that it shows in the same turn need no texels of their own in the shadow pass.
  Merge(items, batches);
  Merge(shadowItems, shadowBatches);
}

inline DrawList::Turn DrawList::TurnOf(const Item& item, std::size_t place) {
  // Far to near among what is transparent; like meshes together among the rest; else in the order given.
  Turn turn{std::uint64_t{static_cast<std::uint32_t>(item.layer)} << 32 | SortableBits(item.order), 0, place};
  if (item.layer == OPAQUE_LAYER) {
    turn.middle = std::uint64_t{item.materialSerial} << 32 | item.meshSerial;
    turn.low |= std::uint64_t{static_cast<std::uint32_t>(item.what.submesh)} << 32;
  } else {
    turn.middle = std::uint64_t{SortableBits(item.nearness)} << 32;
  }
  return turn;
}

void DrawList::SortItems(const std::vector<Item>& from) {
  // What is opaque comes first, in a handful of groups whose turns differ only by the items' places in the
  // list, in which they are met already: they are counted into their groups, and only the rest are sorted
  // one by one.
  turns.clear();
  groups.clear();
  groupSlots.fill(0);
  groupOf.resize(from.size());
  bool isGrouped = true;
  for (std::size_t i = 0; i < from.size() && isGrouped; i++) {
    const Item& item = from[i];
    if (item.layer != OPAQUE_LAYER) {
      turns.push_back(TurnOf(item, i));
      groupOf[i] = UNGROUPED;
      continue;
    }
    const Turn key = TurnOf(item, 0);
    std::size_t slot = ((key.middle ^ key.high << 24 ^ key.low) * 0x9E37'79B9'7F4A'7C15u) >>
                       (64 - std::countr_zero(GROUP_SLOTS));
    while (groupSlots[slot] != 0 && groups[groupSlots[slot] - 1].key != key)
      slot = (slot + 1) & (GROUP_SLOTS - 1);
    if (groupSlots[slot] == 0) {
      isGrouped = groups.size() < GROUP_SLOTS / 2;
      groups.push_back({key, 0});
      groupSlots[slot] = static_cast<std::uint16_t>(groups.size());
    }
    groupOf[i] = groupSlots[slot] - 1;
    groups[groupOf[i]].count++;
  }
  sorted.resize(from.size());
  std::size_t next = 0;
  if (isGrouped) {
    groupOrder.resize(groups.size());
    for (std::size_t group = 0; group < groups.size(); group++) groupOrder[group] = group;
    std::sort(groupOrder.begin(), groupOrder.end(),
              [&](std::size_t a, std::size_t b) { return groups[a].key < groups[b].key; });
    for (const std::size_t group : groupOrder) next += std::exchange(groups[group].count, next);
    for (std::size_t i = 0; i < from.size(); i++) {
      if (groupOf[i] != UNGROUPED) sorted[groups[groupOf[i]].count++] = &from[i];
    }
  } else {
    // So many kinds of what is opaque that all are sorted one by one.
    turns.clear();
    for (std::size_t i = 0; i < from.size(); i++) turns.push_back(TurnOf(from[i], i));
  }
  std::sort(turns.begin(), turns.end());
  for (const Turn& turn : turns) sorted[next++] = &from[turn.low & 0xFFFF'FFFF];
}

void DrawList::Merge(const std::vector<Item>& from, std::vector<Batch>& into) {
  SortItems(from);

  // Each item joins the last call if it can, or an earlier one that nothing in between overlaps.
  into.clear();
  gathered.clear();
  nextInBatch.assign(from.size(), -1);
  for (int i = 0; i < std::ssize(sorted); i++) {
    const Item& item = *sorted[i];
    int batch = !into.empty() && CanShareCall(into.back(), item.what) ? static_cast<int>(into.size()) - 1
                                                                      : EarlierBatchFor(item, into);
    if (batch < 0) {
      batch = static_cast<int>(into.size());
      into.push_back(item.what);
      into.back().count = 0;
      gathered.push_back({{}, i, i});
    } else {
      nextInBatch[gathered[batch].lastItem] = i;
      gathered[batch].lastItem = i;
    }
    into[batch].count += item.what.count;
    gathered[batch].footprint.Include(item.footprint);
  }

  for (std::size_t batch = 0; batch < into.size(); batch++) {
    Batch& merged = into[batch];
    if (const std::optional<int> placed = merged.mesh ? PlacedTexelsOf(gathered[batch]) : std::nullopt) {
      merged.first = *placed;
      continue;
    }
    merged.first = static_cast<int>(merged.mesh ? instanceData.size() : looseIndices.size());
    for (int i = gathered[batch].firstItem; i >= 0; i = nextInBatch[i]) {
      const Batch& what = sorted[i]->what;
      if (what.mesh) {
        if (sorted[i]->posed >= 0) placedTexels[sorted[i]->posed] = static_cast<int>(instanceData.size());
        const auto texels =
            std::span(stagedData).subspan(what.first, std::size_t{1} * what.count * StrideOf(*what.mesh));
        instanceData.insert(instanceData.end(), texels.begin(), texels.end());
      } else {
        const auto indices = std::span(stagedIndices).subspan(what.first, what.count);
        looseIndices.insert(looseIndices.end(), indices.begin(), indices.end());
      }
    }
  }
}

std::optional<int> DrawList::PlacedTexelsOf(const Gathered& batch) const {
  const Item& first = *sorted[batch.firstItem];
  if (first.posed < 0 || placedTexels[first.posed] < 0) return std::nullopt;
  int next = placedTexels[first.posed];
  for (int i = batch.firstItem; i >= 0; i = nextInBatch[i]) {
    const Item& item = *sorted[i];
    if (item.posed < 0 || placedTexels[item.posed] != next) return std::nullopt;
    next += item.what.count * StrideOf(*item.what.mesh);
  }
  return placedTexels[first.posed];
}

int DrawList::EarlierBatchFor(const Item& item, const std::vector<Batch>& into) const {
  if (!item.mayGoEarlier) return -1;
  const auto overlaps = [&](std::size_t batch) {
    if (!gathered[batch].footprint.Overlaps(item.footprint)) return false;
    for (int i = gathered[batch].firstItem; i >= 0; i = nextInBatch[i]) {
      if (sorted[i]->footprint.Overlaps(item.footprint)) return true;
    }
    return false;
  };
  const std::size_t last = into.size();
  for (std::size_t batch = last; batch-- > 0 && batch + LOOKBACK >= last;) {
    if (CanShareCall(into[batch], item.what)) return static_cast<int>(batch);
    if (overlaps(batch)) return -1;
  }
  return -1;
}

gl::DrawStats DrawList::Stats() const {
  gl::DrawStats stats;
  for (const std::vector<Batch>* pass : {&shadowBatches, &batches}) {
    for (const Batch& batch : *pass) {
      const int calls = batch.style.material->GetShader().surface == Surface::Glass ? 2 : 1;
      const int indices =
          batch.count *
          (batch.mesh ? batch.mesh->RangeOf(batch.submesh, pass == &shadowBatches).indexCount : 1);
      if (indices > 0) stats.drawCalls += calls;
      stats.triangles += calls * indices / 3;
    }
  }
  return stats;
}

}  // namespace engine
