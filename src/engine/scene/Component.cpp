/*
 * Connects a component to the world and the routine runner, and brings it its trigger, contact and
 * pointer events. Enabling, resting and removal are handed to the World, which keeps the matching
 * state. The Deliver overloads first run a pending start hook and then call the virtual method
 * inside Guarded, so that an exception is logged against this component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A null passes the first cast as no object, and has to be caught before typeid dereferences it.
std::string Describe(const Tracked* thing) {
  if (const auto* object = dynamic_cast<const SceneObject*>(thing)) return object->Path();
  if (!thing) return "The game";
  const std::string type = SimpleTypeName(typeid(*thing));
  const auto* component = dynamic_cast<const Component*>(thing);
  return component ? fmt::format("{} ({})", component->Object().Path(), type) : type;
}

int Offset(Hook hook, Hook first) { return static_cast<int>(hook) - static_cast<int>(first); }

}  // namespace

void LogCaughtException(Id where) {
  try {
    // Rethrows the exception being handled to learn its type, so this may only be called from
    // within a catch block; anywhere else a bare throw ends the program.
    throw;
  } catch (const std::exception& error) {
    LogError("{}: {}", Describe(where.Get()), error.what());
  } catch (...) {
    LogError("{}: an unknown exception", Describe(where.Get()));
  }
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(isEnabled, enabled) == enabled) return;
  object->MarkStructureChanged();
  World::Current().Refresh(*this);
}

void Component::RestFrames() { World::Current().Rest(*this); }

void Component::WakeFrames() { World::Current().Wake(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // The routine is dropped without running its first step, and the caller gets an empty handle.
  if (!object->IsActive()) return {};
  // Set before Start, because the first step runs inside it and may call StopAllRoutines, which
  // does nothing while the flag is off.
  hasRoutines = true;
  return RoutineRunner::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) RoutineRunner::Current().StopAllOf(*this);
}

void Component::Remove() { World::Current().DoomComponent(*this); }

void Component::Deliver(Hook hook, Collider& other) {
  World::StartIfPending(*this);
  // Tested after the start hook, since that hook may itself have deactivated the object.
  if (!isCreated || !object->IsActive()) return;
  Guarded(Identity(),
          [&] { hook == Hook::TriggerEntered ? WhenTriggerEntered(other) : WhenTriggerLeft(other); });
}

void Component::Deliver(Hook hook, const Contact& contact) {
  World::StartIfPending(*this);
  if (!isCreated || !object->IsActive()) return;
  Guarded(Identity(),
          [&] { hook == Hook::ContactBegan ? WhenContactBegan(contact) : WhenContactEnded(contact); });
}

void Component::Deliver(Hook hook, const PointerEvent& pointer) {
  // In the order of the Hook enumerators from PointerDown on, and both must change together.
  // Clicked is 9 and PointerDown 7, so the offset 2 picks WhenClicked.
  constexpr void (Component::*METHODS[])(const PointerEvent&) = {
      &Component::WhenPointerDown, &Component::WhenPointerUp, &Component::WhenClicked,
      &Component::WhenDragBegan,   &Component::WhenDragged,   &Component::WhenDragEnded,
      &Component::WhenScrolled};
  World::StartIfPending(*this);
  Guarded(Identity(), [&] { (this->*METHODS[Offset(hook, Hook::PointerDown)])(pointer); });
}

}  // namespace engine
