#include "engine/particles/ParticleMesh.h"

#include "engine/core/Global.h"

namespace engine {

namespace {

/// Each core is this much of the size of what it lies in.
constexpr float CORE_SHARE = 0.66f;

/// The triangles of one look, within a square from -1 to 1.
struct Outline {
  struct Corner {
    Vec2 position;
    float shade = 1, alpha = 1;
  };

  /// Triangles from a centre to each side of a closed rim.
  void AddFan(Corner centre, const std::vector<Corner>& rim) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    const auto count = static_cast<std::uint32_t>(rim.size());
    corners.push_back(centre);
    corners.insert(corners.end(), rim.begin(), rim.end());
    for (std::uint32_t i = 0; i < count; i++) {
      indices.insert(indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
  }

  /// A band between two lines of as many corners.
  void AddBand(const std::vector<Corner>& left, const std::vector<Corner>& right) {
    for (std::size_t i = 0; i < left.size(); i++) {
      const auto at = static_cast<std::uint32_t>(corners.size());
      corners.insert(corners.end(), {left[i], right[i]});
      if (i > 0) indices.insert(indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
    }
  }

  std::vector<Corner> corners;
  std::vector<std::uint32_t> indices;
  /// How far its farthest corner lies from the centre.
  float reach = 0;
};

using Corners = std::vector<Outline::Corner>;

Vec2 OnCircle(float turns) { return {std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)}; }

/// Its corners take the radii in turn, which makes a star of two.
Corners Circle(int sides, const std::vector<float>& radii, float alpha = 1) {
  Corners rim;
  for (int i = 0; i < sides; i++) {
    rim.push_back(
        {OnCircle(static_cast<float>(i) / static_cast<float>(sides)) * radii[i % radii.size()], 1, alpha});
  }
  return rim;
}

Corners Closed(Corners line) {
  line.push_back(line.front());
  return line;
}

Corners Through(std::initializer_list<Vec2> points) {
  Corners line;
  for (const Vec2& point : points) line.push_back({point});
  return line;
}

/// A ball lit from the upper left, as the sun lights the world.
void AddPuff(Outline& outline) {
  Corners rim = Circle(11, {1});
  for (auto& corner : rim) corner.shade = 0.94f + 0.12f * glm::dot(corner.position, Vec2(-0.5f, 0.85f));
  outline.AddFan({{-0.2f, 0.3f}, 1.08f}, rim);
}

void AddRays(Outline& outline) {
  constexpr int RAYS = 10;
  for (int i = 0; i < RAYS; i++) {
    const auto at = static_cast<std::uint32_t>(outline.corners.size());
    const auto ray = static_cast<float>(i);
    outline.corners.insert(outline.corners.end(),
                           {{}, {OnCircle(ray / RAYS), 1, 0}, {OnCircle((ray + 0.5f) / RAYS), 1, 0}});
    outline.indices.insert(outline.indices.end(), {at, at + 1, at + 2});
  }
}

Outline MakeOutline(ParticleLook look) {
  Outline outline;
  switch (look) {
    case ParticleLook::Puff:
      AddPuff(outline);
      break;
    case ParticleLook::Disc:
      outline.AddFan({}, Circle(20, {1}));
      break;
    case ParticleLook::Glow:
      outline.AddFan({}, Circle(12, {1}, 0));
      break;
    case ParticleLook::Ring:
      outline.AddBand(Closed(Circle(28, {0.78f}, 0)), Closed(Circle(28, {1})));
      break;
    case ParticleLook::Star:
      outline.AddFan({}, Circle(10, {1, 0.42f, 0.85f, 0.42f, 0.95f, 0.4f}));
      break;
    case ParticleLook::Blast:
      outline.AddFan({}, Circle(16, {1, 0.36f, 0.72f, 0.4f, 0.9f, 0.34f}));
      break;
    case ParticleLook::Flame:
      outline.AddFan({{0, -0.2f}}, Through({{0.08f, 1.2f},
                                            {0.42f, 0.5f},
                                            {0.8f, -0.1f},
                                            {0.7f, -0.55f},
                                            {0.28f, -0.82f},
                                            {-0.28f, -0.82f},
                                            {-0.7f, -0.55f},
                                            {-0.8f, -0.1f},
                                            {-0.36f, 0.45f}}));
      break;
    case ParticleLook::Sparkle:
      outline.AddFan({}, Circle(8, {1, 0.26f}));
      break;
    case ParticleLook::Shard:
      outline.AddFan({{}, 1.1f}, {{{0, 1}}, {{0.7f, 0.1f}, 0.75f}, {{0.1f, -0.9f}, 0.7f}, {{-0.6f, -0.1f}}});
      break;
    case ParticleLook::Confetti:
      outline.AddBand(Through({{-1, -0.6f}, {-1, 0.6f}}), Through({{1, -0.6f}, {1, 0.6f}}));
      break;
    case ParticleLook::Cross:
      outline.AddFan({}, Through({{-0.33f, 1},
                                  {0.33f, 1},
                                  {0.33f, 0.33f},
                                  {1, 0.33f},
                                  {1, -0.33f},
                                  {0.33f, -0.33f},
                                  {0.33f, -1},
                                  {-0.33f, -1},
                                  {-0.33f, -0.33f},
                                  {-1, -0.33f},
                                  {-1, 0.33f},
                                  {-0.33f, 0.33f}}));
      break;
    case ParticleLook::Chevron:
      outline.AddBand(Through({{-1, 0}, {0, 0.9f}, {1, 0}}), Through({{-1, -0.8f}, {0, 0.1f}, {1, -0.8f}}));
      break;
    case ParticleLook::Dart:
      outline.AddFan({{0, 0.6f}}, {{{0, 1}}, {{1, 0.7f}}, {{0, -1}, 1, 0.5f}, {{-1, 0.7f}}});
      break;
    case ParticleLook::Bolt:
      outline.AddBand(Through({{0, -1}, {-0.42f, -0.35f}, {0.06f, -0.1f}, {-0.36f, 0.45f}, {0.1f, 1}}),
                      Through({{0, -1}, {-0.2f, -0.46f}, {0.4f, -0.18f}, {-0.14f, 0.42f}, {0.1f, 1}}));
      break;
    case ParticleLook::Rays:
      AddRays(outline);
      break;
  }
  return outline;
}

const Outline& OutlineOf(ParticleLook look) {
  static const std::vector<Outline> OUTLINES = [] {
    std::vector<Outline> outlines;
    for (const ParticleLook each : ValuesOf<ParticleLook>()) {
      Outline& outline = outlines.emplace_back(MakeOutline(each));
      for (const Outline::Corner& corner : outline.corners)
        outline.reach = std::max(outline.reach, Length(corner.position));
    }
    return outlines;
  }();
  return OUTLINES[static_cast<std::size_t>(look)];
}

float Progress(const Particle& particle) { return particle.age / particle.life; }

}  // namespace

Vec3 ParticleMesh::PositionOf(const Emitter& emitter, const Particle& particle) {
  const float age = particle.age, drag = emitter.drag;
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  return particle.origin + particle.direction * (particle.speed * coasted) - UP * (emitter.gravity * fallen);
}

float ParticleMesh::SizeOf(const Emitter& emitter, const Particle& particle) {
  return particle.size * (emitter.grow ? emitter.grow->Evaluate(Progress(particle)) : 1);
}

namespace {

Color ColourOf(const Emitter& emitter, const Particle& particle) {
  if (emitter.becomes.empty()) return particle.colour;
  const float place = Progress(particle) * static_cast<float>(emitter.becomes.size());
  const std::size_t next = std::min(static_cast<std::size_t>(place), emitter.becomes.size() - 1);
  return Lerp(next == 0 ? particle.colour : emitter.becomes[next - 1], emitter.becomes[next],
              place - static_cast<float>(next));
}

Global<ParticleMesh> scratch;

}  // namespace

ParticleMesh& ParticleMesh::Scratch() { return *scratch; }

void ParticleMesh::Clear() {
  writing.reset();
  vertices = &ownVertices;
  indices = &ownIndices;
  vertices->clear();
  indices->clear();
}

void ParticleMesh::BeginIn(DrawList& list) {
  writing = list.BeginTriangles();
  covered = {};
  vertices = writing->vertices;
  indices = writing->indices;
}

void ParticleMesh::AddInWorld(const Emitter& emitter, const Particle& particle, const Mat4& space,
                              const DrawList& list) {
  const Vec3 centre(space * Vec4(PositionOf(emitter, particle), 1));
  const float size = SizeOf(emitter, particle) * ScaleOf(space);
  if (emitter.facing == ParticleFacing::Motion) {
    const Vec3 along(space * Vec4(particle.direction, 0));
    AddPlaced(emitter, particle, centre, size, &along, list);
  } else {
    AddPlaced(emitter, particle, centre, size, nullptr, list);
  }
}

void ParticleMesh::AddInWorld(const Emitter& emitter, const Particle& particle, const DrawList& list) {
  AddPlaced(emitter, particle, PositionOf(emitter, particle), SizeOf(emitter, particle), &particle.direction,
            list);
}

void ParticleMesh::AddSeenInWorld(const Emitter& emitter, const Particle& particle, Vec3 centre, float size,
                                  const DrawList& list) {
  AddSeen(emitter, particle, centre, size, &particle.direction, list);
}

void ParticleMesh::AddPlaced(const Emitter& emitter, const Particle& particle, Vec3 centre, float size,
                             const Vec3* along, const DrawList& list) {
  if (size <= 0 || !list.IsVisible(centre, size * std::max(1.0f, emitter.stretch))) return;
  AddSeen(emitter, particle, centre, size, along, list);
}

void ParticleMesh::AddSeen(const Emitter& emitter, const Particle& particle, Vec3 centre, float size,
                           const Vec3* along, const DrawList& list) {
  const View& view = list.GetView();
  const Vec3 toEye = Normalized(view.position - centre);
  centre += toEye * emitter.nearer;
  // Its corners lie along two square directions, at most half its size times its stretch from the centre in
  // each, with a little to spare for rounding.
  if (writing) {
    const float reach =
        std::abs(size) / 2 * std::max(1.0f, std::abs(emitter.stretch)) * OutlineOf(emitter.look).reach;
    covered.Include(list.FootprintOf(centre, reach * 1.001f));
  }
  if (emitter.facing == ParticleFacing::Motion) {
    const Vec3 heading = Normalized(*along);
    Add(emitter, particle, centre, Normalized(Cross(toEye, heading)), heading, size);
  } else if (emitter.facing == ParticleFacing::Ground) {
    Add(emitter, particle, centre, RIGHT, FORWARD, size);
  } else {
    Add(emitter, particle, centre, view.rotation * RIGHT, view.rotation * UP, size);
  }
}

void ParticleMesh::AddFlat(const Emitter& emitter, const Particle& particle) {
  const Vec2 up = emitter.facing == ParticleFacing::Motion ? Normalized(Vec2(particle.direction)) : Vec2(UP);
  Add(emitter, particle, Vec3(Vec2(PositionOf(emitter, particle)), 0), {up.y, -up.x, 0}, Vec3(up, 0),
      SizeOf(emitter, particle));
}

void ParticleMesh::Add(const Emitter& emitter, const Particle& particle, Vec3 centre, Vec3 right, Vec3 up,
                       float size) {
  const bool turns = emitter.facing != ParticleFacing::Motion && emitter.look != ParticleLook::Puff;
  const float angle = turns ? Radians(particle.turn + particle.spin * particle.age) : 0;
  const float flutter = emitter.look == ParticleLook::Confetti ? std::cos(angle * 2.3f) : 1;
  Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * (size / 2);
  Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (size / 2 * emitter.stretch * flutter);
  const float opacity =
      emitter.alpha * (emitter.fade ? Clamp01(emitter.fade->Evaluate(Progress(particle))) : 1);

  const Outline& outline = OutlineOf(emitter.look);
  for (std::size_t layer = 0; layer <= emitter.cores.size(); layer++) {
    const Color colour = layer == 0 ? ColourOf(emitter, particle) : emitter.cores[layer - 1];
    const auto first = static_cast<std::uint32_t>(vertices->size());
    // Neighbouring corners mostly share their shade, and so their colour.
    float lastShade = NAN, lastAlpha = NAN;
    gl::ColorBytes bytes;
    for (const auto& [position, shade, alpha] : outline.corners) {
      if (shade != lastShade || alpha != lastAlpha) {
        bytes = gl::ToBytes(colour * Color{shade, shade, shade, alpha * opacity});
        lastShade = shade, lastAlpha = alpha;
      }
      vertices->push_back({centre + across * position.x + along * position.y, {}, bytes});
    }
    const std::size_t firstIndex = indices->size();
    indices->resize(firstIndex + outline.indices.size());
    std::uint32_t* written = indices->data() + firstIndex;
    for (const std::uint32_t index : outline.indices) *written++ = first + index;
    across *= CORE_SHARE;
    along *= CORE_SHARE;
  }
}

void ParticleMesh::SubmitTo(DrawList& list, bool isAdditive, SortKey key) {
  key.order += isAdditive ? 1 : 2;
  if (writing) {
    list.EndTriangles(*writing, {.isAdditive = isAdditive}, key, &covered);
    Clear();
  } else if (!indices->empty()) {
    list.AddTriangles(*vertices, *indices, {.isAdditive = isAdditive}, key);
  }
}

}  // namespace engine
