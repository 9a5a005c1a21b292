/*
 * Turns particles into coloured triangles, either in the mesh's own arrays or straight onto the
 * end of a draw list's. One outline per look is built once, with its shades gathered so that
 * colours are converted per shade rather than per corner. Clear or BeginIn picks the target,
 * Prepare then fills the brush and makes room, and the other adding methods lead to Add, which
 * writes one scaled copy of the outline per layer. Room is made ahead and counted apart from what
 * is written, so Settle must trim it before the arrays are read or handed over.
 */
#include "engine/particles/ParticleMesh.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "engine/core/Global.h"

namespace engine {

/// Within a square from -1 to 1.
struct ParticleMesh::Outline {
  struct Corner {
    Vec2 position;
    float shade = 1, alpha = 1;
    bool operator==(const Corner& other) const = default;
  };
  /// No look has more than this many shades, and most have one or two.
  static constexpr std::size_t MOST_TONES = 16;

  /// Triangles from a centre to each side of a closed rim.
  void AddFan(Corner centre, const std::vector<Corner>& rim) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    const auto count = static_cast<std::uint32_t>(rim.size());
    corners.push_back(centre);
    corners.insert(corners.end(), rim.begin(), rim.end());
    for (std::uint32_t i = 0; i < count; i++) {
      // The remainder joins the last corner to the first: with a rim of 4, i = 3 gives the centre,
      // corner 4 and corner 1.
      indices.insert(indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
  }

  /// A band between two lines of as many corners.
  void AddBand(const std::vector<Corner>& left, const std::vector<Corner>& right) {
    for (std::size_t i = 0; i < left.size(); i++) {
      const auto at = static_cast<std::uint32_t>(corners.size());
      corners.insert(corners.end(), {left[i], right[i]});
      // Each pair after the first closes a four-sided piece with the pair before it: at = 2 gives
      // the triangles 0, 1, 2 and 1, 3, 2.
      if (i > 0) indices.insert(indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
    }
  }

  /// Finds its reach and its tones.
  void Finish() {
    for (const Corner& corner : corners) {
      reach = std::max(reach, Length(corner.position));
      // Equality takes in the position, so it is left at zero here; otherwise corners that differ
      // just in place would make separate tones.
      const Corner tone{{}, corner.shade, corner.alpha};
      const auto found = std::find(tones.begin(), tones.end(), tone);
      toneOf.push_back(static_cast<std::uint8_t>(found - tones.begin()));
      if (found == tones.end()) tones.push_back(tone);
    }
    // Add holds the converted tones in an array of this length and does not check again. A puff
    // has at most 12.
    if (tones.size() > MOST_TONES) throw std::logic_error("A particle's look has too many shades");
  }

  std::vector<Corner> corners;
  std::vector<std::uint32_t> indices;
  /// How far its farthest corner lies from the centre.
  float reach = 0;
  /// The shades and opacities that its corners take, and which of them each takes.
  std::vector<Corner> tones;
  std::vector<std::uint8_t> toneOf;
};

namespace {

using Outline = ParticleMesh::Outline;

/// Each core is this much of the size of what it lies in.
constexpr float CORE_SHARE = 0.66f;

using Corners = std::vector<Outline::Corner>;

Vec2 OnCircle(float turns) { return {std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)}; }

/// Its corners take the radii in turn, which makes a star of two.
Corners Circle(int sides, const std::vector<float>& radii, float alpha = 1) {
  Corners rim;
  // The radii start over when they run out: 10 sides over 6 radii give corner 6 the first radius
  // again. There must be at least one, as the remainder divides by their number.
  for (int i = 0; i < sides; i++) {
    rim.push_back(
        {OnCircle(static_cast<float>(i) / static_cast<float>(sides)) * radii[i % radii.size()], 1, alpha});
  }
  return rim;
}

// A band does not join its own ends. Repeating the first corner makes 28 corners into 29, whose 28
// pieces go all the way round.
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
  // The shade follows how far the corner faces the light: the top one, at (0, 1), gets 0.94 + 0.12
  // * 0.85 = 1.042, still below the centre's 1.08.
  for (auto& corner : rim) corner.shade = 0.94f + 0.12f * glm::dot(corner.position, Vec2(-0.5f, 0.85f));
  outline.AddFan({{-0.2f, 0.3f}, 1.08f}, rim);
}

// Separate wedges, opaque at the centre and clear at the tips. Ray 0 spans 0 to 0.05 of a turn,
// and the gap up to 0.1 stays empty.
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
      // The tip lies above 1, so this outline's reach comes to about 1.203. Bounds must therefore
      // use the reach and not assume 1.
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
    // The look's value serves as the index below, so the values must come in order from 0. Finish
    // runs once, on the copy that is stored.
    for (const ParticleLook each : ValuesOf<ParticleLook>())
      outlines.emplace_back(MakeOutline(each)).Finish();
    return outlines;
  }();
  return OUTLINES[static_cast<std::size_t>(look)];
}

