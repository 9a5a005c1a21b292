/*
 * Checks how YAML content becomes objects, components and shared assets, and what is reported when
 * it is broken. The small types declared first are registered so that content can name them; the
 * tests then write files, load or spawn from them, and compare the fields. Inheritance, references
 * between files and calls to operations each have a test. The error cases pair a broken text with
 * the line and words that its message must hold, and the last test checks all content at once.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;

STEELHOLD_ENUM(Grade, Low = 1, High);

struct Price {
  // Checked for a price nested inside a component's map too, where the fault is reported at the
  // price's own line. An amount left out is 1 and passes.
  void Validate(Validator& validator) const { validator.Require(amount > 0, "nothing is free"); }

  int amount = 1;

  STEELHOLD_RECORD(Price, amount)
};

// A field of this type can name a shared file, as in "settings: t/Fast", or hold the values in
// place, as in "settings: {speed: 1}".
class SampleSettings : public Asset {
 public:
  float speed = 0;

  STEELHOLD_FIELDS(SampleSettings, Asset, speed)
};
// Registering the type is what lets a file say "type: SampleSettings".
STEELHOLD_REGISTER(SampleSettings)

class Sample : public Component {
 public:
  void Promote() { grade = Grade::High; }

  Grade grade = Grade::Low;
  int health = 1;
  Color colour;
  OrderedMap<Grade, Price> prices;
  Ref<SceneObject> place;
  Ref<Sample> peer;
  Ref<SampleSettings> settings;
  std::vector<Action> actions;

 protected:
  // Runs on the finished component, so a health of 0 is reported at the component's line and not
  // at the field's.
  void Validate(Validator& validator) const override { validator.Require(health > 0, "it needs health"); }

  STEELHOLD_FIELDS(Sample, Component, grade, health, colour, prices, place, peer, settings, actions)
};
STEELHOLD_REGISTER(Sample)

const Operation PROMOTE("Promote", &Sample::Promote);

using Loading = EngineTest;

TEST_F(Loading, AVariantListsOnlyWhatDiffersAlsoInsideNestedTemplates) {
  WriteContent("templates/t/Gun.yaml",
               "children: {Barrel: {children: {Tip: {components: {Sample: {place: /}}}}}}");
  // Base is abstract, so its health of 0, which Validate would refuse, may stand until a variant
  // brings its own. "peer: Tip" finds its object by name two levels down, inside the nested Gun.
  WriteContent("templates/t/Base.yaml", R"(
abstract: true
components:
  Sample: {health: 0, grade: High, peer: Tip, prices: {High: {amount: 9}, Low: }, colour: [gold, 0.5]}
children:
  Hat: {}
  Gun: {extends: t/Gun, at: [1, 0, 0]}
)");
  // Values not listed here come from Base. Hut needs "new: true" because a name so close to an
  // inherited one is otherwise refused, as Sigth beside Sight is in the broken cases.
  const auto& unit = Spawn<Sample>(R"(
extends: t/Base
components: {Sample: {health: 60}}
children:
  Hat: remove
  Hut: {new: true}
  Wall: {at: [0, 0, 1], repeat: {count: 2, step: [2, 0, 0]}}
override:
  Gun/Barrel/Tip: {components: {Sample: {health: 7, peer: /}}}
)");
  EXPECT_EQ(unit.health, 60);
  EXPECT_EQ(unit.grade, Grade::High);
  // The map keeps the order in which the file lists the keys, so High comes first although its
  // value is greater.
  EXPECT_THAT(unit.prices.Keys(), ElementsAre(Grade::High, Grade::Low));
  EXPECT_EQ(unit.colour.a, 0.5f);
  EXPECT_EQ(unit.peer->health, 7);
  EXPECT_EQ(unit.peer->place->Name(), "Gun") << "'/' is the root of the file that it is written in";
  // This "/" was written in the override, so it means the spawned unit, while the one in Gun.yaml
  // means Gun.
  EXPECT_EQ(unit.peer->peer.Get(), &unit);
  EXPECT_FALSE(unit.Object().Find("Hat"));
  EXPECT_TRUE(unit.Object().Find("Hut")) << "it says that it is no misspelt Hat";
  // The second of the repeated walls lies one step on: (0, 0, 1) plus (2, 0, 0).
  EXPECT_THAT(unit.Object().Find("Wall 2")->Position(), IsNear({2, 0, 1}));
}

TEST_F(Loading, TemplatesAndAssetsAreSharedAndMayReferToEachOther) {
  WriteContent("settings/t/Fast.yaml", "{type: SampleSettings, speed: 4}");
  // Hen and Egg name each other, so loading one has to cope with meeting itself again through the
  // other.
  WriteContent("templates/t/Hen.yaml", "components: {Sample: {peer: $t/Egg, settings: t/Fast}}");
  WriteContent("templates/t/Egg.yaml", "components: {Sample: {peer: $t/Hen, settings: {speed: 1}}}");
  const auto* hen = Content::LoadTemplate<Sample>("t/Hen");
  const Sample& copy = Instantiate(*hen->peer);
  // The peer lies outside what was copied, so the copy still points at the shared Hen template and
  // not at a new one.
  EXPECT_EQ(copy.peer.Get(), hen);
  EXPECT_EQ(copy.settings->speed, 1);
  EXPECT_EQ(hen->settings.Get(), Content::LoadAsset<SampleSettings>("t/Fast"));
  EXPECT_FALSE(Content::LoadTemplate("t/Missing"));
  // The path would lead back to Hen's own file, yet a name that climbs out of the folder finds
  // nothing. Like a missing template, it gives an empty result and does not throw.
  EXPECT_FALSE(Content::LoadTemplate("../templates/t/Hen"));
}

TEST_F(Loading, ActionsCallNamedOperationsOnTheCopy) {
  // Other carries two Samples, so "#b" is needed to pick the one with health 2. An action without
  // an object's name acts on the object that holds it.
  const auto& sample = Spawn<Sample>(R"(
components: {Sample: {peer: Other#b, actions: [Promote, Other.Deactivate]}}
children: {Other: {components: {Sample.a: , Sample.b: {health: 2}}}}
)");
  InvokeAll(sample.actions);
  EXPECT_EQ(sample.grade, Grade::High);
  EXPECT_EQ(sample.peer->health, 2);
  EXPECT_FALSE(sample.peer->Object().IsActive());
}

TEST_F(Loading, BrokenContentNamesItsFileLineAndFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"at: [1, 2\nturn: ]]", ":2: "},
      {"\x01\xff\xfe", ":1: this is not text"},
      {"\nchildren: {\xff\xfe: {}}", ":2: this is not text"},
      {"at: 1\nat: 2", ":2: 'at' is written twice"},
      {"\nposition: 1", ":2: an object has no key 'position'"},
      {"\nat: [1, 2]", ":2: 3 numbers are expected"},
      {"layer: Moon", ":1: there is no layer 'Moon'"},
      {"components:\n  Sampel: {}", ":2: there is no component 'Sampel'"},
      {"components:\n  Sample:\n    helth: 3", ":3: Sample has no field 'helth'; it has: health, "},
      {"components:\n  Sample:\n    action: Promote", ":3: Sample has no field 'action'; it has: actions, "},
      {"components:\n  Sample:\n    health: lots", ":3: 'lots' is not a whole number"},
      {"components:\n  Sample:\n    grade: Best", ":3: Grade has no 'Best'"},
      {"components:\n  Sample:\n    colour: octarine", ":3: there is no colour"},
      {"components:\n  Sample:\n    place: Hips/Leg", ":3: 'Hips/Leg' leads nowhere"},
      {"components:\n  Sample:\n    peer: A\nchildren: {A: }", ":3: 'A' .* has no Sample"},
      {"components: {Sample: {place: X}}\nchildren: {A: {children: {X: }}, B: {children: {X: }}}",
       ":1: 'X' could be"},
      {"components:\n  Sample:\n    peer: $nowhere", ":3: there is no template 'nowhere'"},
      {"components:\n  Sample:\n    settings: Nothing", ":3: there is no 'Nothing' in settings/"},
      {"components:\n  Sample:\n    actions: Fly", ":3: .*has the operation 'Fly'"},
      {"components:\n  Sample:\n    health: 0", ":2: Sample on .*: it needs health"},
      {"components:\n  Sample:\n    prices:\n      Low: {amount: 0}", ":4: Price: nothing is free"},
      {"override:\n  Arm: {at: 1}", ":2: there is no object 'Arm' to override"},
      {"extends: t/Armed\nchildren:\n  Sigth: {at: 1}", ":3: 'Sigth' is added beside the inherited 'Sight'"},
      {"extends: t/Armed\nchildren:\n  Model:\n    children:\n      canvas: {}", ":5: 'canvas' .* 'Canvas'"},
      {"\nextends: SELF", ":2: .* extends itself"},
      {"children:\n  A: {extends: SELF}\n  B: {extends: SELF}", ":2: this template contains itself"},
      {"&loop\nchildren: {A: *loop}", "contains itself"},
  };
  WriteContent("templates/t/Armed.yaml",
               "abstract: true\nchildren: {Sight: {}, Model: {children: {Canvas: {}}}}");
  int number = 0;
  for (const auto& [yaml, complaint] : cases) {
    const std::string name = "Broken" + std::to_string(number++);
    // A template that contains itself has to know its own name, which is made up here, so SELF
    // stands in for it in the table.
    WriteContent("templates/" + name + ".yaml", ReplaceAll(yaml, "SELF", name));
    const auto load = [&] { Content::LoadTemplate(name); };
    EXPECT_THAT(load, ::testing::ThrowsMessage<ContentError>(ContainsRegex(name + ".yaml.*" + complaint)))
        << yaml;
  }
}

TEST_F(Loading, CheckingFindsTheBrokenFilesAmongAllTheGameAndTestContent) {
  // No other file refers to this template and nothing loads it, yet the check has to find it.
  WriteContent("templates/Unused.yaml", "components: {Sample: {health: -1}}");
  WriteContent("scenes.yaml", "scenes:\n  - SplashScene\n  - Nowhere");
  // The list must match exactly, so a fault in any other game or test content fails this test as
  // well.
  EXPECT_THAT(Content::CheckAll(), ElementsAre(ContainsRegex("Unused.yaml:1: .*it needs health"),
                                               ContainsRegex("scenes.yaml:3: there is no scene 'Nowhere'")));
}

}  // namespace
}  // namespace engine
