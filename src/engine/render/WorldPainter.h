#pragma once

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// Turns draw lists into GL calls. It keeps a shadow map and a multisampled buffer, so keep one for each
/// size of target that is drawn often. Needs a device.
///
/// Shadows of what has stood still for a while are drawn once into a map of their own, which each frame
/// copies before the rest cast theirs on top. Nobody has to say what stands still: a caster is known by its
/// mesh, its material's values and its bones, so one that moves, changes or goes is simply another, and the
/// kept map is drawn again as soon as one that it holds is missing, or the sun sees another part of the
/// world. This holds for the leading bones of a model too: a tower's base keeps its shadow while its turret
/// turns.
///
/// Lists cast their shadows into two maps in turn, so that a list can cast into one while the driver still
/// draws the last picture from the other. Right after the last frame is shown, when the driver has drawn all
/// it was given, the map that the next list casts into is given a copy of the kept shadows (see `Paint`).
class WorldPainter {
 public:
  /// Starts a picture that `End` puts into `newTarget`.
  void Begin(const gl::Framebuffer& newTarget, Color background, bool wantsMultisampling = true);
  /// Draws over what is there, with a depth buffer that starts afresh.
  void Paint(const DrawList& list);
  void End();

  /// The batches of the list in the order that `Paint` draws them after the shadows.
  const std::vector<const DrawList::Batch*>& Order(const DrawList& list);

 private:
  /// All or some of a batch's instances, or some of their bones, in the shadow pass.
  struct ShadowDraw {
    DrawList::Batch batch;
    Submesh range;
    bool isStill;
  };

  void UploadInstances(const std::vector<Vec4>& texels);
  /// Sorts the casters into those that the kept map holds or will hold, and the rest.
  void PlanShadows(const DrawList& list);
  void UploadLooseTriangles(const DrawList& list);
  void PaintShadows(const DrawList& list);
  /// Gives the map that the next list casts into a copy of the kept shadows, if it lacks them.
  void ReadyNextShadowMap();
  /// Has the driver take up the shadow map for reading before anything is drawn into the picture.
  void PrimeShadowReading(const DrawList& list);
  void PaintBatch(const DrawList& list, const DrawList::Batch& batch);
  /// False when the batch's shader is broken.
  bool Prepare(const DrawList& list, const DrawList::Batch& batch, ShaderProgram::Form form);
  void Draw(const DrawList::Batch& batch, bool isShadow = false) const;
  void BindSharedTextures();
  const gl::Framebuffer& Canvas() const { return multisampled ? multisampled : *target; }

  const gl::Framebuffer* target = nullptr;
  Color clearColor;
  bool isCleared = false;
  gl::Framebuffer multisampled;
  struct ShadowMap {
    gl::Framebuffer buffer;
    bool isEmpty = false;
    /// Which drawing of the kept shadows it holds, and nothing more; 0 for none.
    int heldStill = 0;
  };
  /// The last list cast into `shadowMaps[shadowTurn]`.
  std::array<ShadowMap, 2> shadowMaps;
  int shadowTurn = 0;
  gl::Texture instances;
  /// Instances that the shadow pass draws apart from the rest of their batch, which follow those of the list.
  std::vector<Vec4> shadowTexels, allTexels;

  /// Of each instance that casts a shadow in the list being painted, in the order of the batches, a key for
  /// each run of its leading bones.
  std::vector<std::uint64_t> casters;
  /// Of each instance, how many of its leading bones the kept map holds, and how many have stood still.
  std::vector<int> keptBones, stoodBones;
  std::vector<ShadowDraw> shadowDraws;
  /// Of the list being painted, its batches in the order they are drawn, and the turn of each in the list.
  std::vector<const DrawList::Batch*> order;
  std::vector<std::uint8_t> turns;
  /// The shadows of still casters, how many times they have been drawn, and the keys of those casters,
  /// sorted.
  gl::Framebuffer stillShadows;
  int stillDrawings = 0;
  std::vector<std::uint64_t> stillKeys;
  Mat4 stillSunViewProjection{0};
  bool isRedrawingStill = false;
  int framesSinceStillDrawn = 0;
  /// Each caster of the last list, sorted, with for how many lists in a row it has been there unchanged.
  std::vector<std::pair<std::uint64_t, int>> ages, nextAges;
  gl::StreamedGeometry looseTriangles;
  const ShaderProgram* programInUse = nullptr;
};

}  // namespace engine