float Progress(const Particle& particle) { return particle.age / particle.life; }

}  // namespace

Vec3 ParticleMesh::PositionOf(const Emitter& emitter, const Particle& particle) {
  const float age = particle.age, drag = emitter.drag;
  // A speed that decays with drag covers (1 - e^(-drag * age)) / drag: with drag 2 and age 1 that
  // is about 0.432, against 1 without drag. The test also avoids dividing by zero.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  // The fall under the same drag, for a gravity of 1: (1 - 0.432) / 2 = 0.284, against 0.5
  // without.
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  return particle.origin + particle.direction * (particle.speed * coasted) - UP * (emitter.gravity * fallen);
}

float ParticleMesh::SizeOf(const Emitter& emitter, const Particle& particle) {
  return particle.size * (emitter.grow ? emitter.grow->Evaluate(Progress(particle)) : 1);
}

namespace {

// Life is split evenly between the colours to come. With two of them, progress 0.75 gives place
// 1.5, halfway from the first to the second.
Color ColourOf(const Emitter& emitter, const Particle& particle) {
  if (emitter.becomes.empty()) return particle.colour;
  const float place = Progress(particle) * static_cast<float>(emitter.becomes.size());
  // At progress 1 the place equals the number of colours; the cap keeps the index on the last,
  // fully blended in.
  const std::size_t next = std::min(static_cast<std::size_t>(place), emitter.becomes.size() - 1);
  return Lerp(next == 0 ? particle.colour : emitter.becomes[next - 1], emitter.becomes[next],
              place - static_cast<float>(next));
}

Global<ParticleMesh> scratch;

/// Four numbers that sums and products take one by one, in one step.
using Lanes = float __attribute__((vector_size(16)));
// Add stores 16 bytes at the position, 4 more than its three floats. Those must fall in the uv,
// which is written next, and must not touch the colour.
static_assert(offsetof(WorldVertex, uv) == offsetof(WorldVertex, position) + sizeof(Vec3) &&
              sizeof(Lanes) <= offsetof(WorldVertex, color) - offsetof(WorldVertex, position));

Lanes LanesOf(Vec3 vector) { return Lanes{vector.x, vector.y, vector.z, 0}; }

}  // namespace

ParticleMesh& ParticleMesh::Scratch() { return *scratch; }

void ParticleMesh::Clear() {
  // Must come first: it trims the arrays now in use, and the lines below turn away from them.
  Settle();
  writing.reset();
  vertices = &ownVertices;
  indices = &ownIndices;
  vertices->clear();
  indices->clear();
}

void ParticleMesh::BeginIn(DrawList& list) {
  Settle();
  writing = list.BeginTriangles();
  covered = {};
  vertices = writing->vertices;
  indices = writing->indices;
}

void ParticleMesh::Settle() {
  if (!hasRoom) return;
  vertices->resize(writtenVertices);
  indices->resize(writtenIndices);
  hasRoom = false;
}

void ParticleMesh::MakeRoom(std::size_t moreVertices, std::size_t moreIndices) {
  if (!hasRoom) {
    // Just the first call after Settle notes the sizes. Later the arrays hold unfilled room, which
    // their sizes would count as written.
    writtenVertices = vertices->size();
    writtenIndices = indices->size();
    hasRoom = true;
  }
  // Room counts from what is written and does not shrink: with 100 written and 160 in the array,
  // asking for 40 changes nothing.
  vertices->resize(std::max(vertices->size(), writtenVertices + moreVertices));
  indices->resize(std::max(indices->size(), writtenIndices + moreIndices));
}

