#include "engine/render/ground/GroundTexture.h"

#include "engine/core/Random.h"
#include "engine/render/Palette.h"
#include "engine/render/gl/Program.h"

namespace engine {
namespace {

constexpr float TEXELS_A_METRE = 22;
constexpr int LARGEST_SIDE = 3072;
constexpr int INDICES_A_PART = 3 * 8192;
/// The colours are handed over in pieces of about this many vertices, each let go once it is drawn.
constexpr std::size_t VERTICES_A_PIECE = 16384;
constexpr float CRISP = 0.07f;
constexpr float SHADOW_BLUR = 0.05f;
constexpr float GROUND_A_PATCH = 12;  // square metres
constexpr float ROAD_WANDER = 0.25f;
/// Props wider than this darken the grass under them.
constexpr float SHADY_RADIUS = 0.5f;

/// -1..1 along a distance in metres; each phase gives another line.
float Wander(float distance, float phase) {
  return 0.5f * std::sin(distance * 0.9f + phase) + 0.3f * std::sin(distance * 2.1f + phase * 2.3f) +
         0.2f * std::sin(distance * 4.3f + phase * 3.7f);
}

Color Ink(std::string_view name, float alpha = 1) { return Palette::Current(name).WithAlpha(alpha); }

/// Lays out the colours of the ground, bottom layer first, and hands them to `paint` in that order, a piece
/// at a time.
class GroundArtist {
 public:
  GroundArtist(const GroundPlan& plan, const std::vector<Scenery::Prop>& props,
               const std::function<void(const FlatShapes&)>& paint)
      : plan(plan), props(props), random(plan.seed), paint(paint) {}

  void Paint() {
    PaintGrass();
    const Color shade = Ink("grassDark", 0.3f);
    for (const Scenery::Prop& prop : props) {
      if (prop.radius > SHADY_RADIUS) shapes.Disc(prop.place, prop.radius * 0.6f, prop.radius * 0.8f, shade);
      HandOver();
    }
    // Layer by layer over all roads and clearings, so that they flow into each other where they meet.
    PaintEarth(0.05f, 0.6f, Ink("grassDark", 0.55f));
    PaintEarth(0, CRISP, Ink("roadDark"));
    PaintEarth(-0.3f, CRISP * 2, Ink("road"));
    PaintEarth(-1.25f, 0.5f, Ink("roadLight"));
    for (const GroundPlan::Track& road : plan.roads) PaintRuts(road);
    HandOver(true);
  }

 private:
  /// What is laid out so far goes once it is a piece, or when it is all.
  void HandOver(bool isAll = false) {
    if (shapes.vertices.empty() || (!isAll && shapes.vertices.size() < VERTICES_A_PIECE)) return;
    paint(shapes);
    shapes = FlatShapes();
  }

  void PaintGrass() {
    shapes.Sheet(plan.halfSize, 0, Ink("grassDark"));
    shapes.Sheet(glm::max(plan.halfField - 3.0f, Vec2(0)), 7, Ink("grass"));
    const Vec2 reach = plan.halfField;
    for (int left = ToInt(4 * reach.x * reach.y / GROUND_A_PATCH); left > 0; left--) {
      const Vec2 centre{random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)};
      if (left % 4 == 0) {
        shapes.Disc(centre, 0.5f, 2.5f, Ink("grassDark", 0.22f));
      } else {
        PaintPatch(centre, Ink("grassLight", plan.DistanceToBorder(centre) > 0 ? 1 : 0.45f));
      }
      HandOver();
    }
  }

  void PaintPatch(Vec2 centre, Color color) {
    const float radius = random.Range(0.6f, 1.6f), phase = random.Range(0.0f, 2 * PI);
    const auto radiusAt = [&](float angle) {
      return radius * (1 + 0.16f * std::sin(2 * angle + phase) + 0.13f * std::sin(3 * angle + 3 * phase) +
                       0.07f * std::sin(5 * angle + 7 * phase));
    };
    shapes.Blob(centre, radiusAt, 0.1f, color, {1.3f, 0.9f});
  }

