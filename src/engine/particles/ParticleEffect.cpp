/*
 * Expands the short forms of a `Spread` and checks the least that an emitter and an effect must
 * have.
 */
#include "engine/particles/ParticleEffect.h"

namespace engine {

STEELHOLD_REGISTER(ParticleEffect)

DataNode Spread::ExpandData(const DataNode& data) {
  if (data.IsMap()) return data;
  // A lone `2` becomes min 2 and max 2, and `[1, 3]` below becomes min 1 and max 3.
  if (data.IsScalar()) return data.MakeMap({{"min", data}, {"max", data}});
  if (data.Items().size() != 2) data.Fail("expected a number or [least, most]");
  return data.MakeMap({{"min", data.Items()[0]}, {"max", data.Items()[1]}});
}

void Emitter::Validate(Validator& validator) const {
  validator.Require(burst > 0 || rate > 0 || perMetre > 0, "an emitter needs a burst, a rate or perMetre");
  validator.Require(life.min > 0 && life.max >= life.min, "a particle's life must be above 0");
  validator.Require(!colours.empty(), "an emitter needs a colour");
}

void ParticleEffect::Validate(Validator& validator) const {
  validator.Require(duration > 0, "an effect's duration must be above 0");
  validator.Require(!emitters.empty(), "an effect needs an emitter");
  for (const Emitter& emitter : emitters) {
    // A delay equal to the duration passes: with a duration of 2, 2 is accepted and 2.5 is not.
    validator.Require(emitter.delay <= duration, "an emitter's delay lies beyond the effect's duration");
  }
}

}  // namespace engine
