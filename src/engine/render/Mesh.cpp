#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/Palette.h"
#include "engine/render/models/Recipe.h"

namespace engine {
namespace {

/// Metres; about three texels of the shadow map.
constexpr float SMALLEST_CASTER = 0.12f;

/// Each submesh's corners that are alike in every respect become one vertex, numbered in the order that its
/// triangles first use them. The same triangles are drawn from the same values, so the picture stays as it
/// was, but a software driver shades each vertex that a call names, at about 0.02 us each on its one
/// thread, and a copy is one more. The poles of smooth shapes were as many vertices as the shape has sides:
/// at the busiest moment of level 7 one vertex in nineteen that the view drew was a copy. Vertices that no
/// triangle uses go last, so that the mesh keeps all its points for its bounds and portraits.
void ShareAlikeCorners(MeshData& data) {
  struct Corner {
    MeshVertex vertex;
    int submesh;
    bool operator==(const Corner& other) const {
      const MeshVertex &a = vertex, &b = other.vertex;
      return submesh == other.submesh && a.position == b.position && a.normal == b.normal && a.uv == b.uv &&
             a.color == b.color && a.bone == b.bone && a.glow == b.glow && a.paletteSlot == b.paletteSlot;
    }
  };
  struct Hash {
    std::size_t operator()(const Corner& corner) const {
      // Adding zero makes -0 the same as 0, as the comparison above takes them.
      const MeshVertex& vertex = corner.vertex;
      const float numbers[] = {vertex.position.x + 0.0f, vertex.position.y + 0.0f, vertex.position.z + 0.0f,
                               vertex.normal.x + 0.0f,   vertex.normal.y + 0.0f,   vertex.normal.z + 0.0f,
                               vertex.uv.x + 0.0f,       vertex.uv.y + 0.0f};
      std::uint32_t bits[std::size(numbers)];
      std::memcpy(bits, numbers, sizeof numbers);
      std::size_t hash = corner.submesh;
      for (const std::uint32_t word : bits) hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
      return hash ^ vertex.bone ^ (std::size_t{vertex.paletteSlot} << 8);
    }
  };

  std::vector<int> submeshOf(data.indices.size(), -1);
  for (int submesh = 0; submesh < std::ssize(data.submeshes); submesh++) {
    const Submesh& range = data.submeshes[submesh];
    std::fill_n(submeshOf.begin() + range.firstIndex, range.indexCount, submesh);
  }
  std::unordered_map<Corner, std::uint32_t, Hash> numberOf;
  numberOf.reserve(data.vertices.size());
  std::vector<MeshVertex> vertices;
  vertices.reserve(data.vertices.size());
  std::vector<bool> isUsed(data.vertices.size());
  for (std::size_t i = 0; i < data.indices.size(); i++) {
    std::uint32_t& index = data.indices[i];
    isUsed[index] = true;
    const auto [at, isNew] = numberOf.try_emplace({data.vertices[index], submeshOf[i]},
                                                  static_cast<std::uint32_t>(vertices.size()));
    if (isNew) vertices.push_back(data.vertices[index]);
    index = at->second;
  }
  for (std::size_t i = 0; i < data.vertices.size(); i++) {
    if (!isUsed[i]) vertices.push_back(data.vertices[i]);
  }
  data.vertices = std::move(vertices);
}

}  // namespace

STEELHOLD_REGISTER(Mesh)

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  std::vector<Mat4> matrices = other.RestMatrices();
  for (Mat4& matrix : matrices) matrix = transform * matrix;

  const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
  for (MeshVertex vertex : other.vertices) {
    const Mat4& matrix = matrices[vertex.bone];
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = Normalized(Vec3(matrix * Vec4(vertex.normal, 0)));
    vertex.bone = 0;
    vertices.push_back(vertex);
  }
  const bool isMirrored = glm::determinant(transform) < 0;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (const int corner : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2}) {
      indices.push_back(firstVertex + other.indices[i + corner]);
    }
  }
}

std::vector<Mat4> MeshData::RestMatrices() const {
  std::vector<Mat4> matrices;
  for (const MeshBone& bone : bones) {
    const Mat4 local = ComposeMatrix(bone.position, bone.rotation, bone.scale);
    matrices.push_back(bone.parent < 0 ? local : matrices[bone.parent] * local);
  }
  return matrices;
}

std::unique_ptr<Mesh> Mesh::LoadFromContent(std::string_view name) {
  std::optional<MeshData> model = BuildModel(name);
  if (!model) return nullptr;
  auto mesh = std::make_unique<Mesh>(std::move(*model));
  mesh->make = [name = std::string(name)] {
    std::optional<MeshData> again = BuildModel(name);
    if (!again) throw std::runtime_error(fmt::format("the model {} can no longer be built", name));
    return std::move(*again);
  };
  return mesh;
}

std::unique_ptr<Mesh> Mesh::Combine(std::span<const Placed> pieces) {
  MeshData all;
  for (const Placed& piece : pieces) {
    const MeshData& data = piece.mesh->Data();
    for (const Submesh& submesh : data.submeshes) {
      all.submeshes.push_back(
          {static_cast<int>(all.indices.size()) + submesh.firstIndex, submesh.indexCount});
    }
    all.Append(data, piece.transform);
  }
  return std::make_unique<Mesh>(std::move(all));
}

std::unique_ptr<Mesh> Mesh::KeptOnDevice(std::function<MeshData()> make) {
  auto mesh = std::make_unique<Mesh>(make());
  mesh->make = std::move(make);
  return mesh;
}

