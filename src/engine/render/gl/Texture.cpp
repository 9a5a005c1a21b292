/*
 * Makes, fills, copies and reads back textures and the framebuffers drawn into. Texture writes go
 * through the scratch unit, and `Bind` first applies the updates still kept for that texture, so a
 * shader sees them. Work that needs another framebuffer for a while holds a `KeepTarget`, which
 * binds the former target again at the end of the scope; the draw state is not brought back.
 */
#include "engine/render/gl/Texture.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <algorithm>

namespace engine::gl {
namespace {

constexpr int SCRATCH_UNIT = Device::SCRATCH_UNIT;

struct PixelLayout {
  GLint storage;
  GLenum channels, type;
  int bytes;
};

// The value of `Format` is the row's index, so the rows must stay in its order.
PixelLayout LayoutOf(Format format) {
  constexpr PixelLayout LAYOUTS[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
                                     {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
                                     {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16},
                                     {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, 2}};
  return LAYOUTS[static_cast<int>(format)];
}

// Acts on the framebuffer bound now. The caller must keep the handle, as its destructor deletes
// the storage.
Handle AttachRenderbuffer(GLenum attachment, GLenum storage, int width, int height, int samples) {
  Handle buffer(Handle::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, storage, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

}  // namespace

Texture::Texture(int width, int height, const void* pixels, TextureOptions options)
    : handle(Handle::Kind::Texture), width(width), height(height), options(options) {
  Bind(SCRATCH_UNIT);
  const PixelLayout layout = LayoutOf(options.format);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, width, height, 0, layout.channels, layout.type, pixels);

  const bool hasMipmaps = options.filter == Filter::Mipmaps;
  const GLint filter = options.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (options.isCoverage) {
    // All four channels read the red one: a coverage of 0.5 reads as 0.5 in each, a half
    // transparent white in premultiplied form.
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  if (options.format == Format::ShadowDepth) {
    // Sampling then gives the result of a depth comparison, not the depth, as a shadow sampler
    // needs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
  if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Update(PixelRect area, const void* pixels) {
  if (options.isUpdatedAfterTheShow && Device::Current().IsShowPending()) {
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    // Copied, as the caller's memory need only last for this call. The product starts from a
    // `size_t`, so it is worked out in that width: 8 by 4 pixels of RGBA8 take 128 bytes.
    Update(area, std::vector(bytes, bytes + std::size_t{1} * area.width * area.height *
                                                LayoutOf(options.format).bytes));
    return;
  }
  Fill(area, pixels);
}

void Texture::Update(PixelRect area, std::vector<std::uint8_t>&& pixels) {
  const PixelLayout layout = LayoutOf(options.format);
  if (options.isUpdatedAfterTheShow &&
      Device::Current().KeepUpdateForTheShow(handle.Name(), area, layout.channels, layout.type,
                                             std::move(pixels), options.filter == Filter::Mipmaps))
    return;
  // Reached with the pixels intact, since they are moved from only when the update is kept.
  Fill(area, pixels.data());
}

void Texture::Fill(PixelRect area, const void* pixels) {
  const PixelLayout layout = LayoutOf(options.format);
  // Applies older kept updates first, so that this newer one lands on top.
  Bind(SCRATCH_UNIT);
  Device::FillBoundTexture(area, layout.channels, layout.type, pixels, options.filter == Filter::Mipmaps);
}

void Texture::Bind(int unit) const {
  // Before the unit is chosen, because applying updates makes the scratch unit active.
  Device::Current().ApplyKeptUpdates(handle.Name());
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle.Name());
}

void Texture::Copy(const Texture& source, std::span<const Copied> parts) {
  Device::Current().ApplyKeptUpdates(source.handle.Name());
  // Declared before `reading`, so the temporary framebuffer is deleted before the old target is
  // bound again.
  const KeepTarget keep;
  const Handle reading(Handle::Kind::Framebuffer);
  Device::Current().BindTarget(reading.Name(), {0, 0, source.width, source.height});
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.handle.Name(), 0);
  Bind(SCRATCH_UNIT);
  for (const Copied& part : parts) {
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.from.x, part.from.y, part.from.width,
                        part.from.height);
  }
  if (options.filter == Filter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// Rows come in the order they lie in the texture, not flipped as in `Framebuffer::Read`.
Picture Texture::Read(PixelRect area) const {
  Device::Current().ApplyKeptUpdates(handle.Name());
  const KeepTarget keep;
  const Handle reading(Handle::Kind::Framebuffer);
  Device::Current().BindTarget(reading.Name(), {0, 0, width, height});
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle.Name(), 0);
  Picture picture{area.width, area.height,
                  std::vector<std::uint8_t>(std::size_t{4} * area.width * area.height)};
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

Framebuffer::Framebuffer(int width, int height, Kind kind, int samples)
    : handle(Handle::Kind::Framebuffer), width(width), height(height) {
  const KeepTarget keep;
  Bind();
  if (samples > 1) {
    colorBuffer = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
  } else {
    const bool isDepth = kind == Kind::ShadowMap;
    const bool isCoverage = kind == Kind::Coverage;
    texture = Texture(width, height, nullptr,
                      {.format = isDepth      ? Format::ShadowDepth
                                 : isCoverage ? Format::R8
                                              : Format::Rgba8,
                       .isCoverage = isCoverage});
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture.handle.Name(), 0);
  }
  if (kind == Kind::ColorAndDepth || kind == Kind::ColorAndShallowDepth) {
    // GL needs colour and depth to have the same number of samples.
    depthBuffer = AttachRenderbuffer(
        GL_DEPTH_ATTACHMENT, kind == Kind::ColorAndDepth ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width,
        height, samples);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError(
        fmt::format("The graphics driver cannot draw into a buffer of {}x{}.", width, height));
  }
  // New storage holds undefined contents until it is cleared.
  Device::Current().Clear(CLEAR);
}

void Framebuffer::Bind() const { Device::Current().BindTarget(handle.Name(), {0, 0, width, height}); }

void Framebuffer::CopyTo(const Framebuffer& target) const {
  const KeepTarget keep;
  Device& device = Device::Current();
  // Turns the scissor off, which would cut the blit.
  device.SetState({});
  device.BindDrawTarget(target.handle.Name());
  // Needs the target bound already, and comes before the read binding, which a show would replace.
  device.WillDraw();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle.Name());
  // A multisampled source is resolved here, for which GL ES needs equal sizes.
  glBlitFramebuffer(0, 0, width, height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                    target.HasSize(width, height) ? GL_NEAREST : GL_LINEAR);
}

void Framebuffer::CopyDepthTo(const Framebuffer& target) const {
  const KeepTarget keep;
  Device& device = Device::Current();
  device.SetState({.depth = Depth::TestAndWrite});
  device.BindDrawTarget(target.handle.Name());
  device.WillDraw();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle.Name());
  // GL accepts only `GL_NEAREST` for depth, and both sides need the same depth format, so a 24-bit
  // buffer cannot be copied to a 16-bit one.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

// Only for a buffer without multisampling: GL refuses to read samples, so they must be resolved
// into a plain buffer first.
Picture Framebuffer::Read() const {
  const KeepTarget keep;
  Bind();
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL gives the bottom row first.
  picture.FlipRows();
  return picture;
}

KeepTarget::KeepTarget() {
  const Device& device = Device::Current();
  framebuffer = device.drawTarget;
  viewport = device.viewport;
  framebuffersDeleted = device.framebuffersDeleted;
}

KeepTarget::~KeepTarget() {
  Device& device = Device::Current();
  // The counter is compared first, so the driver is asked only if a framebuffer was deleted
  // meanwhile. A deleted name must not be bound, and the window's 0 takes its place.
  const bool isGone = framebuffersDeleted != device.framebuffersDeleted && !glIsFramebuffer(framebuffer);
  device.BindTarget(isGone ? 0 : framebuffer, viewport);
}

}  // namespace engine::gl
