/*
 * Checks how values turn into stored text and come back: first QuorJson by itself, then the
 * preference helpers, which keep their values in Store. Stack and Deck are the sample records,
 * Stack being both the base of Deck and a value in its map. The preference tests write through a
 * helper and often read the raw entry from Store too, which pins the stored format as well as the
 * round trip.
 */
#include "engine/storage/Store.h"
#include "foundation/storage/CustomPlayerPrefs.h"
#include "foundation/storage/TimeStamps.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ::testing::ElementsAre, ::testing::HasSubstr, ::testing::IsEmpty, ::testing::Pair,
    ::testing::StartsWith;

STEELHOLD_ENUM(Grade, Plain = 1, Fine, Superb);

struct Stack {
  int level = 1;
  int count = 0;
  bool operator==(const Stack&) const = default;

  STEELHOLD_RECORD(Stack, level, count)
};

struct Deck : Stack {
  std::string key;
  Grade grade = Grade::Plain;
  float chance = 0.5f;
  bool isEquipped = false;
  std::optional<std::vector<int>> slots;
  OrderedMap<Grade, Stack> stacks;
  bool operator==(const Deck&) const = default;

  // A derived record writes its own fields in this order and the base's after them, so level and
  // count close the text.
  STEELHOLD_DERIVED_RECORD(Deck, Stack, key, grade, chance, isEquipped, slots, stacks)
};

using QuorJsonTest = EngineTest;
using CustomPlayerPrefsTest = EngineTest;

TEST_F(QuorJsonTest, WritesTheStoredFormAndReadsItBack) {
  // The empty slots leave no trace in the text, while the map keeps its insertion order, 3 before
  // 1, with enum keys written as bare numbers.
  Deck deck{{2, -1}, "A", Grade::Fine, 0.00001f, true, {}, {{Grade::Superb, {4, 5}}, {Grade::Plain, {}}}};
  const std::string json = QuorJson::ToJson(deck);
  EXPECT_EQ(json, R"({"key":"A","grade":2,"chance":1E-05,"isEquipped":true,)"
                  R"("stacks":{3:{"level":4,"count":5},1:{"level":1,"count":0}},"level":2,"count":-1})");
  EXPECT_EQ(QuorJson::GetFromJson<Deck>(json), deck);

  deck.slots = {3, 1};
  EXPECT_THAT(QuorJson::ToJson(deck), HasSubstr(R"("slots":[3,1],)"));
  EXPECT_EQ(QuorJson::GetFromJson<Deck>(QuorJson::ToJson(deck)), deck);
}

TEST_F(QuorJsonTest, TextIsStoredAsPrintableAscii) {
  const std::string text = "\"\\/\n\x01 é€😀";
  const std::string json = R"("\"\\/\n\u0001 \u00e9\u20ac\ud83d\ude00")";
  EXPECT_EQ(QuorJson::ToJson(text), json);
  EXPECT_EQ(QuorJson::GetFromJson<std::string>(json), text);
  // The byte ff gives one replacement mark, and the cut-off sequence e2 82 gives one more for both
  // its bytes.
  EXPECT_EQ(QuorJson::ToJson(std::string("\xff\xe2\x82")), R"("\ufffd\ufffd")");
  // A high surrogate without its partner becomes U+FFFD, and the escape after it is still read as
  // A.
  EXPECT_EQ(QuorJson::GetFromJson<std::string>(R"("\ud83d\u0041")"), "\uFFFDA");
}

TEST_F(QuorJsonTest, IsLenientAboutWhatAFieldHolds) {
  // Fields that are absent or of the wrong shape take the record's own defaults, such as level 1
  // and chance 0.5. A malformed number differs: 1.5 for an int and 1x for a float give 0. Enums
  // are read by name or quoted number, even 9, which has no name.
  const std::pair<const char*, Deck> cases[] = {
      {R"( { "count" : 3 , "unknown" : [{1:2}] } trailing)", {{1, 3}}},
      {R"({"level":"7","key":5,"chance":null,"slots":{},"Count":9})", {}},
      {R"({"level":1.5,"chance":1x})", {{0, 0}, "", Grade::Plain, 0}},
      {R"({"grade":"Superb"})", {{}, "", Grade::Superb}},
      {R"({"grade":"9"})", {{}, "", Grade{9}}},
      {R"({"stacks":{"2":{"count":5},"Superb":{}}})",
       {{}, "", Grade::Plain, 0.5f, false, {}, {{Grade::Fine, {1, 5}}, {Grade::Superb, {}}}}},
  };
  for (const auto& [json, expected] : cases)
    EXPECT_EQ(QuorJson::GetFromJson(json, Deck{{-1, -1}}), expected) << json;
  EXPECT_THAT((QuorJson::GetFromJson<OrderedMap<int, int>>(R"({"3":4,5:6})").Entries()),
              ElementsAre(Pair(3, 4), Pair(5, 6)));
}