Mesh::Mesh(MeshData data)
    : data(std::move(data)),
      triangleCount(static_cast<int>(this->data.indices.size() / 3)),
      restMatrices(this->data.RestMatrices()) {
  if (SubmeshCount() == 0) this->data.submeshes.push_back({0, TriangleCount() * 3});
  ShareAlikeCorners(this->data);
  for (const Vec3& position : PositionsIn(this->data)) bounds.Include(position);
}

const MeshData& Mesh::Data() const {
  TakeTrianglesBack();
  isRead = true;
  return data;
}

void Mesh::TakeTrianglesBack() const {
  if (!isLetGo) return;
  MeshData again = MadeAgain();
  data.vertices = std::move(again.vertices);
  data.indices = std::move(again.indices);
  isLetGo = false;
}

MeshData Mesh::MadeAgain() const {
  // Only the triangles were let go of: the submeshes, bones and shadow ranges made from them stay.
  MeshData again = make();
  again.submeshes = data.submeshes;
  ShareAlikeCorners(again);
  return again;
}

std::vector<Vec3> Mesh::Positions() const {
  // A portrait frames a model that is otherwise only drawn, and needs them for that moment alone.
  return isLetGo ? PositionsIn(MadeAgain()) : PositionsIn(data);
}

std::vector<Vec3> Mesh::PositionsIn(const MeshData& triangles) const {
  std::vector<Vec3> positions;
  positions.reserve(triangles.vertices.size());
  for (const MeshVertex& vertex : triangles.vertices) {
    positions.emplace_back(restMatrices[vertex.bone] * Vec4(vertex.position, 1));
  }
  return positions;
}

Submesh Mesh::RangeOf(int submesh, bool isShadow) const {
  if (!isShadow) return data.submeshes[submesh];
  MakeShadowIndices();
  return shadowRanges[submesh];
}

int Mesh::ShadowIndicesBefore(int submesh, int bone) const {
  MakeShadowIndices();
  const std::vector<int>& starts = shadowBoneStarts[submesh];
  return starts[std::clamp<std::size_t>(bone, 0, starts.size() - 1)];
}

void Mesh::MakeShadowIndices() const {
  if (!shadowRanges.empty()) return;
  std::map<std::tuple<int, float, float, float>, std::uint32_t> firstAtPlace;
  const auto welded = [&](std::uint32_t index) {
    const MeshVertex& vertex = data.vertices[index];
    return firstAtPlace
        .try_emplace({vertex.bone, vertex.position.x, vertex.position.y, vertex.position.z}, index)
        .first->second;
  };
  std::vector<std::pair<int, std::array<std::uint32_t, 3>>> triangles;
  for (const Submesh& submesh : data.submeshes) {
    triangles.clear();
    for (int i = 0; data.castsShadows && i < submesh.indexCount; i += 3) {
      const auto corners = std::span(data.indices).subspan(submesh.firstIndex + i, 3);
      Bounds extent;
      int lastBone = 0;
      for (const std::uint32_t index : corners) {
        extent.Include(data.vertices[index].position);
        lastBone = std::max<int>(lastBone, data.vertices[index].bone);
      }
      if (Length(extent.Size()) < SMALLEST_CASTER) continue;
      triangles.push_back({lastBone, {welded(corners[0]), welded(corners[1]), welded(corners[2])}});
    }
    // By bone, so that the still bones at the start of a model can keep their shadow while the rest move.
    std::stable_sort(triangles.begin(), triangles.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    shadowRanges.push_back({static_cast<int>(data.indices.size() + shadowIndices.size()),
                            static_cast<int>(3 * triangles.size())});
    std::vector<int>& starts = shadowBoneStarts.emplace_back(data.bones.size() + 1, 0);
    for (const auto& [bone, corners] : triangles) {
      shadowIndices.insert(shadowIndices.end(), corners.begin(), corners.end());
      for (std::size_t later = bone + 1; later < starts.size(); later++) starts[later] += 3;
    }
  }
}

const gl::Geometry& Mesh::OnDevice() const {
  const int theme = Palette::CurrentTheme();
  if (geometry && uploadedTheme == theme) return geometry;
  TakeTrianglesBack();
  std::vector<MeshVertex> themed = data.vertices;
  for (MeshVertex& vertex : themed) {
    if (vertex.paletteSlot != 0) vertex.color = gl::ToBytes(Palette::ColorOf(vertex.paletteSlot, theme));
  }
  using Type = gl::Attribute::Type;
  geometry = gl::Geometry(sizeof(MeshVertex), {{3, Type::Float, offsetof(MeshVertex, position)},
                                               {2, Type::Float, offsetof(MeshVertex, uv)},
                                               {4, Type::UnitByte, offsetof(MeshVertex, color)},
                                               {3, Type::Float, offsetof(MeshVertex, normal)},
                                               {2, Type::Byte, offsetof(MeshVertex, bone)}});
  MakeShadowIndices();
  std::vector<std::uint32_t> indices = data.indices;
  indices.insert(indices.end(), shadowIndices.begin(), shadowIndices.end());
  geometry.Upload(std::as_bytes(std::span(themed)), indices);
  uploadedTheme = theme;
  if (make && !isRead) {
    data.vertices = std::vector<MeshVertex>();
    data.indices = std::vector<std::uint32_t>();
    isLetGo = true;
  }
  return geometry;
}

}  // namespace engine
