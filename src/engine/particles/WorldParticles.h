#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace engine {

/// The particles that one emitter of an effect has let loose in the world, from every system that plays
/// it: aged together in one pass and drawn together, far to near, in a few runs. Only particles that keep
/// to where they were released and to game time live here; those that move with their object, or that
/// belong to the interface or to real time, stay with their system.
class WorldParticles {
 public:
  /// The one for that emitter, made on first use. It lasts as long as the application.
  static WorldParticles& For(const ParticleEffect& effect, std::size_t emitter);
  /// Ages every one by that many seconds and lets those go whose life is over. The engine calls this once a
  /// frame, before the systems emit.
  static void AgeAll(float seconds);
  /// Whether any exists yet, so that a system that goes at the end need not make them.
  static bool AnyExist();

  /// A new particle of that system, to be filled in.
  Particle& Add(ParticleSystem& owner);
  /// Drops those of that system.
  void DropOf(const ParticleSystem& owner);
  template <class Function>
  void ForEachOf(const ParticleSystem& owner, Function&& function) const {
    for (std::size_t i = 0; i < particles.size(); i++) {
      if (sources[i].owner == &owner) function(particles[i]);
    }
  }

  const Emitter& GetEmitter() const;
  int Count() const { return static_cast<int>(particles.size()); }

 private:
  friend struct WorldParticlesAccess;
  /// Where each particle came from: its system, and what it took from it for drawing.
  struct Source {
    ParticleSystem* owner;
    int layer, order;
  };

  WorldParticles(const ParticleEffect& effect, std::size_t emitter);
  void Age(float seconds);
  void Submit(DrawList& list) const;
  void DropAll();
  void RemoveAt(std::size_t index);

  Ref<ParticleEffect> effect;
  std::size_t emitter;
  std::vector<Particle> particles;
  std::vector<Source> sources;
};

template <class Function>
void ParticleSystem::ForEachParticle(std::size_t emitter, Function&& function) const {
  if (emitter >= streams.size()) return;
  for (const Particle& particle : streams[emitter].particles) function(particle);
  if (streams[emitter].shared && sharedCount > 0) streams[emitter].shared->ForEachOf(*this, function);
}

}  // namespace engine
