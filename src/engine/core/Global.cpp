#include "engine/core/Global.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

constinit std::vector<std::pair<void (*)(void*), void*>> endings;

}  // namespace

void AtApplicationEnd(void (*end)(void*), void* state) { endings.emplace_back(end, state); }

void EndGlobals() {
  // One that ends may make another again, which then ends in its turn.
  while (!endings.empty()) {
    const auto [end, state] = endings.back();
    endings.pop_back();
    end(state);
  }
}

}  // namespace engine
