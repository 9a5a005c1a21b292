#pragma once

// The steps that turn an object as it is written into the plain data that it stands for. They are pure
// functions of data: nothing is built here. Private to the content library.

#include <string>
#include <vector>

#include "engine/core/DataNode.h"

namespace engine::object_data {

/// Rewrites `override` paths as nested children throughout a file, and marks the objects that it defines.
DataNode Normalise(const DataNode& written);

/// Applies `extends` and the compact keys of one normalised object; its children wait for their own turn.
/// Adds the files that it extends to `files`.
DataNode Resolve(const DataNode& object, std::vector<std::string>& files);

/// A resolved object's children, without the removed ones and with `repeat` spelt out.
std::vector<DataNode::Entry> Children(const DataNode& resolved);

/// Whether a child or component is written as `remove`.
bool IsRemoved(const DataNode& entry);

}  // namespace engine::object_data
