#include "engine/particles/Trail.h"

#include "engine/core/Global.h"
#include "engine/particles/ParticleMesh.h"
#include "engine/scene/Application.h"
#include "engine/scene/RunningList.h"

namespace engine {

STEELHOLD_REGISTER(Trail)

namespace {

Global<RunningList<Trail>> runningTrails;

const FrameTask ADVANCE_TRAILS(
    Phase::Particles, [] { runningTrails->AdvanceAll(); }, 1);

}  // namespace

void Trail::Clear() {
  points.clear();
  isJoined = false;
}

void Trail::WhenEnabled() {
  Renderer::WhenEnabled();
  runningTrails->Add(*this);
}

void Trail::WhenDisabled() {
  Renderer::WhenDisabled();
  Clear();
}

void Trail::Validate(Validator& validator) const {
  validator.Require(time > 0, "a trail's time must be above 0");
}

void Trail::Advance(float seconds) {
  for (Point& point : points) point.age += seconds;
  // A spent point stays until the next is spent too, so that the ribbon ends by fading and not by a jump.
  while (!points.empty() && points[points.size() > 1 ? 1 : 0].age >= time) points.erase(points.begin());
  isJoined = isJoined && emitting && !points.empty();
  if (emitting) Extend(Object().DrawnPosition());
}

// The last point rides with the object, and is left behind once it is far enough from the one before.
void Trail::Extend(Vec3 position) {
  if (!std::exchange(isJoined, true)) {
    points.push_back({position, 0, true});
  } else if (points.size() > 1 &&
             Distance(points[points.size() - 2].position, points.back().position) < spacing) {
    points.pop_back();
  } else if (jitter > 0) {
    points.back().position += CosmeticRandom().InUnitSphere() * jitter;
  }
  points.push_back({position});
}

void Trail::Submit(DrawList& list) const {
  if (points.size() < 2) return;
  ParticleMesh& mesh = ParticleMesh::Scratch();
  mesh.BeginIn(list);
  for (std::size_t i = 0; i < points.size(); i++) {
    const Point& point = points[i];
    const bool isFirst = i == 0 || point.isStart;
    const bool isLast = i + 1 == points.size() || points[i + 1].isStart;
    const Vec3 along = points[isLast ? i : i + 1].position - points[isFirst ? i : i - 1].position;
    const Vec3 normal = flat ? UP : list.GetView().position - point.position;
    const float spent = Clamp01(point.age / time);
    const Vec3 side = Normalized(Cross(along, normal)) * (Lerp(width, endWidth, spent) / 2);
    const gl::ColorBytes bytes = gl::ToBytes(colour.WithAlpha(colour.a * alpha * (1 - spent)));
    WrittenVector<WorldVertex>& vertices = mesh.Vertices();
    const auto at = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{point.position - side, {}, bytes}, {point.position + side, {}, bytes}});
    if (!isFirst) mesh.Indices().insert(mesh.Indices().end(), {at - 2, at - 1, at, at - 1, at + 1, at});
  }
  // A ground track lies under the effects; a streak sorts among them.
  mesh.SubmitTo(list, false, {points.back().position, flat ? sortingOrder - 2 : sortingOrder});
}

}  // namespace engine
