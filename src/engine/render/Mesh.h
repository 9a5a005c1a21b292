#pragma once

#include <functional>
#include <span>

#include "engine/render/Bounds.h"
#include "engine/render/gl/Geometry.h"
#include "engine/scene/Reflected.h"

namespace engine {

struct MeshVertex {
  /// In the space of its bone.
  Vec3 position;
  Vec3 normal = UP;
  Vec2 uv;
  gl::ColorBytes color{255, 255, 255, 255};
  std::uint8_t bone = 0;
  /// 1 for what is drawn unlit.
  std::uint8_t glow = 0;
  /// When not 0, the palette colour that replaces `color`, so that the mesh follows the theme.
  std::uint16_t paletteSlot = 0;
};

/// A rigid part of a model. Bone 0 is the model itself, and every other comes after its parent.
struct MeshBone {
  std::string name;
  int parent = -1;
  Vec3 position;
  Quat rotation;
  Vec3 scale = ONE;
};

/// A run of indices that is drawn with one material.
struct Submesh {
  int firstIndex = 0, indexCount = 0;
};

/// Triangles in main memory. A front face winds clockwise.
struct MeshData {
  /// Adds a mesh in its rest pose, moved by `transform`, as part of bone 0.
  void Append(const MeshData& other, const Mat4& transform);
  /// Where each bone lies in the model when nothing has moved it.
  std::vector<Mat4> RestMatrices() const;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// Empty stands for one submesh of everything.
  std::vector<Submesh> submeshes;
  std::vector<MeshBone> bones{1};
  bool castsShadows = true;
};

/// A shape to draw. Content names a recipe of content/models ("units/soldier"), or "quad" (1 m square, seen
/// from -z) or "plane" (1 m square, seen from above) or "sector" (1 m across, for the shader of that name). A
/// recipe's name may go on with colours to rename and a theme to keep: "vehicles/car team=enemy
/// theme=winter". It reaches the device when it is first drawn.
///
/// A recipe's mesh lets go of its vertices and indices once they are on the device, unless something has read
/// them by then, and makes them again from the recipe whenever they are needed anew: most meshes are only
/// ever drawn, and a software rasteriser keeps the device's copy in main memory too, so a copy kept here
/// would be paid for twice. What it reads must therefore stay the same for as long as the mesh lives.
class Mesh : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "models";
  static std::unique_ptr<Mesh> LoadFromContent(std::string_view name);

  struct Placed {
    const Mesh* mesh;
    Mat4 transform;
  };
  /// One mesh in which each submesh of each piece stays a submesh, in order.
  static std::unique_ptr<Mesh> Combine(std::span<const Placed> pieces);

  /// For a large mesh that mostly only the device reads, such as merged scenery: like a recipe's, it lets go
  /// of its vertices and indices once they are on the device, and `make` makes them again whenever they are
  /// needed anew (another device, another theme, a reader). It must make the same triangles each time.
  static std::unique_ptr<Mesh> KeptOnDevice(std::function<MeshData()> make);

  Mesh() = default;
  explicit Mesh(MeshData data);

  /// The vertices and indices, if they were let go of, are made again and then stay.
  const MeshData& Data() const;
  /// Of `Data()`, without making anything again: what drawing reads every frame.
  const std::vector<MeshBone>& Bones() const { return data.bones; }
  /// Whether its vertices and indices are in main memory, beside the device's copy if any.
  bool HoldsTriangles() const { return !isLetGo; }
  int SubmeshCount() const { return static_cast<int>(data.submeshes.size()); }
  int TriangleCount() const { return triangleCount; }
  /// Of the rest pose, like the two below.
  const Bounds& LocalBounds() const { return bounds; }
  /// The position of each vertex in the model, for a collider or a portrait. If the vertices were let go of,
  /// they are made again for it but not kept.
  std::vector<Vec3> Positions() const;
  const std::vector<Mat4>& RestMatrices() const { return restMatrices; }

  /// Needs a device.
  const gl::Geometry& OnDevice() const;
  /// The indices on the device that draw a submesh. For its shadow they share more vertices and leave out
  /// details too small to cast one.
  Submesh RangeOf(int submesh, bool isShadow) const;
  /// How many of a submesh's shadow indices draw only bones before this one: they come first, in the order of
  /// the last bone that each triangle touches.
  int ShadowIndicesBefore(int submesh, int bone) const;

 private:
  void MakeShadowIndices() const;
  /// Of a mesh that can make its triangles again: them, as they were before they were let go of.
  MeshData MadeAgain() const;
  /// Makes the triangles again if they were let go of.
  void TakeTrianglesBack() const;
  std::vector<Vec3> PositionsIn(const MeshData& triangles) const;

  mutable MeshData data;
  /// Set for a mesh that can let go of its triangles: a recipe's or one kept on the device.
  std::function<MeshData()> make;
  /// Once its triangles have been read, they stay in main memory.
  mutable bool isRead = false, isLetGo = false;
  int triangleCount = 0;
  Bounds bounds;
  std::vector<Mat4> restMatrices;
  mutable std::vector<std::uint32_t> shadowIndices;
  mutable std::vector<Submesh> shadowRanges;
  /// For each submesh, for each bone and one more, the count of `ShadowIndicesBefore` it.
  mutable std::vector<std::vector<int>> shadowBoneStarts;
  mutable gl::Geometry geometry;
  mutable int uploadedTheme = -1;

  STEELHOLD_FIELDS(Mesh, Asset)
};

}  // namespace engine
