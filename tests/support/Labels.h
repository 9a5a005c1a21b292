#pragma once

#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace engine {

/// What the active labels of that name say, at and below a component's object, in hierarchy order.
inline std::vector<std::string> TextsOf(const Component& root, std::string_view name) {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : root.GetComponentsInChildren<Label>()) {
    if (label->Object().Name() == name) texts.push_back(label->Text());
  }
  return texts;
}

}  // namespace engine