TEST_F(QuorJsonTest, GivesTheDefaultAndLogsOnlyWhatIsBroken) {
  const Deck fallback{{8, 8}};
  for (const char* json : {"", "null", "[1]", "12"})
    EXPECT_EQ(QuorJson::GetFromJson(json, fallback), fallback) << json;
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // One fault costs the whole record: the level 2 read before the text breaks off is dropped for
  // the fallback's 8. The keys 1 and "1" are the same key and so a duplicate, and the long run of
  // brackets must end in a logged error instead of exhausting the stack.
  const std::string broken[] = {R"({"level":2)",
                                R"({"key":"open)",
                                R"({"key":"\u12"})",
                                R"({"grade":"Unheard"})",
                                R"({"stacks":{1:{},"1":{}}})",
                                R"({"stacks":{[]:{}}})",
                                "garbage",
                                std::string(100000, '[')};
  for (const std::string& json : broken) {
    EXPECT_EQ(QuorJson::GetFromJson(json, fallback), fallback) << json.substr(0, 40);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Deck have error json info "))) << json.substr(0, 40);
  }
}

TEST_F(QuorJsonTest, DatesVectorsAndCurvesHaveTheirOwnShapes) {
  EXPECT_EQ(QuorJson::ToJson(DateTime{5}), R"({"__type":"DateTime","iso":"5"})");
  EXPECT_EQ(QuorJson::GetFromJson<DateTime>(R"({"__type":"DateTime","iso":"2024-05-31T18:30:00Z"})"),
            DateTime::FromCivil({2024, 5, 31, 18, 30}));
  EXPECT_EQ(QuorJson::ToJson(Vec3(1, 0.1f, -2)), R"({"x":1,"y":0.1,"z":-2})");
  EXPECT_EQ(QuorJson::GetFromJson<Color>(R"({"g":0.5,"a":0})"), (Color{1, 0.5f, 1, 0}));
  const std::string curve = QuorJson::ToJson(Curve(Ease::InQuad));
  EXPECT_THAT(curve, StartsWith(R"({"__type":"AnimationCurve","keys":[{"inTangent":)"));
  EXPECT_NEAR(QuorJson::GetFromJson<Curve>(curve).Evaluate(0.6f), 0.36f, 0.01f);
}

TEST_F(QuorJsonTest, ANumberThatIsNotFiniteDoesNotCostTheRecord) {
  Deck deck{{6, 6}};
  deck.chance = std::numeric_limits<float>::infinity();
  EXPECT_EQ(QuorJson::GetFromJson<Deck>(QuorJson::ToJson(deck)).level, 6);
}

TEST_F(CustomPlayerPrefsTest, ValuesSurviveARestartInTheirStoredForms) {
  CustomPlayerPrefs::SetBool("flag", true);
  CustomPlayerPrefs::SetDouble("double", 0.1);
  CustomPlayerPrefs::SetObjectValue("stack", Stack{3, 4});
  CustomPlayerPrefs::SetObjectValue("absent", std::optional<Stack>());
  CommonPlayerPrefs::SetMusicEnabled(false);
  Restart();

  EXPECT_EQ(Store::GetInt("flag"), 1);
  EXPECT_EQ(Store::GetString("double"), "0.10000000000000001");
  EXPECT_EQ(CustomPlayerPrefs::GetDouble("double"), 0.1);
  EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Stack>("stack"), (Stack{3, 4}));
  // An empty optional is stored as an empty string, so the key exists and "missing" is not
  // returned.
  EXPECT_EQ(Store::GetString("absent", "missing"), "");
  EXPECT_EQ(Store::GetInt("is_music_enabled", -1), 0);
  EXPECT_TRUE(CommonPlayerPrefs::IsSoundEnabled());
}

TEST_F(CustomPlayerPrefsTest, UnreadableValuesGiveTheDefault) {
  Store::SetInt("two", 2);
  Store::SetString("words", "soon");
  // This is 2^62 - 1, which fits a 64-bit integer but still gives the default when read as a date.
  Store::SetString("far", "4611686018427387903");
  EXPECT_FALSE(CustomPlayerPrefs::GetBool("two", true));
  EXPECT_EQ(CustomPlayerPrefs::GetDouble("words", 3), 3);
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("words", {9}).ticks, 9);
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("far", {9}).ticks, 9);
  EXPECT_EQ(QuorCommon::TimeManager::GetTime("words"), -1);
}

TEST_F(CustomPlayerPrefsTest, ALocalTimeIsStoredAsItsInstantAndFollowsTheZone) {
  const DateTime minuteAfterEpoch = DateTime::FromCivil({1970, 1, 1, 0, 1}, DateTime::Kind::Utc);
  WallClock::Replace(minuteAfterEpoch, TimeSpan::FromSeconds(2 * 3600));
  CustomPlayerPrefs::SetDateTime("date", WallClock::Now());
  QuorCommon::TimeManager::SaveCurrentTime("stamp");
  // The top bit marks a local time and the rest counts UTC ticks: 621355968600000000 - 2^63 gives
  // this number. The zone of two hours leaves no mark on it.
  EXPECT_EQ(Store::GetString("date"), "-8602016068254775808");
  EXPECT_EQ(Store::GetString("stamp"), "60");

  WallClock::Replace(minuteAfterEpoch, TimeSpan::FromSeconds(5 * 3600));
  // 00:01 UTC is 05:01 in the new zone; a stored wall time would have given 2.
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("date").ToCivil().hour, 5);
}

}  // namespace
}  // namespace game
