/*
 * Places pooled numbers on units. Damage numbers are launched and forgotten, while collected
 * resources are tracked in a stack for each collector, so that a further pickup of the same
 * currency adds to its note. A note leaves its stack through the callback given to it at launch.
 * One flag stops both kinds from being made.
 */
#include "level/notifications/UiNotifications.h"

#include "combat/interfaces/IResourceCollector.h"
#include "combat/units/BaseUnit.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "level/notifications/NotificationItems.h"

namespace game {

STEELHOLD_REGISTER(UiNotifications)

void UiNotifications::ShowDamageNotificationForUnit(BaseUnit& damagedUnit, int damage, bool isCritical,
                                                    std::optional<Color> notificationColor) {
  const UnitDataBehaviour* data = damagedUnit.UnitDataBehaviour();
  SceneObject* point = data ? data->DamageNotificationTransform() : nullptr;
  const Ref<DamageInGameNotificationItem>& source = isCritical ? critDamageItemPrefab : damageItemPrefab;
  // The order matters: without unit data the point is null, so the test of the point also guards
  // the use of data after it.
  if (!canSpawn || !source || !point || !point->IsActive() || !data->IsVisualEnabled()) return;

  // The scale below undoes that of the parent: a point at world scale 2 gives the number 0.5. The
  // floor of 0.1 avoids a division by zero and limits the enlargement to ten times.
  DamageInGameNotificationItem& item = Pool::Take(*source, {.position = point->Position(), .parent = point});
  // A large unit's numbers are no larger than anyone's.
  item.Object().SetLocalScale(ONE / std::max(point->WorldScale().x, 0.1f));
  item.Initialize(damage, isCritical ? std::nullopt : notificationColor);
}

void UiNotifications::ShowCollectResourceNotification(IResourceCollector& unit, CurrencyType resourceType,
                                                      int amount) {
  SceneObject& parent = unit.RecoursesNotificationParent();
  if (!canSpawn || !collectResourcePrefab || !parent.IsActive()) return;
  // Drops the entries of collectors that are gone. It comes before the lookup, since erasing could
  // invalidate the reference to the list.
  std::erase_if(collectResourceNotificationsByUnit.Entries(), [](const auto& entry) { return !entry.first; });
  Notes& notes = collectResourceNotificationsByUnit[unit];
  const auto same =
      std::ranges::find(notes, resourceType, [](const auto& note) { return note->ResourceType(); });
  if (same != notes.end()) {
    (*same)->IncreaseAmount(amount);
    return;
  }

  // The lowest free slot above the bottom note.
  auto slot = notes.begin();
  // With slots 0, 1 and 3 taken, the count stops at 2 and the new note goes in before 3, which
  // keeps the list sorted. With 1 and 2 taken it gets 3, as the search starts at the bottom note.
  int order = notes.empty() ? 0 : notes.front()->NotificationOrder();
  for (; slot != notes.end() && (*slot)->NotificationOrder() == order; ++slot) order++;

  CollectResourceNotification& note = Pool::Take(*collectResourcePrefab, {.parent = &parent});
  note.SetNotificationOrder(order);
  note.Object().SetLocalRotation(NO_ROTATION);
  note.Object().SetLocalPosition(UP * (Y_DISTANCE_BETWEEN_NOTIFICATIONS * static_cast<float>(order)));
  notes.insert(slot, note);
  // The note may outlive its collector, so the callback holds a Ref and not the plain reference.
  note.Initialize(resourceType, amount, {this, [this, collector = Ref(unit)](CurrencyType type) {
                                           RemoveNotificationItem(collector, type);
                                         }});
}

void UiNotifications::RemoveNotificationItem(Ref<IResourceCollector> unit, CurrencyType resourceType) {
  if (Notes* notes = collectResourceNotificationsByUnit.Find(unit)) {
    std::erase_if(*notes, [resourceType](const auto& note) { return note->ResourceType() == resourceType; });
  }
}

void UiNotifications::StopAllNotifications() { SetRunning(false); }

void UiNotifications::ContinueAllNotifications() { SetRunning(true); }

// Notes switched off here start their despawn timer, so continuing brings back only those that
// have not yet gone to the pool.
void UiNotifications::SetRunning(bool isRunning) {
  canSpawn = isRunning;
  for (const auto& [collector, notes] : collectResourceNotificationsByUnit) {
    for (const auto& note : notes) note->Object().SetActive(isRunning);
  }
}

}  // namespace game
