/*
 * Turns the compact form of a level's waves into full records, and answers questions about the
 * finished ones. Expansion goes from the outside in: a wave written as lanes becomes a list of
 * mini-waves, and the text lines of a mini-wave become spawn entries, each parsed by an Order.
 * FollowLane then fills whatever path and spawn positions are still empty from the lane's scene
 * object. The remaining methods only read the records, to count units, find a boss or choose where
 * the alerts point.
 */
#include "level/waves/WaveInfo.h"

#include "level/enemies/Enemy.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {
namespace {

/// Metres between the units of a row.
constexpr float ROW_SPACING = 1.1f;

/// One line of a mini-wave, such as "Soldier x6 abreast 3 every 1.5" or "wait 4".
struct Order {
  // Takes the first word as the unit and the rest as options in whatever order they come; an
  // option given twice keeps its later value. A word that is missing, unknown or not a number
  // where one is due goes to `line.Fail`.
  explicit Order(const DataNode& line) {
    std::vector<std::string_view> words = Split(line.Text(), ' ');
    std::erase(words, "");
    std::size_t at = 0;
    const auto next = [&] {
      if (at == words.size()) line.Fail("the line ends too early");
      return words[at++];
    };
    const auto number = [&](std::string_view word) {
      const auto value = ParseFloat(word);
      if (!value) line.Fail(fmt::format("'{}' is no number", word));
      return *value;
    };

    unit = next();
    // A pause must name its length: "wait 4" sets `interval` to 4, while a unit without "every"
    // keeps 1.
    if (IsPause()) interval = number(next());
    while (at < words.size()) {
      const std::string_view word = next();
      if (word == "every") {
        interval = number(next());
      } else if (word == "abreast") {
        abreast = ToInt(number(next()));
      } else if (word == "side") {
        side = number(next());
      } else if (word == "as") {
        preset = next();
      } else if (word.starts_with('x')) {
        // The number follows the letter directly, so "x6" gives a count of 6.
        count = ToInt(number(word.substr(1)));
      } else {
        line.Fail(fmt::format("'{}' is none of xN, every, abreast, side and as", word));
      }
    }
    // `abreast` is a divisor in OffsetOf and ExpandOrders, so a zero must not get past this point.
    if (count < 1 || abreast < 1) line.Fail("counts start at 1");
  }

  bool IsPause() const { return unit == "wait"; }

  // Centres a full row on `side`, or on the path without one: three abreast stand at -1.1, 0 and
  // 1.1, and with "side 2" at 0.9, 2 and 3.1. An incomplete last row fills up from the same end
  // and is not centred again. Units in single file keep NO_CUSTOM_OFFSET unless a side is given.
  float OffsetOf(int index) const {
    if (abreast == 1) return side.value_or(NO_CUSTOM_OFFSET);
    return side.value_or(0) +
           (static_cast<float>(index % abreast) - static_cast<float>(abreast - 1) / 2) * ROW_SPACING;
  }

  std::string unit, preset;
  int count = 1, abreast = 1;
  float interval = 1;
  std::optional<float> side;
};

/// A line's first row comes its own interval after the row before it, unless a pause or the start says when.
DataNode ExpandOrders(const DataNode& lines) {
  std::vector<DataNode> entries;
  // The start counts as a pause of 0, so the first unit does not wait for its own interval.
  std::optional<float> pause = 0;
  for (const DataNode& line : lines.Items()) {
    if (line.IsMap()) {
      entries.push_back(line);
      // An entry written out in full keeps the delay it has, and the line after it begins with its
      // own interval.
      pause.reset();
      continue;
    }
    const Order order(line);
    if (order.IsPause()) {
      // Pauses in a row add up: "wait 2" and then "wait 3" hold the next unit back for 5 seconds.
      pause = pause.value_or(0) + order.interval;
      continue;
    }
    for (int i = 0; i < order.count; i++) {
      // The exchange uses the pause up on the first unit, where it replaces the interval. After
      // "wait 4", "Soldier x6 abreast 3 every 1.5" gets the delays 4, 0, 0, 1.5, 0, 0; directly
      // after another line it gets 1.5, 0, 0, 1.5, 0, 0.
      const float delay = std::exchange(pause, {}).value_or(i % order.abreast == 0 ? order.interval : 0);
      const DataNode entry = line.MakeMap({{"unit", line.MakeText("$enemies/" + order.unit)},
                                           {"delay", line.MakeNumber(delay)},
                                           {"customMoveXOffset", line.MakeNumber(order.OffsetOf(i))}});
      // With a preset, the count is of formations: x2 makes two entries that each send the whole
      // preset.
      entries.push_back(order.preset.empty()
                            ? entry
                            : entry.With("spawnPreset", line.MakeText("formations/" + order.preset)));
    }
  }
  return lines.MakeList(std::move(entries));
}

}  // namespace

