#include "support/EngineTest.h"

namespace engine {
namespace {

/// Not a component: found on one by a cross-cast, at a distance from the component's start.
class Aimed {
 public:
  virtual ~Aimed() = default;
  virtual int Range() const = 0;
};

class Crate : public Component {
  STEELHOLD_FIELDS(Crate, Component)
};
STEELHOLD_REGISTER(Crate)

class Turret : public Component, public Aimed {
 public:
  int Range() const override { return range; }
  int range = 10;

  STEELHOLD_FIELDS(Turret, Component, range)
};
STEELHOLD_REGISTER(Turret)

class HeavyTurret : public Turret {
  STEELHOLD_FIELDS(HeavyTurret, Turret)
};
STEELHOLD_REGISTER(HeavyTurret)

using ComponentLookup = EngineTest;

TEST_F(ComponentLookup, FindsWhatADynamicCastFindsForEveryObjectOfAClassAgain) {
  // Each object is asked the same, so the later ones are answered from what the first one taught.
  for (int round = 0; round < 3; round++) {
    SceneObject& object = SceneObject::Create("Tower");
    Crate& crate = object.AddComponent<Crate>();
    HeavyTurret& heavy = object.AddComponent<HeavyTurret>();
    heavy.range = round;

    Aimed* aimed = object.GetComponent<Aimed>();
    ASSERT_EQ(aimed, dynamic_cast<Aimed*>(static_cast<Component*>(&heavy)));
    EXPECT_NE(static_cast<void*>(aimed), static_cast<void*>(&heavy));
    EXPECT_EQ(aimed->Range(), round);
    EXPECT_EQ(object.GetComponent<Turret>(), &heavy);
    EXPECT_EQ(object.GetComponent<Crate>(), &crate);
    EXPECT_EQ(object.GetComponent<Component>(), &crate);
    EXPECT_EQ(std::as_const(heavy).As<Aimed>(), aimed);
    EXPECT_EQ(crate.As<Aimed>(), nullptr);
    EXPECT_EQ(object.GetComponents<Turret>().size(), 1);
  }

  SceneObject& plain = SceneObject::Create("Plain");
  const Turret& turret = plain.AddComponent<Turret>();
  EXPECT_EQ(plain.GetComponent<HeavyTurret>(), nullptr);
  EXPECT_EQ(plain.GetComponent<Aimed>()->Range(), 10);
  EXPECT_EQ(plain.GetComponent<Turret>(), &turret);

  // A copy is of its source's class, and found as it is.
  const Turret& copy = Instantiate(turret);
  EXPECT_EQ(copy.Object().GetComponent<Aimed>(), dynamic_cast<const Aimed*>(&copy));
}

}  // namespace
}  // namespace engine