void ParticleMesh::Prepare(const Emitter& emitter, const View* view, std::size_t count) {
  brush.emitter = &emitter;
  brush.outline = &OutlineOf(emitter.look);
  // Without a view the eye and the axes stay as they were, which suits AddFlat, as it does not
  // read them.
  if (view) {
    brush.eye = view->position;
    brush.right = view->rotation * RIGHT;
    brush.up = view->rotation * UP;
  }
  // At least 1, since a stretch below 1 shortens the height but leaves the width as it is.
  brush.stretch = std::max(1.0f, std::abs(emitter.stretch));
  brush.reach = brush.outline->reach;
  brush.layers = static_cast<int>(emitter.cores.size()) + 1;
  // One that faces its motion has its heading already, and a turned puff would carry its lit side
  // round with it.
  brush.turns = emitter.facing != ParticleFacing::Motion && emitter.look != ParticleLook::Puff;
  brush.flutters = emitter.look == ParticleLook::Confetti;

  brush.vertices = static_cast<std::size_t>(brush.layers) * brush.outline->corners.size();
  brush.indices = static_cast<std::size_t>(brush.layers) * brush.outline->indices.size();
  MakeRoom(count * brush.vertices, count * brush.indices);
}

void ParticleMesh::AddInWorld(const Particle& particle, const Mat4& space, const DrawList& list) {
  const Emitter& emitter = *brush.emitter;
  const Vec3 centre(space * Vec4(PositionOf(emitter, particle), 1));
  const float size = SizeOf(emitter, particle) * ScaleOf(space);
  if (emitter.facing == ParticleFacing::Motion) {
    const Vec3 along(space * Vec4(particle.direction, 0));
    AddPlaced(particle, centre, size, &along, list);
  } else {
    AddPlaced(particle, centre, size, nullptr, list);
  }
}

void ParticleMesh::AddInWorld(const Particle& particle, const DrawList& list) {
  const Emitter& emitter = *brush.emitter;
  AddPlaced(particle, PositionOf(emitter, particle), SizeOf(emitter, particle), &particle.direction, list);
}

void ParticleMesh::AddSeenInWorld(const Particle& particle, Vec3 centre, float size, const DrawList& list) {
  AddSeen(particle, centre, size, &particle.direction, list);
}

void ParticleMesh::AddPlaced(const Particle& particle, Vec3 centre, float size, const Vec3* along,
                             const DrawList& list) {
  if (size <= 0 || !list.IsVisible(centre, size * std::max(1.0f, brush.emitter->stretch))) return;
  AddSeen(particle, centre, size, along, list);
}

void ParticleMesh::AddSeen(const Particle& particle, Vec3 centre, float size, const Vec3* along,
                           const DrawList& list) {
  const Emitter& emitter = *brush.emitter;
  const Vec3 toEye = Normalized(brush.eye - centre);
  // Comes before the footprint is taken, which must bound the corners where they are in fact
  // written.
  centre += toEye * emitter.nearer;
  // Its corners lie along two square directions, at most half its size times its stretch from the centre in
  // each, with a little to spare for rounding.
  if (writing) {
    // The cores are smaller copies about the same centre, so the outermost layer bounds them too.
    // Size 2, stretch 3 and reach 1.2 give 3.6.
    const float reach = std::abs(size) / 2 * brush.stretch * brush.reach;
    covered.Include(list.FootprintOf(centre, reach * 1.001f));
  }
  if (emitter.facing == ParticleFacing::Motion) {
    // Here along must be set; the other facings do not read it and may get null. The cross product
    // puts the width square to both the heading and the line of sight.
    const Vec3 heading = Normalized(*along);
    Add(particle, centre, Normalized(Cross(toEye, heading)), heading, size);
  } else if (emitter.facing == ParticleFacing::Ground) {
    Add(particle, centre, RIGHT, FORWARD, size);
  } else {
    Add(particle, centre, brush.right, brush.up, size);
  }
}

void ParticleMesh::AddFlat(const Particle& particle) {
  const Emitter& emitter = *brush.emitter;
  const Vec2 up = emitter.facing == ParticleFacing::Motion ? Normalized(Vec2(particle.direction)) : Vec2(UP);
  Add(particle, Vec3(Vec2(PositionOf(emitter, particle)), 0), {up.y, -up.x, 0}, Vec3(up, 0),
      SizeOf(emitter, particle));
}

