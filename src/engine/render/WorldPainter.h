#pragma once

#include "engine/render/ShaderProgram.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// Turns draw lists into GL calls. It keeps a shadow map and a multisampled buffer, so keep one for each
/// size of target that is drawn often. Needs a device.
class WorldPainter {
 public:
  /// Starts a picture that `End` puts into `newTarget`.
  void Begin(const gl::Framebuffer& newTarget, Color background, bool wantsMultisampling = true);
  /// Draws over what is there, with a depth buffer that starts afresh.
  void Paint(const DrawList& list);
  void End();

 private:
  void UploadInstances(const std::vector<Vec4>& texels);
  void UploadLooseTriangles(const DrawList& list);
  void PaintShadows(const DrawList& list);
  void PaintBatch(const DrawList& list, const DrawList::Batch& batch);
  /// False when the batch's shader is broken.
  bool Prepare(const DrawList& list, const DrawList::Batch& batch, ShaderProgram::Form form);
  void Draw(const DrawList::Batch& batch, bool isShadow = false) const;
  void BindSharedTextures();
  const gl::Framebuffer& Canvas() const { return multisampled ? multisampled : *target; }

  const gl::Framebuffer* target = nullptr;
  Color clearColor;
  bool isCleared = false;
  bool isShadowMapEmpty = false;
  gl::Framebuffer multisampled, shadowMap;
  gl::Texture instances;
  gl::Geometry looseTriangles;
  const ShaderProgram* programInUse = nullptr;
};

}  // namespace engine
