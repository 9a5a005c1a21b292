#include "app/Startup.h"

namespace game {

engine::StartupHooks Startup() { return {}; }

}  // namespace game