void ParticleMesh::Add(const Particle& particle, Vec3 centre, Vec3 right, Vec3 up, float size) {
  const Emitter& emitter = *brush.emitter;
  // Turn and spin are in degrees: a turn of 30 with a spin of 90 comes to 210 after 2 seconds.
  const float angle = brush.turns ? Radians(particle.turn + particle.spin * particle.age) : 0;
  // Most do not turn, and the cosine and sine of no angle are known.
  const float cosine = angle == 0 ? 1 : std::cos(angle), sine = angle == 0 ? angle : std::sin(angle);
  // Squeezes the height to nothing and on to its mirror image, which looks like tumbling. Confetti
  // that does not turn has angle 0 and so keeps its full height.
  const float flutter = brush.flutters ? std::cos(angle * 2.3f) : 1;
  Vec3 across = (right * cosine + up * sine) * (size / 2);
  Vec3 along = (up * cosine - right * sine) * (size / 2 * emitter.stretch * flutter);
  const float opacity =
      emitter.alpha * (emitter.fade ? Clamp01(emitter.fade->Evaluate(Progress(particle))) : 1);

  // Every layer is written in place, in the room made for the run.
  if (!hasRoom || writtenVertices + brush.vertices > vertices->size() ||
      writtenIndices + brush.indices > indices->size())
    MakeRoom(brush.vertices, brush.indices);
  const Outline& outline = *brush.outline;
  const std::size_t cornerCount = outline.corners.size(), indexCount = outline.indices.size();
  // Taken after the room is made, as growing an array can move it and leave older pointers
  // dangling.
  WorldVertex* __restrict vertex = vertices->data() + writtenVertices;
  std::uint32_t* __restrict index = indices->data() + writtenIndices;
  auto first = static_cast<std::uint32_t>(writtenVertices);
  writtenVertices += brush.vertices;
  writtenIndices += brush.indices;

  const std::size_t toneCount = outline.tones.size();
  // Held here, as what is written could otherwise be taken to change them.
  const Outline::Corner* corners = outline.corners.data();
  const std::uint8_t* tones = outline.toneOf.data();
  std::array<gl::ColorBytes, Outline::MOST_TONES> bytes;
  for (int layer = 0; layer < brush.layers; layer++) {
    // The cores have fixed colours, which do not follow the particle's own but do share its
    // opacity.
    const Color colour = layer == 0 ? ColourOf(emitter, particle) : emitter.cores[layer - 1];
    for (std::size_t tone = 0; tone < toneCount; tone++) {
      const auto [position, shade, alpha] = outline.tones[tone];
      bytes[tone] = gl::ToBytes(colour * Color{shade, shade, shade, alpha * opacity});
    }
    // The three coordinates of a corner are worked out side by side, each as the vectors' sums would work it
    // out, and stored at once with a fourth that the corner's uv then covers.
    const Lanes middle = LanesOf(centre), acrossLanes = LanesOf(across), alongLanes = LanesOf(along);
    for (std::size_t corner = 0; corner < cornerCount; corner++) {
      const Vec2 position = corners[corner].position;
      const Lanes at = middle + acrossLanes * position.x + alongLanes * position.y;
      std::memcpy(reinterpret_cast<char*>(vertex) + offsetof(WorldVertex, position), &at, sizeof at);
      vertex->uv = {};
      vertex->color = bytes[tones[corner]];
      vertex++;
    }
    // Four at a time, which the compiler does in one step.
    const std::uint32_t* from = outline.indices.data();
    std::size_t i = 0;
    for (; i + 4 <= indexCount; i += 4) {
      std::array<std::uint32_t, 4> four;
      std::memcpy(four.data(), from + i, sizeof four);
      for (std::uint32_t& each : four) each += first;
      std::memcpy(index + i, four.data(), sizeof four);
    }
    for (; i < indexCount; i++) index[i] = first + from[i];
    index += indexCount;
    // The next layer has corners of its own, so its indices shift. It is 0.66 of this one's size,
    // which puts a second core at about 0.44 of the whole.
    first += static_cast<std::uint32_t>(cornerCount);
    across *= CORE_SHARE;
    along *= CORE_SHARE;
  }
}

void ParticleMesh::SubmitTo(DrawList& list, bool isAdditive, SortKey key) {
  // An order of 5 becomes 6 for additive triangles and 7 for the others.
  key.order += isAdditive ? 1 : 2;
  Settle();
  if (writing) {
    list.EndTriangles(*writing, {.isAdditive = isAdditive}, key, &covered);
    // The pointers still lead into the list, so the mesh goes back to its own arrays.
    Clear();
  } else if (!indices->empty()) {
    list.AddTriangles(*vertices, *indices, {.isAdditive = isAdditive}, key);
  }
}

}  // namespace engine
