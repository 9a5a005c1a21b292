#pragma once

// How content writes the values that hold no others. Private to the content library.

#include "engine/core/Reflection.h"

namespace engine {

void ReadPlainValue(const DataNode& data, const TypeInfo& type, void* value);
int ReadLayer(const DataNode& name);

}  // namespace engine
