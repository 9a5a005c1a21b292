/*
 * Turns the touches found in a step into events. Add collects pairs under a key that ignores their
 * order; Report, called once all are added, compares the keys with those of the last step,
 * announces ended pairs, then begun ones, and keeps this step's list for the next comparison.
 */
#include "engine/physics/internal/PairSet.h"

#include <algorithm>

#include "engine/physics/internal/ColliderProxy.h"

namespace engine {
namespace {

void DeliverTo(const SceneObject& object, Hook hook, const Contact& contact) {
  const bool isTrigger = hook == Hook::TriggerEntered || hook == Hook::TriggerLeft;
  // By index: a handler may add components.
  for (std::size_t i = 0; i < object.Components().size() && object.IsActive(); i++) {
    Component& component = *object.Components()[i];
    if (!component.Handles(hook)) continue;
    // Trigger pairs are added without a point or normal, so their handlers get the collider alone.
    if (isTrigger) {
      component.Deliver(hook, contact.collider);
    } else {
      component.Deliver(hook, contact);
    }
  }
}

void Deliver(Hook hook, const Contact& own, const Contact& other) {
  DeliverTo(own.collider.Object(), hook, other);
  if (&own.Object() != &own.collider.Object()) DeliverTo(own.Object(), hook, other);
}

}  // namespace

PairSet::Side::Side(const ColliderProxy& proxy)
    : collider(&proxy.Source()), identity(proxy.SourceIdentity()), stay(proxy.Stay()) {}

bool PairSet::Side::IsPresent() const {
  // The pointer may outlive its collider, so the identity is asked before it is followed.
  const ColliderProxy* proxy = identity.IsAlive() ? ColliderProxy::Of(*collider) : nullptr;
  return proxy && proxy->Stay() == stay;
}

void PairSet::Add(const ColliderProxy& first, const ColliderProxy& second, const Touch& touch) {
  // Stays 7 and 3 give 3 << 32 | 7 whichever comes first, so a pair matches itself across steps.
  const std::uint64_t older = std::min(first.Stay(), second.Stay()),
                      newer = std::max(first.Stay(), second.Stay());
  now.push_back({older << 32 | newer, Side(first), Side(second), touch});
}

void PairSet::Report() {
  SortNow();

  ListMissing(before, beforeOrder, nowOrder);
  for (Pair& pair : changed) {
    pair.touch = {};
    Announce(ended, pair);
  }

  ListMissing(now, nowOrder, beforeOrder);
  std::sort(changed.begin(), changed.end(), [](const Pair& a, const Pair& b) {
    return std::tie(a.touch.moment, a.key) < std::tie(b.touch.moment, b.key);
  });
  for (const Pair& pair : changed) Announce(began, pair);

  before.swap(now);
  beforeOrder.swap(nowOrder);
  now.clear();
}

void PairSet::SortNow() {
  nowOrder.clear();
  for (std::uint32_t i = 0; i < now.size(); i++) nowOrder.emplace_back(now[i].key, i);
  std::sort(nowOrder.begin(), nowOrder.end());
  // Equal keys lie by place, so the first added stays: keys 9, 4, 9 leave (4, 1) and (9, 0).
  nowOrder.erase(std::unique(nowOrder.begin(), nowOrder.end(),
                             [](const Keyed& a, const Keyed& b) { return a.first == b.first; }),
                 nowOrder.end());
}

// Both orders must be sorted, as one walk serves both: from 2, 5, 8 against 5, 9 it lists 2 and 8.
void PairSet::ListMissing(const std::vector<Pair>& from, const std::vector<Keyed>& fromOrder,
                          const std::vector<Keyed>& inOrder) {
  changed.clear();
  auto in = inOrder.begin();
  for (const auto& [key, place] : fromOrder) {
    while (in != inOrder.end() && in->first < key) ++in;
    if (in == inOrder.end() || in->first != key) changed.push_back(from[place]);
  }
}

void PairSet::Announce(Hook hook, const Pair& pair) {
  // Asked at each pair's turn, since handlers of earlier pairs may have removed a collider.
  if (!pair.first.IsPresent() || !pair.second.IsPresent()) return;
  Collider &first = *pair.first.collider, &second = *pair.second.collider;
  // Each side receives the other's contact, with the normal turned towards the receiver.
  const Contact withFirst{first, first.Body(), pair.touch.point, -pair.touch.normal};
  const Contact withSecond{second, second.Body(), pair.touch.point, pair.touch.normal};
  Deliver(hook, withFirst, withSecond);
  Deliver(hook, withSecond, withFirst);
}

}  // namespace engine
