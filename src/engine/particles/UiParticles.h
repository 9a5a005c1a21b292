#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

/// Draws the particle system of its object on the canvas instead of in the world: in sibling order, inside
/// masks and groups, measured in canvas pixels from the pivot, and on real time.
class UiParticles : public Graphic {
 public:
  /// Starts the effect, and those beneath it.
  void Play();
  void Stop();
  void Paint(Painter& painter) const override;

 protected:
  void WhenLoaded() override;
  void WhenCreated() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<ParticleSystem> system;

  STEELHOLD_FIELDS(UiParticles, Graphic, system)
};

}  // namespace engine
