#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh, each submesh with the material of its slot. The `model:` key makes one for a whole model,
/// with its named bones as objects below it: the parts follow those objects, and vanish with one that is
/// switched off or destroyed. Renderers with the same mesh and material are drawn in one call.
class MeshRenderer : public Renderer {
 public:
  /// Null when it has none.
  Mesh* GetMesh() const;
  /// Bones are found again by name. One that has no object rests on its parent.
  void SetMesh(Mesh* newMesh);
  /// For a mesh made at run time, which the renderer and its copies then keep.
  void SetMesh(std::shared_ptr<Mesh> newMesh);
  /// Around the mesh's rest pose.
  Bounds WorldBounds() const;

  /// Lights the model up from its outline inwards; `power` runs from 0 to 1. Like `tint`, it costs no draw
  /// call and leaves the material alone.
  void SetRim(Color color, float power) { rim = color.WithAlpha(power); }
  float RimPower() const { return rim.a; }

  /// Turns the mesh where it is drawn, by `degreesPerSecond` of game time since `since` (a
  /// `Time::PreciseNow`) about the axis of that vector in the object's own space, as if the object's local
  /// rotation ran on. The object's own pose stays as it is, so a spin costs nothing until it is drawn. Parts
  /// that follow objects of their own do not turn with it. Zero stops it.
  void SetDrawnSpin(Vec3 degreesPerSecond, double since);
  /// The turn that the spin adds now, in the object's own space.
  Quat DrawnSpin() const;

  void Submit(DrawList& list) const override;
  void FetchAhead() const override;
  void WarmUp() const override;

  Color tint;
  bool castsShadows = true;

 protected:
  void WhenLoaded() override;
  void WhenCopied(const Component& source) override;

 private:
  void FindBones();
  DrawList::Sight SightIn(const DrawList& list, Vec3 centre, float radius) const;
  /// The object's drawn pose as it is without the spin.
  struct Unspun {
    const Mat4& matrix;
    bool isBlended = false;
  };
  void Pose(const Mat4& root, const Unspun& unspun, std::vector<Mat4>& matrices) const;
  /// The object's drawn pose, turned by the spin.
  Mat4 DrawnRoot(const Mat4& drawn) const;

  Ref<Mesh> mesh;
  std::vector<Ref<SceneObject>> bones;
  std::shared_ptr<Mesh> keptMesh;
  Color rim = WHITE.WithAlpha(0);
  Vec3 spinAxis = ZERO;
  float spinRate = 0;
  double spinSince = 0;

  STEELHOLD_FIELDS(MeshRenderer, Renderer, mesh, bones, tint, castsShadows)
};

}  // namespace engine
