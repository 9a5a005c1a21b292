#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Reflected.h"

namespace engine {

/// A number picked anew for each particle, written `2` or `[1, 3]`.
struct Spread {
  static DataNode ExpandData(const DataNode& data);
  float Pick(RandomSource& random) const { return random.Range(min, max); }

  float min = 0, max = 0;

  STEELHOLD_RECORD(Spread, min, max)
};

/// What a particle looks like. All are flat, untextured and about `size` across.
STEELHOLD_ENUM(ParticleLook, Puff, Disc, Glow, Ring, Star, Blast, Flame, Sparkle, Shard, Confetti, Cross,
               Chevron, Dart, Bolt, Rays);

/// `Camera` faces the viewer and `Ground` lies flat. `Motion` faces the viewer and points the way it left.
STEELHOLD_ENUM(ParticleFacing, Camera, Ground, Motion);

/// Where particles start and which way they leave, about the object's +z (`Jet`) or its +y (the rest).
/// `Fountain` and `Jet` spread by `angle`. `Rim` and `Area` are the edge and the inside of a flat sector,
/// which sweeps from +z towards -x; particles leave it outwards.
STEELHOLD_ENUM(EmitterShape, Sphere, Dome, Fountain, Jet, Rim, Area);

/// One kind of particle within an effect. Times are seconds, and lengths metres or canvas pixels.
struct Emitter {
  void Validate(Validator& validator) const;

  /// Released at once in every cycle, after `delay`.
  int burst = 0;
  float rate = 0;
  float perMetre = 0;
  float delay = 0;

  EmitterShape shape = EmitterShape::Sphere;
  Vec3 at;
  float radius = 0;
  float angle = 0;
  float arc = 360;
  /// Live particles move with the object.
  bool attached = false;

  Spread life{0.5f, 0.5f};
  Spread speed;
  /// The share of its speed that it loses is 1 - e^(-drag * age).
  float drag = 0;
  /// Negative rises.
  float gravity = 0;
  Spread turn{0, 360};
  Spread spin;

  ParticleLook look = ParticleLook::Puff;
  ParticleFacing facing = ParticleFacing::Camera;
  Spread size{1, 1};
  /// Its length over its width.
  float stretch = 1;
  /// Multiply its size and its opacity, over its life as 0..1.
  std::optional<Curve> grow;
  std::optional<Curve> fade;
  float alpha = 1;
  /// It starts in one of these, and passes evenly through those that it `becomes`.
  std::vector<Color> colours{WHITE};
  std::vector<Color> becomes;
  /// Smaller copies drawn within it, from the outside in.
  std::vector<Color> cores;
  bool additive = false;
  /// Drawn this much closer to the camera, so that what it sits on does not cut it.
  float nearer = 0;

  STEELHOLD_RECORD(Emitter, burst, rate, perMetre, delay, shape, at, radius, angle, arc, attached, life,
                   speed, drag, gravity, turn, spin, look, facing, size, stretch, grow, fade, alpha, colours,
                   becomes, cores, additive, nearer)
};

/// The recipe of an effect, from content/effects/: emitters that run together and are drawn in order.
class ParticleEffect : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "effects";

  /// How long one cycle emits.
  float Duration() const { return duration; }
  bool IsLooping() const { return loop; }
  const std::vector<Emitter>& Emitters() const { return emitters; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  float duration = 0.1f;
  bool loop = false;
  std::vector<Emitter> emitters;

  STEELHOLD_FIELDS(ParticleEffect, Asset, duration, loop, emitters)
};

}  // namespace engine
