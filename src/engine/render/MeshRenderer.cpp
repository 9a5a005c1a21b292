#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/core/Turns.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

/// Room for limbs that swing out of the rest pose.
constexpr float POSE_SLACK = 1.15f;

Global<std::vector<Mat4>> poseScratch;
/// One bone of the walk that poses a mesh: its object, and whether its drawn pose is blended.
struct WalkStep {
  const SceneObject* object = nullptr;
  bool isBlended = false;
};

Global<std::vector<WalkStep>> walkScratch;

float LargestScale(const Mat4& matrix) {
  return std::sqrt(
      std::max({SqrLength(Vec3(matrix[0])), SqrLength(Vec3(matrix[1])), SqrLength(Vec3(matrix[2]))}));
}

}  // namespace

STEELHOLD_REGISTER(MeshRenderer)

Mesh* MeshRenderer::GetMesh() const { return mesh.Get(); }

void MeshRenderer::SetMesh(Mesh* newMesh) {
  if (newMesh != keptMesh.get()) keptMesh.reset();
  mesh = newMesh;
  FindBones();
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> newMesh) {
  keptMesh = std::move(newMesh);
  SetMesh(keptMesh.get());
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds{};
}

void MeshRenderer::SetDrawnSpin(Vec3 degreesPerSecond, double since) {
  spinRate = Length(degreesPerSecond);
  spinAxis = spinRate > 0 ? degreesPerSecond / spinRate : ZERO;
  spinSince = since;
}

Quat MeshRenderer::DrawnSpin() const {
  if (spinRate == 0) return NO_ROTATION;
  // In double, and brought back into one turn, so that a long run does not make it jitter.
  const double degrees = WithinOneTurn(spinRate * (Time::PreciseNow() - spinSince));
  const float half = Radians(static_cast<float>(degrees)) / 2;
  return {std::cos(half), spinAxis * std::sin(half)};
}

Mat4 MeshRenderer::DrawnRoot(const Mat4& drawn) const {
  if (spinRate == 0) return drawn;
  glm::mat3 turn = glm::mat3_cast(DrawnSpin());
  // The turn goes inside the object's scale, where its local rotation is: scale^-1 * turn * scale.
  const Vec3 scale = Object().LocalScale();
  if ((scale.x != scale.y || scale.y != scale.z) && scale.x != 0 && scale.y != 0 && scale.z != 0) {
    for (int column = 0; column < 3; column++) {
      for (int row = 0; row < 3; row++) turn[column][row] *= scale[column] / scale[row];
    }
  }
  const auto turned = [&drawn](Vec3 axis) {
    return drawn[0] * axis.x + drawn[1] * axis.y + drawn[2] * axis.z;
  };
  return {turned(turn[0]), turned(turn[1]), turned(turn[2]), drawn[3]};
}

void MeshRenderer::Submit(DrawList& list) const {
  if (!mesh) return;
  bool isBlended = false;
  const Mat4& drawn = Object().DrawnMatrix(isBlended);
  const Mat4 root = DrawnRoot(drawn);
  const Vec3 centre(root * Vec4(mesh->LocalBounds().Centre(), 1));
  const float radius = Length(mesh->LocalBounds().Size()) / 2 * LargestScale(root) * POSE_SLACK;
  if (radius == 0) return;
  const DrawList::Sight sight = SightIn(list, centre, radius);
  if (!sight) return;

  // A mesh without bones, such as a pickup's, is posed by its root alone, and the drawn pose is read where it
  // is kept. Posing each as a figure of one bone, with two copies of the drawn pose on the way, cost 0.12 M
  // instructions of a battle frame at 200 enemies (of 14 M).
  std::span<const Mat4> pose(&root, 1);
  if (mesh->Bones().size() > 1) {
    Pose(root, {drawn, isBlended}, *poseScratch);
    pose = *poseScratch;
  }
  for (int submesh = 0; submesh < mesh->SubmeshCount(); submesh++) {
    list.AddPosedMesh(
        {mesh.Get(), submesh, &GetMaterial(submesh), pose, tint, rim, sight, {centre, sortingOrder}});
  }
}

void MeshRenderer::FetchAhead() const {
  constexpr std::size_t LINES = 6;
  Prefetch(bones.data(), static_cast<int>(std::min(LINES, bones.size() * sizeof(bones[0]) / 64 + 1)));
}

DrawList::Sight MeshRenderer::SightIn(const DrawList& list, Vec3 centre, float radius) const {
  DrawList::Sight sight = list.SightOf(centre, radius, castsShadows);
  // A ragdoll or a wreck leaves its root behind.
  for (std::size_t i = 1; i < bones.size() && !sight.isSeen; i++) {
    if (mesh->Bones()[i].parent != 0 || !bones[i]) continue;
    const DrawList::Sight limb = list.SightOf(bones[i]->DrawnPosition(), radius, castsShadows);
    sight = {limb.isSeen, sight.isCasting || limb.isCasting};
  }
  return sight;
}

void MeshRenderer::Pose(const Mat4& root, const Unspun& unspun, std::vector<Mat4>& matrices) const {
  const std::vector<MeshBone>& skeleton = mesh->Bones();
  // The root is posed even for a mesh without bones.
  matrices.resize(std::max<std::size_t>(skeleton.size(), 1));
  std::vector<WalkStep>& walk = *walkScratch;
  walk.resize(matrices.size());
  // Asking for every bone first lets them arrive together instead of one after another.
  walk[0] = {&Object(), unspun.isBlended};
  for (std::size_t i = 1; i < skeleton.size(); i++) {
    walk[i] = {bones[i].Get(), false};
    if (walk[i].object) Prefetch(walk[i].object, 4);
  }
  matrices[0] = root;
  for (std::size_t i = 1; i < skeleton.size(); i++) {
    const MeshBone& rest = skeleton[i];
    const SceneObject* bone = walk[i].object;
    if (bones[i].Identity().IsEmpty()) {
      matrices[i] = matrices[rest.parent] * ComposeMatrix(rest.position, rest.rotation, rest.scale);
      walk[i].object = nullptr;
    } else if (!bone || !bone->IsActive()) {
      matrices[i] = Mat4(0);
      walk[i].object = nullptr;
    } else if (const WalkStep& above = walk[rest.parent]; above.object && bone->Parent() == above.object) {
      // A bone that hangs where the mesh says goes on from its parent's drawn pose, which the spin leaves
      // out.
      walk[i].isBlended = above.isBlended;
      MakeInPlace(matrices[i], [&] {
        return bone->DrawnMatrixUnder(rest.parent == 0 ? unspun.matrix : matrices[rest.parent],
                                      walk[i].isBlended);
      });
    } else {
      matrices[i] = bone->DrawnMatrix(walk[i].isBlended);
    }
  }
}

void MeshRenderer::WarmUp() const {
  if (mesh) mesh->OnDevice();
}

void MeshRenderer::WhenLoaded() { FindBones(); }

void MeshRenderer::WhenCopied(const Component& source) {
  Renderer::WhenCopied(source);
  keptMesh = static_cast<const MeshRenderer&>(source).keptMesh;
}

void MeshRenderer::FindBones() {
  bones.clear();
  if (!mesh) return;
  for (const MeshBone& bone : mesh->Bones()) {
    if (bone.parent < 0) {
      bones.emplace_back(Object());
    } else {
      bones.emplace_back(bones[bone.parent] ? bones[bone.parent]->Find(bone.name) : nullptr);
    }
  }
}

}  // namespace engine
