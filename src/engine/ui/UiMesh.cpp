/*
 * Gathers the polygons of the interface in drawing order, cuts them to the masks in force, and
 * groups their triangles into batches by texture and blending. Add and AddGrid set the current
 * style and tint, which the later steps read, and send polygons through the masks one by one until
 * Append stores them. RunFor then picks the run that takes the indices, and Packed joins the runs
 * into one index list when asked. Clear has to come first in a new picture, as its projection is
 * what footprints are measured with.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// How many batches back a polygon may look for one that it can join.
constexpr std::size_t LOOKBACK = 24;

using Corner = UiMesh::Corner;

// Positive on the inner side of the plane and 0 on it. MovedIn lowers the result by `distance`, so
// a plane moved in by 8 is met only by corners at least 8 deep.
float DistanceTo(const Vec4& plane, const Corner& corner) {
  return glm::dot(plane, Vec4(corner.position, 1));
}
Vec4 MovedIn(Vec4 plane, float distance) { return plane - Vec4(0, 0, 0, distance); }

bool IsAllInside(std::span<const Corner> polygon, const Vec4& plane) {
  return std::ranges::all_of(polygon, [&](const Corner& corner) { return DistanceTo(plane, corner) >= 0; });
}

/// Its room is left unfilled, and only the corners in use are copied.
class Polygon {
 public:
  explicit Polygon(std::span<const Corner> from = {}) {
    for (const Corner& corner : from) Add(corner);
  }
  Polygon(const Polygon& other) : count(other.count) { std::copy_n(other.corners, count, corners); }
  Polygon& operator=(const Polygon& other) {
    count = other.count;
    std::copy_n(other.corners, count, corners);
    return *this;
  }

  std::span<Corner> Corners() { return {corners, count}; }

  // Cuts a convex polygon by walking its edges: corners on the inner side stay, and an edge that
  // changes sides adds the point where it crosses. For distances 3 and -1 that is t = 3 / 4. The
  // signs differ there, so the divisor is not 0. The result is built apart because each step still
  // reads the old corners.
  void CutTo(const Vec4& plane) {
    if (IsAllInside(Corners(), plane)) return;
    Polygon kept;
    for (std::size_t i = 0; i < count; i++) {
      const Corner &from = corners[i], &to = corners[(i + 1) % count];
      const float start = DistanceTo(plane, from), end = DistanceTo(plane, to);
      if (start >= 0) kept.Add(from);
      if ((start >= 0) != (end >= 0)) {
        const float t = start / (start - end);
        kept.Add(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.alpha, to.alpha, t)});
      }
    }
    *this = kept;
  }

 private:
  static constexpr std::size_t ROOM = 40;

  void Add(const Corner& corner) {
    // A cut adds at most one corner to a convex polygon, so a quad has room for 36 cuts. Corners
    // beyond the room are dropped.
    if (count < ROOM) corners[count++] = corner;
  }

  // Members of a union are not constructed, so a new Polygon costs nothing for its 40 corners.
  // Only those below `count` may be read.
  union {
    Corner corners[ROOM];
  };
  std::size_t count = 0;
};

}  // namespace

void UiMesh::Clear(const Mat4& newProjection) {
  projection = newProjection;
  vertices.clear();
  // The runs themselves stay, so that RunFor can reuse the memory of their lists.
  runCount = 0;
  covered = {};
  packing.isCurrent = false;
  KeepMasks(0);
}

void UiMesh::PushMask(std::span<const Vec4> planes, float softness, bool isInverted) {
  // All masks share one list of planes, so the start is noted before the new planes are added.
  masks.push_back({maskPlanes.size(), planes.size(), softness, isInverted});
  maskPlanes.insert(maskPlanes.end(), planes.begin(), planes.end());
}

void UiMesh::KeepMasks(int count) {
  if (count >= MaskCount()) return;
  // Masks are a stack: the planes end where the first dropped mask began, which must be read
  // before that mask goes.
  maskPlanes.resize(masks[count].firstPlane);
  masks.resize(count);
}

std::span<const Vec4> UiMesh::PlanesOf(const MaskShape& mask) const {
  return std::span(maskPlanes).subspan(mask.firstPlane, mask.planeCount);
}

void UiMesh::Add(std::span<const Corner> polygon, Color color, const gl::Texture* texture, bool isAdditive) {
  style = {texture, isAdditive};
  tint = color;
  AddMasked(polygon, 0);
}

void UiMesh::AddMasked(std::span<const Corner> polygon, std::size_t maskIndex) {
  if (polygon.size() < 3) return;
  // Past the last mask, what is left of the polygon is drawn.
  if (maskIndex == masks.size()) return Append(polygon);

  const MaskShape& mask = masks[maskIndex];
  const auto planes = PlanesOf(mask);
  const bool isInside = std::ranges::all_of(
      planes, [&](Vec4 plane) { return IsAllInside(polygon, MovedIn(plane, mask.softness)); });
  // A polygon wholly inside the solid part, or wholly beyond one plane, needs no cutting. It goes
  // on whole if the mask shows that side, and is dropped otherwise.
  if (isInside || std::ranges::any_of(planes, [&](Vec4 plane) { return IsAllInside(polygon, -plane); })) {
    if (isInside != mask.isInverted) AddMasked(polygon, maskIndex + 1);
    return;
  }

  if (!mask.isInverted) {
    Polygon core(polygon);
    // The core lies deeper than the softness from every edge and keeps its alpha. The fading rim
    // is added below, edge by edge.
    for (const Vec4& plane : planes) core.CutTo(MovedIn(plane, mask.softness));
    AddMasked(core.Corners(), maskIndex + 1);
  }
  if (mask.isInverted || mask.softness > 0) {
    for (const Vec4& edge : planes) AddAcrossEdge(polygon, maskIndex, edge);
  }
}

// Within the part that is nearer to one edge than to any other, the fade is linear and vertices can carry it.
void UiMesh::AddAcrossEdge(std::span<const Corner> polygon, std::size_t maskIndex, const Vec4& edge) {
  const MaskShape& mask = masks[maskIndex];
  Polygon band(polygon);
  // Keeps what is at most `softness` deep. The cuts by `other - edge` then leave the points for
  // which this edge is the nearest, so the bands of two edges meet without overlapping, and
  // nothing translucent is drawn twice.
  band.CutTo(-MovedIn(edge, mask.softness));
  for (const Vec4& other : PlanesOf(mask)) band.CutTo(other - edge);

  if (mask.isInverted) {
    // Copied before the band is cut to the inner side, as this part lies beyond the edge and keeps
    // full alpha.
    Polygon outside(band.Corners());
    outside.CutTo(-edge);
    AddMasked(outside.Corners(), maskIndex + 1);
  }
  if (mask.softness > 0) {
    band.CutTo(edge);
    for (Corner& corner : band.Corners()) {
      // With softness 8, a corner 2 deep gets 0.25 of its alpha, or 0.75 under an inverted mask.
      const float depth = Clamp01(DistanceTo(edge, corner) / mask.softness);
      corner.alpha *= mask.isInverted ? 1 - depth : depth;
    }
    AddMasked(band.Corners(), maskIndex + 1);
  }
}

void UiMesh::AddGrid(std::span<const Corner> corners, int across, Color color, const gl::Texture* texture,
                     bool isAdditive) {
  style = {texture, isAdditive};
  tint = color;
  const auto stride = static_cast<std::uint32_t>(across) + 1;
  // Corners come row by row, and there must be at least one full row. With 3 across, 12 corners
  // make 3 rows of 4: starts run from 0 to 7, and 3 and 7 are skipped as row ends, which leaves 6
  // quads.
  const auto cells = static_cast<std::uint32_t>(corners.size() / stride - 1) * stride;
  const auto cornersOf = [stride](std::uint32_t start) {
    return std::array{start, start + 1, start + stride + 1, start + stride};
  };
  // A mask may cut each quad apart.
  if (!masks.empty()) {
    for (std::uint32_t start = 0; start < cells; start++) {
      if (start % stride == stride - 1) continue;
      std::array<Corner, 4> quad;
      for (std::size_t i = 0; i < quad.size(); i++) quad[i] = corners[cornersOf(start)[i]];
      AddMasked(quad, 0);
    }
    return;
  }
  // Without masks the corners are stored once and shared by neighbouring quads.
  const std::uint32_t first = AppendCorners(corners);
  for (std::uint32_t start = 0; start < cells; start++) {
    if (start % stride == stride - 1) continue;
    std::array<std::uint32_t, 4> quad = cornersOf(start);
    for (std::uint32_t& corner : quad) corner += first;
    AppendQuad(quad);
  }
}

void UiMesh::Append(std::span<const Corner> polygon) {
  const std::uint32_t first = AppendCorners(polygon);
  const Footprint footprint = Footprint::Of(std::span(vertices).subspan(first), projection);
  Run& run = RunFor(footprint);
  const std::size_t firstIndex = run.indices.size();
  // A fan from the first corner, which needs a convex polygon: n corners make n - 2 triangles.
  // AddMasked has already turned away fewer than 3.
  run.indices.resize(firstIndex + 3 * (polygon.size() - 2));
  std::uint32_t* index = run.indices.data() + firstIndex;
  for (std::uint32_t i = 2; i < polygon.size(); i++) {
    *index++ = first;
    *index++ = first + i - 1;
    *index++ = first + i;
  }
  Note(run, footprint);
}

void UiMesh::AppendQuad(const std::array<std::uint32_t, 4>& quad) {
  const std::array<WorldVertex, 4> corners{vertices[quad[0]], vertices[quad[1]], vertices[quad[2]],
                                           vertices[quad[3]]};
  const Footprint footprint = Footprint::Of(corners, projection);
  Run& run = RunFor(footprint);
  run.indices.insert(run.indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
  Note(run, footprint);
}

std::uint32_t UiMesh::AppendCorners(std::span<const Corner> corners) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.resize(first + corners.size());
  WorldVertex* vertex = vertices.data() + first;
  // Corners of one alpha, as most are, share the bytes of their colour.
  float lastAlpha = NAN;
  gl::ColorBytes color{};
  for (const Corner& corner : corners) {
    // NAN equals nothing, so the first corner makes its colour too.
    if (!(corner.alpha == lastAlpha)) {
      lastAlpha = corner.alpha;
      color = gl::ToBytes(tint.WithAlpha(tint.a * corner.alpha));
    }
    *vertex++ = {corner.position, corner.uv, color};
  }
  return first;
}

void UiMesh::Note(Run& run, const Footprint& footprint) {
  run.footprint.Include(footprint);
  run.pieces.push_back(footprint);
  covered.Include(footprint);
  packing.isCurrent = false;
}

UiMesh::Run& UiMesh::RunFor(const Footprint& footprint) {
  const auto isLike = [&](const Run& run) {
    return run.style.texture == style.texture && run.style.isAdditive == style.isAdditive;
  };
  const auto covers = [&](const Run& run) {
    return run.footprint.Overlaps(footprint) &&
           std::ranges::any_of(run.pieces, [&](const Footprint& piece) { return piece.Overlaps(footprint); });
  };
  // Looks back from the newest run for one of the same style. It stops at a run that overlaps the
  // new piece, since joining anything older would draw the piece beneath it. A run of the same
  // style may overlap, because the piece is added after its contents.
  for (std::size_t i = runCount; i-- > 0 && i + LOOKBACK >= runCount;) {
    if (isLike(runs[i])) return runs[i];
    if (covers(runs[i])) break;
  }
  // A new run may move the others in memory, so a reference from an earlier call must not be kept.
  if (runCount == runs.size()) runs.emplace_back();
  Run& run = runs[runCount++];
  run.style = style;
  run.footprint = {};
  run.indices.clear();
  run.pieces.clear();
  return run;
}

const UiMesh::Packing& UiMesh::Packed() const {
  // Rebuilt only after a change, and the next rebuild overwrites what an earlier caller was given.
  if (packing.isCurrent) return packing;
  packing.indices.clear();
  packing.batches.clear();
  for (const Run& run : std::span(runs).first(runCount)) {
    Batch& batch = packing.batches.emplace_back(run.style);
    batch.firstIndex = static_cast<int>(packing.indices.size());
    batch.indexCount = static_cast<int>(run.indices.size());
    packing.indices.insert(packing.indices.end(), run.indices.begin(), run.indices.end());
  }
  packing.isCurrent = true;
  return packing;
}

}  // namespace engine
