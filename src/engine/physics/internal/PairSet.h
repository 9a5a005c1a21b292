#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// The pairs of colliders that touch, of one kind: triggers or contacts. Each step lists them afresh, and
/// the difference from the step before becomes events. A pair that lost a collider ends in silence.
class PairSet {
 public:
  /// How two colliders touch. The normal points towards the first.
  struct Touch {
    Vec3 point, normal;
    /// When in the step they met, 0..1. Earlier pairs report first.
    float moment = 0;
  };

  PairSet(Hook began, Hook ended) : began(began), ended(ended) {}

  /// A pair may be added twice; one of the two counts.
  void Add(const ColliderProxy& first, const ColliderProxy& second, const Touch& touch);
  /// Handlers may do anything to the scene.
  void Report();

 private:
  /// Holds what a `Ref` would, taken from the proxy rather than from the collider itself.
  struct Side {
    explicit Side(const ColliderProxy& proxy);
    bool IsPresent() const;

    Collider* collider;
    Id identity;
    std::uint32_t stay;
  };
  struct Pair {
    bool operator<(const Pair& other) const { return key < other.key; }
    bool operator==(const Pair& other) const { return key == other.key; }

    std::uint64_t key;
    Side first, second;
    Touch touch;
  };

  /// Sorts `now` by key, keeping the first added of each pair.
  void SortNow();
  void ListMissing(const std::vector<Pair>& from, const std::vector<Pair>& in);
  static void Announce(Hook hook, const Pair& pair);

  Hook began, ended;
  std::vector<Pair> before, now, changed;
  /// Keys and places in `now`: sorting these moves far less than sorting the pairs.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
};

}  // namespace engine
