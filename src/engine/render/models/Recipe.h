#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

/// Builds the mesh that a name stands for (see `Mesh`), or nothing when there is no such recipe. The format
/// is in content/models/README.md. A recipe or a name with nonsense in it throws a `ContentError`.
std::optional<MeshData> BuildModel(std::string_view name);

}  // namespace engine