STEELHOLD_REGISTER(SpawnPreset)

DataNode SpawnPresetInfo::ExpandData(const DataNode& data) {
  // Only a list is rewritten: `[0.5, -1]` becomes a delay of 0.5 and an offset of -1. Other forms
  // pass through unchanged.
  if (!data.IsList()) return data;
  if (data.Items().size() != 2) data.Fail("a step is [delay, offset]");
  return data.MakeMap({{"delay", data.Items()[0]}, {"customMoveXOffset", data.Items()[1]}});
}

void SpawnPreset::Validate(Validator& validator) const {
  // Without a step, an entry with this preset would count as no unit at all.
  validator.Require(!spawnPresetInfos.empty(), "a preset needs a step");
}

int SpawnInfo::CharacterCount() const {
  return spawnPreset ? static_cast<int>(spawnPreset->spawnPresetInfos.size()) : 1;
}

// ---- Mini-waves

DataNode MiniWave::ExpandData(const DataNode& data) {
  return data["spawnSequence"] ? data.With("spawnSequence", ExpandOrders(data["spawnSequence"])) : data;
}

// What content has set itself wins, since only empty fields are filled; a second call therefore
// changes nothing. The first child serves both as spawn point and as first point of the path.
void MiniWave::FollowLane() {
  if (!lane || lane->Children().empty()) return;
  if (pointsForEnemyMove.empty()) pointsForEnemyMove.assign(lane->Children().begin(), lane->Children().end());
  if (availableTransformsForMiniWave.empty()) availableTransformsForMiniWave = {lane->Child(0)};
  for (SpawnInfo& entry : spawnSequence) {
    if (!entry.spawnPosition) entry.spawnPosition = lane->Child(0);
  }
}

Vec3 MiniWave::GetWorldPositionForAnnouncer() const {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  // Here the alert points at the start of the path, and `at` throws if the mini-wave has no
  // points.
  if (level && level->IsTowerDefenceLevel()) return pointsForEnemyMove.at(0)->Position();
  Vec3 average = ZERO;
  for (const auto& point : availableTransformsForMiniWave) {
    // Each point is divided before it is added, so an empty list gives ZERO without a division:
    // points at x 2 and 6 average to 4.
    average += point->Position() / static_cast<float>(availableTransformsForMiniWave.size());
  }
  return average;
}

// ---- Waves

DataNode WaveInfo::ExpandData(const DataNode& data) {
  // Without this key, each key of the map is read as a lane's name, so a wave that sets other
  // fields too has to be written in the full form.
  if (data.Has("miniWaves")) return data;
  std::vector<DataNode> miniWaves;
  for (const auto& [lane, lines] : data.Entries()) {
    miniWaves.push_back(lines.MakeMap({{"lane", lines.MakeText(lane)}, {"spawnSequence", lines}}));
  }
  return data.MakeMap({{"miniWaves", data.MakeList(std::move(miniWaves))}});
}

void WaveInfo::Validate(Validator& validator) const {
  validator.Require(CharacterCount() > 0, "a wave needs a unit");
  for (const int index : miniWavesForAnnouncers) {
    validator.Require(index >= 0 && index < std::ssize(miniWaves), "there is no such mini-wave to announce");
  }
}

// Walks the mini-waves and not the list of indices, so the result keeps the wave's order and an
// index listed twice gives one pointer. The pointers lead into `miniWaves` and hold only while
// that vector is neither resized nor destroyed.
std::vector<const MiniWave*> WaveInfo::GetWavesForAnnouncers() const {
  const bool isForAll = isNeedUseAllMiniWavesForAnnouncers || miniWavesForAnnouncers.empty();
  std::vector<const MiniWave*> announced;
  for (int i = 0; i < std::ssize(miniWaves); i++) {
    if (isForAll || std::ranges::count(miniWavesForAnnouncers, i) > 0) announced.push_back(&miniWaves[i]);
  }
  return announced;
}

int WaveInfo::CharacterCount() const {
  int count = 0;
  for (const MiniWave& miniWave : miniWaves) {
    for (const SpawnInfo& entry : miniWave.spawnSequence) count += entry.CharacterCount();
  }
  return count;
}

bool WaveInfo::IsBossWave() const {
  const auto isBoss = [](const SpawnInfo& entry) {
    // A unit of another kind gives null here and does not make it a boss wave.
    const auto* enemy = entry.unit.As<Enemy>();
    return enemy && enemy->IsBoss();
  };
  return std::ranges::any_of(miniWaves, [&](const MiniWave& miniWave) {
    return std::ranges::any_of(miniWave.spawnSequence, isBoss);
  });
}

}  // namespace game