  /// Roads and bare clearings, grown outwards by `margin`.
  void PaintEarth(float margin, float feather, Color color) {
    float phase = static_cast<float>(plan.seed);
    for (const GroundPlan::Track& road : plan.roads) {
      const float half = std::max(road.width / 2 + margin, 0.0f);
      phase += 1;
      const auto spanAt = [&](float distance) {
        const float ownPhase = margin * 20;
        return FlatShapes::Span{
            -half + ROAD_WANDER * Wander(distance, phase) + 0.08f * Wander(distance * 1.5f, ownPhase),
            half + ROAD_WANDER * Wander(distance, phase + 11) + 0.08f * Wander(distance * 1.4f, ownPhase)};
      };
      shapes.Ribbon(road.line, spanAt, feather, color);
      for (const Vec2& end : {road.line.front(), road.line.back()}) shapes.Disc(end, half, feather, color);
      HandOver();
    }
    for (const GroundPlan::Circle& clearing : plan.clearings) {
      if (clearing.isBare)
        shapes.Disc(clearing.centre, std::max(clearing.radius + margin, 0.0f), feather, color);
    }
  }

  void PaintRuts(const GroundPlan::Track& road) {
    for (const float side : {-1.0f, 1.0f}) {
      const auto spanAt = [&](float distance) {
        const float middle = side * road.width * 0.18f + 0.08f * Wander(distance * 0.5f, side);
        return FlatShapes::Span{middle - 0.05f, middle + 0.05f,
                                Clamp01(0.5f + 1.5f * Wander(distance * 0.6f, side + 5))};
      };
      shapes.Ribbon(road.line, spanAt, 0.12f, Ink("roadDark", 0.4f));
    }
  }

  const GroundPlan& plan;
  const std::vector<Scenery::Prop>& props;
  RandomSource random;
  const std::function<void(const FlatShapes&)>& paint;
  FlatShapes shapes;
};

void Draw(const FlatShapes& shapes, const gl::Program& program, Vec2 halfSize, const gl::DrawState& state) {
  program.Use();
  gl::Program::Set(program.Location("uHalfSize"), halfSize);
  gl::Program::Set(program.Location("uBlur"), SHADOW_BLUR / (2.0f * halfSize));
  gl::Device::Current().SetState(state);
  gl::Geometry geometry = WorldVertex::MakeGeometry();
  geometry.Upload(std::as_bytes(std::span(shapes.vertices)), shapes.indices);
  // In parts, each finished before the next: a software driver keeps what it has sorted of a draw until it
  // has drawn it, which for the whole ground at once came to 15 MB on top of everything else loaded.
  const int count = static_cast<int>(shapes.indices.size());
  for (int first = 0; first < count; first += INDICES_A_PART) {
    geometry.Draw(first, std::min(INDICES_A_PART, count - first));
    gl::Device::Current().Finish();
  }
}

}  // namespace

GroundTexture::GroundTexture(GroundPlan plan, std::vector<Scenery::Prop> props, CastShadows castShadows)
    : plan(std::move(plan)), props(std::move(props)), castShadows(std::move(castShadows)) {}

const gl::Texture& GroundTexture::OnDevice() const {
  if (!picture || bakedTheme != Palette::CurrentTheme()) {
    bakedTheme = Palette::CurrentTheme();
    Guarded(Identity(), [this] { Bake(); });
  }
  return picture.Contents();
}

void GroundTexture::Bake() const {
  const gl::KeepTarget keep;
  gl::Device& device = gl::Device::Current();
  const gl::DrawStats frameStats = device.stats;
  const glm::ivec2 size = glm::clamp(glm::ivec2(plan.halfSize * 2.0f * TEXELS_A_METRE), 1,
                                     std::min(LARGEST_SIDE, device.MaxTextureSize()));
  picture = gl::Framebuffer(size.x, size.y, gl::Framebuffer::Kind::Color);
  // The soften pass reads only how much each texel is covered.
  const gl::Framebuffer silhouettes(size.x, size.y, gl::Framebuffer::Kind::Coverage);
  const gl::Program flat("ground_bake.vert", "ground_bake.frag");
  const gl::Program soften("ground_bake.vert", "ground_bake.frag", {"SOFTEN_SHADOWS"});

  silhouettes.Bind();
  // Every shadow is the same white, unblended, so the pieces may come in any order.
  if (castShadows) {
    castShadows([&](const FlatShapes& piece) { Draw(piece, flat, plan.halfSize, {gl::Blend::Off}); });
  }
  picture.Bind();
  // Each piece is blended over those before it, as the whole would be.
  GroundArtist(plan, props, [&](const FlatShapes& piece) {
    Draw(piece, flat, plan.halfSize, {gl::Blend::Alpha});
  }).Paint();

  FlatShapes everything;
  everything.Sheet(plan.halfSize, 0, WHITE);
  silhouettes.Contents().Bind();
  Draw(everything, soften, plan.halfSize, {.blend = gl::Blend::Off, .channels = gl::Channels::AlphaOnly});
  device.stats = frameStats;
}

}  // namespace engine
