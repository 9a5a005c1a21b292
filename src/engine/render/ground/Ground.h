#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Clearing;
class Grove;
class Road;
class Scenery;
struct GroundPlan;

/// The land of a level: an open field about its object, a border of dense scenery, and plain ground out to
/// the horizon. It takes in every `Road`, `Clearing` and `Grove` under its object's parent. It is only a
/// look, generated when first drawn; a level adds its own colliders.
class Ground : public Renderer {
 public:
  Ground();
  ~Ground() override;

  void Submit(DrawList& list) const override;
  void WarmUp() const override;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  struct Generated;

  GroundPlan MakePlan() const;
  const Generated& Land() const;

  /// Of the field, in x and z.
  Vec2 size{20, 40};
  /// Metres of scenery around the field.
  float border = 14;
  Ref<Scenery> scenery;
  int seed = 1;
  std::vector<Ref<Road>> roads;
  std::vector<Ref<Clearing>> clearings;
  std::vector<Ref<Grove>> groves;

  mutable std::unique_ptr<Generated> generated;

  STEELHOLD_FIELDS(Ground, Renderer, size, border, scenery, seed, roads, clearings, groves)
};

}  // namespace engine
