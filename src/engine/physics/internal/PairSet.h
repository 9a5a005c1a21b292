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
    std::uint64_t key;
    Side first, second;
    Touch touch;
  };

  /// A key and the place of its pair in the list that it was taken from.
  using Keyed = std::pair<std::uint64_t, std::uint32_t>;

  /// Lists the keys of `now` in order, each once, with the place where it was first added.
  void SortNow();
  /// Copies to `changed` each pair of `from` whose key `in` lacks, by key.
  void ListMissing(const std::vector<Pair>& from, const std::vector<Keyed>& fromOrder,
                   const std::vector<Keyed>& inOrder);
  static void Announce(Hook hook, const Pair& pair);

  Hook began, ended;
  /// As added; only the few that changed are ever copied.
  std::vector<Pair> before, now, changed;
  /// Sorting and comparing these moves far less than the pairs would.
  std::vector<Keyed> beforeOrder, nowOrder;
};

}  // namespace engine
