#include "services/LaterFrame.h"

#include "engine/core/Global.h"
#include "engine/scene/Application.h"

namespace services {
namespace {

engine::Global<std::vector<engine::Callback<>>> waiting;

void CallWaiting() {
  for (const auto& callback : std::exchange(*waiting, {})) engine::Guarded(callback.OwnerId(), callback);
}

// Ahead of the frame's touches, so that what they ask for waits too.
const engine::FrameTask CALL_WAITING(engine::Phase::Input, &CallWaiting, -100);

}  // namespace

void OnLaterFrame(engine::Callback<> callback) { waiting->push_back(std::move(callback)); }

}  // namespace services
