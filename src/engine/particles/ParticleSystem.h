#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class ParticleEffect;
class WorldParticles;
struct Emitter;

/// One live particle. Where it is follows from how it left and its age, so only drawing works that out.
struct Particle {
  Vec3 origin, direction;
  Color colour;
  float age = 0, life = 0, speed = 0, size = 0, turn = 0, spin = 0;
};

/// Plays a `ParticleEffect` at its object, whose scale scales it. It runs whether or not it is drawn, and
/// draws from the cosmetic random stream. Switching it off drops its particles. Playing, stopping and
/// clearing reach the systems on the objects beneath it too. Particles that it leaves behind in the world
/// go into the emitter's `WorldParticles`, shared with every other system that plays the same effect.
class ParticleSystem : public Renderer {
 public:
  /// The live particles of one emitter that it keeps itself, oldest first.
  struct Stream {
    std::vector<Particle> particles;
    /// Where its particles go instead, if they are left in the world.
    WorldParticles* shared = nullptr;
    float owed = 0;
    bool hasBurst = false;
  };

  ~ParticleSystem() override;

  /// Begins a cycle, unless it is looping already. While switched off it waits to be switched on.
  void Play();
  /// Emits no more; the live particles finish.
  void Stop();
  /// Drops the live particles.
  void Clear();
  /// From `Play` until `Stop`, or until a single cycle's last particle has gone.
  bool IsPlaying() const { return isEmitting || (isFinishing && ParticleCount() > 0); }
  int ParticleCount() const { return particleCount; }

  Ref<ParticleEffect> Effect() const { return effect; }

  // What is not set here is as the effect says.
  bool IsLooping() const;
  void SetLooping(bool looping) { loop = looping; }
  /// For the particles to come. Their cores keep their own colours.
  void SetStartColor(Color colour) { startColor = colour; }
  /// Particles a second and a metre, over all its emitters; setting one scales them alike.
  float RateOverTime() const;
  void SetRateOverTime(float rate);
  float RateOverDistance() const;
  void SetRateOverDistance(float rate);
  int MaxParticles() const { return maxParticles; }
  void SetMaxParticles(int count) { maxParticles = count; }
  /// Of every emitter's shape; the arc is in degrees.
  void SetShapeRadius(float radius) { shapeRadius = radius; }
  void SetShapeArc(float degrees) { shapeArc = degrees; }

  /// Moves it on by that many seconds, and gives how long it may wait before the next call: it has nothing to
  /// do until then. The engine calls this when that time has come.
  float Advance(float seconds);
  bool UsesRealTime() const { return realTime || isInInterface; }

  // For what draws it.
  void Submit(DrawList& list) const override;
  const std::vector<Stream>& Streams() const { return streams; }
  /// All the live particles of one emitter, wherever they are kept. In WorldParticles.h.
  template <class Function>
  void ForEachParticle(std::size_t emitter, Function&& function) const;
  /// Its particles are then kept in the object's own plane, on real time, and left out of the world.
  void MoveToInterface();
  /// For `WorldParticles`, as those of its particles go.
  void Forget(int count) { sharedCount -= count, particleCount -= count; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  static void ForEachUnder(const SceneObject& object, void (ParticleSystem::*step)());
  void StartEmitting();
  void StopEmitting();
  void BeginCycle();
  void DropParticles();
  void ShareStreams();
  /// Tells the lists whether it has particles of its own to draw: those in the world are drawn there.
  void NoteOwnParticles() { SetIdle(isInInterface || particleCount == sharedCount); }
  void Age(float seconds);
  void Emit(float seconds);
  float NextDue() const;
  void Release(const Emitter& emitter, Stream& stream, int count, Vec3 travelled);
  Particle Launch(const Emitter& emitter) const;
  float TotalOf(float Emitter::*rate) const;

  Ref<ParticleEffect> effect;
  /// Plays whenever it is switched on.
  bool autoPlay = true;
  /// Plays on while the game is paused.
  bool realTime = false;
  std::optional<bool> loop;
  std::optional<Color> startColor;
  std::optional<float> shapeRadius;
  std::optional<float> shapeArc;
  int maxParticles = 300;

  std::vector<Stream> streams;
  /// Of all the streams, so that an idle system need not look at them, and of those in `WorldParticles`.
  int particleCount = 0, sharedCount = 0;
  std::optional<Vec3> lastPosition;
  float timeRateScale = 1;
  float distanceRateScale = 1;
  float cycleTime = 0;
  bool isEmitting = false;
  bool isFinishing = false;
  bool isInInterface = false;
  int listSlot = -1;

  template <class>
  friend class WakingList;

  STEELHOLD_FIELDS(ParticleSystem, Renderer, effect, autoPlay, realTime, loop, startColor, shapeRadius,
                   shapeArc, maxParticles)
};

}  // namespace engine
