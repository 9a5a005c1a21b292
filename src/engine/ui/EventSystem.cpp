/*
 * Turns each frame's touches and wheel movement into hook calls on scene components. A frame task
 * runs the single dispatcher in the input phase, which opens a `Press` for a touch that begins,
 * feeds it later movement and erases it once the touch is over. `HitAt` finds the object under a
 * point and `HandlerOf` climbs from there to the nearest one that listens. The dispatcher also
 * holds the event systems that `IsInputOn` consults, so switching one off ends the open presses at
 * the next dispatch.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// How far a finger moves before it drags, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.01f;

// The state is tested just before each delivery, so a component that an earlier handler in this
// loop disabled gets nothing.
void Send(const Ref<SceneObject>& target, Hook hook, const PointerEvent& event) {
  if (!target) return;
  for (const auto& component : target->GetComponents<Component>()) {
    if (component && component->Handles(hook) && component->IsActiveAndEnabled())
      component->Deliver(hook, event);
  }
}

/// One finger from its press to its release. Who hears of it is fixed at the press.
class Press {
 public:
  // All targets are looked up before the down is sent, so whatever its handler changes in the
  // scene cannot alter who hears the rest.
  explicit Press(const Touch& touch) : event{touch.id, touch.position, {}, touch.position} {
    SceneObject* hit = EventSystem::HitAt(touch.position);
    event.hit = hit;
    upTarget = EventSystem::HandlerOf(hit, Hook::PointerUp);
    clickTarget = EventSystem::HandlerOf(hit, Hook::Clicked);
    dragTarget = EventSystem::HandlerOf(hit, Hook::Dragged);
    if (!dragTarget) dragTarget = EventSystem::HandlerOf(hit, Hook::DragBegan);
    Send(EventSystem::HandlerOf(hit, Hook::PointerDown), Hook::PointerDown, event);
  }

  int PointerId() const { return event.pointerId; }

  void Follow(const Touch& touch) {
    // Kept up to date even with no drag target, because `End` tests this position for the click.
    event.position = touch.position;
    event.delta = touch.delta;
    if (!dragTarget || touch.delta == Vec2(0)) return;
    // Measured from the press and not from the last frame, so slow movement adds up. On a screen
    // 2000 pixels high the drag begins beyond 20 pixels.
    if (!isDragging && Distance(event.position, event.pressPosition) > DRAG_THRESHOLD * Screen::Size().y)
      BeginDrag();
    if (isDragging) Send(dragTarget, Hook::Dragged, event);
  }

  void End(bool mayClick) const {
    // Decided before the up is sent, as its handler may move or hide what lies under the finger.
    // The release must lead to the same click handler as the press did.
    const bool isClick =
        mayClick && clickTarget &&
        EventSystem::HandlerOf(EventSystem::HitAt(event.position), Hook::Clicked) == clickTarget.Get();
    Send(upTarget, Hook::PointerUp, event);
    if (isClick) Send(clickTarget, Hook::Clicked, event);
    if (isDragging) Send(dragTarget, Hook::DragEnded, event);
  }

 private:
  void BeginDrag() {
    isDragging = true;
    if (clickTarget != dragTarget) clickTarget = nullptr;
    // The exchange clears `upTarget`, so `End` sends no second up to an object that has lost the
    // pointer to the drag.
    if (upTarget != dragTarget) Send(std::exchange(upTarget, nullptr), Hook::PointerUp, event);
    Send(dragTarget, Hook::DragBegan, event);
  }

  PointerEvent event;
  Ref<SceneObject> upTarget, clickTarget, dragTarget;
  bool isDragging = false;
};

struct Dispatcher {
  void Dispatch() {
    // Each touch asks anew, as the one before may have switched input off.
    for (const Touch& touch : Input::Touches()) {
      if (EventSystem::IsInputOn()) Dispatch(touch);
    }
    if (!EventSystem::IsInputOn()) {
      // Without a click, but with the up and any drag end. A finger that stays down has no press
      // afterwards and is ignored until a new touch begins.
      for (const Press& press : std::exchange(presses, {})) press.End(false);
    } else if (Input::WheelDelta() != Vec2(0)) {
      const PointerEvent event{.position = Input::PointerPosition(),
                               .scroll = Input::WheelDelta(),
                               .hit = EventSystem::HitAt(Input::PointerPosition())};
      Send(EventSystem::HandlerOf(event.hit.Get(), Hook::Scrolled), Hook::Scrolled, event);
    }
  }

  void Dispatch(const Touch& touch) {
    const auto press = std::ranges::find(presses, touch.id, &Press::PointerId);
    if (touch.phase == TouchPhase::Began) {
      presses.emplace_back(touch);
    } else if (press != presses.end()) {
      // The last movement is followed before the press ends, so the up and the click test use the
      // final position.
      press->Follow(touch);
      if (!touch.IsOver()) return;
      // A touch that is over in any other phase than `Ended` gives no click.
      press->End(touch.phase == TouchPhase::Ended);
      presses.erase(press);
    }
  }

  // Null entries count as switched on, and are dropped when the next event system is created.
  std::vector<Ref<EventSystem>> switches;
  std::vector<Press> presses;
};

Global<Dispatcher> dispatcher;

const FrameTask DISPATCH_POINTERS(
    Phase::Input, [] { dispatcher->Dispatch(); }, 10);

}  // namespace

STEELHOLD_REGISTER(EventSystem)

bool EventSystem::IsInputOn() {
  // With no event systems the list is empty and input is on.
  return std::ranges::all_of(dispatcher->switches,
                             [](const auto& system) { return !system || system->IsActiveAndEnabled(); });
}

SceneObject* EventSystem::HitAt(Vec2 screenPoint) {
  const std::vector<const UiElement*> elements = CanvasTree::AllElements();
  // Searched from the end, since later elements are drawn over earlier ones.
  const auto hit = std::find_if(elements.rbegin(), elements.rend(), [&](const UiElement* element) {
    const bool takesTouches =
        element->hasPointerHooks || std::ranges::any_of(element->graphics, &Graphic::TakesTouches);
    return takesTouches && element->blocksTouches && element->rectangle->ContainsScreenPoint(screenPoint) &&
           element->IsUnmaskedAt(screenPoint);
  });
  return hit == elements.rend() ? nullptr : (*hit)->object;
}

SceneObject* EventSystem::HandlerOf(SceneObject* hit, Hook hook) {
  for (SceneObject* object = hit; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      // A disabled handler does not stop the climb, so the event can pass to an ancestor.
      if (component->Handles(hook) && component->IsActiveAndEnabled()) return object;
    }
  }
  return nullptr;
}

void EventSystem::WhenCreated() {
  std::erase_if(dispatcher->switches, [](const auto& system) { return !system; });
  dispatcher->switches.emplace_back(this);
}

}  // namespace engine
