/*
 * Keeps a record of what is bound and set on the graphics context, and can put off showing a
 * finished frame until its screen is about to be drawn over. Drawing code binds a target, then
 * calls `WillDraw`, which runs the waiting show if that target is the screen; the show also writes
 * the texture updates kept for it. The record holds only while changes go through `SetState` and
 * the bind functions. Handles compare their device's serial with the current one before they
 * delete anything.
 */
#include "engine/render/gl/Device.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <utility>

#include "engine/core/Screen.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {
namespace {

// A context belongs to the process and outlives applications, so these are not `Global`s.
Device* currentDevice = nullptr;
// Raised before use, so serials start at 1 and the 0 of an empty handle matches no device.
std::uint32_t devicesMade = 0;

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

std::string_view Describe(GLenum what) {
  const auto* text = reinterpret_cast<const char*>(glGetString(what));
  return text ? text : "nothing";
}

}  // namespace

Device::Device() : serial(++devicesMade) {
  // The version is ten times the major number plus the minor, so ES 3.0 is 30 and 3.2 is 32.
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
    throw GraphicsError(
        fmt::format("OpenGL ES 3.0 is needed, but this machine offers {}.", Describe(GL_VERSION)));
  }
  const std::string_view name = Describe(GL_RENDERER);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "SwiftShader"}) {
    isSoftware |= name.find(rasteriser) != std::string_view::npos;
  }
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  drawTarget = static_cast<unsigned>(framebuffer);
  GLint area[4]{};
  glGetIntegerv(GL_VIEWPORT, area);
  viewport = {area[0], area[1], area[2], area[3]};

  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // GL expects rows padded to 4 bytes by default. A one-channel picture 3 pixels wide has rows of
  // 3 bytes, and each row after the first would be read from the wrong place.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Last, so that a constructor that throws leaves no pointer to a dead device.
  currentDevice = this;
}

Device::~Device() {
  // While this is still the current device, as the screen's handles delete their objects only
  // then.
  screen.reset();
  if (currentDevice == this) currentDevice = nullptr;
}

bool Device::Exists() { return currentDevice != nullptr; }

Device& Device::Current() {
  if (!currentDevice) throw GraphicsError("Nothing can be drawn without a graphics context.");
  return *currentDevice;
}

Framebuffer& Device::ScreenBuffer() {
  // At least 1 by 1, as GL cannot complete a framebuffer with an empty side.
  const int width = std::max(Screen::Width(), 1), height = std::max(Screen::Height(), 1);
  if (!screen || !screen->HasSize(width, height)) {
    // A frame still on the old screen is shown before the screen goes.
    ShowNow();
    screen = std::make_unique<Framebuffer>(width, height, Framebuffer::Kind::ColorAndDepth);
  }
  return *screen;
}

Picture Device::ReadScreen() {
  Picture picture = ScreenBuffer().Read();
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

void Device::Present(PixelRect area, Color bars) {
  // As it was drawn: the window may have changed its size since.
  const Framebuffer& source = screen ? *screen : ScreenBuffer();
  // The target is the window before `Clear` runs, so clearing does not set off a waiting show.
  // `Clear` also turns the scissor off, which would otherwise cut the blit.
  BindDrawTarget(0);
  Clear(bars);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.handle.Name());
  glBlitFramebuffer(0, 0, source.Width(), source.Height(), area.x, area.y, area.x + area.width,
                    area.y + area.height, GL_COLOR_BUFFER_BIT,
                    source.HasSize(area.width, area.height) ? GL_NEAREST : GL_LINEAR);
}

void Device::Finish() { glFinish(); }

void Device::ShowBeforeScreenIsDrawn(std::function<void()> show) {
  ShowNow();
  pendingShow = std::move(show);
}

void Device::ShowNow() {
  // Taken out before it runs: drawing inside the show may come back here through `WillDraw`, finds
  // nothing and returns, and texture updates made meanwhile are written at once.
  const std::function<void()> show = std::exchange(pendingShow, nullptr);
  if (!show) return;
  const std::optional<DrawState> kept = state;
  {
    const KeepTarget keep;
    // The driver starts on what was asked for meanwhile, rather than the caller doing it while it waits.
    Flush();
    show();
    // The driver has finished drawing with these textures now.
    ApplyKeptUpdatesOf(0);
  }
  if (kept) SetState(*kept);
}

bool Device::KeepUpdateForTheShow(unsigned texture, PixelRect area, unsigned channels, unsigned type,
                                  std::vector<std::uint8_t>&& pixels, bool hasMipmaps) {
  if (!pendingShow) return false;
  keptUpdates.push_back({texture, channels, type, area, std::move(pixels), hasMipmaps});
  return true;
}

void Device::ApplyKeptUpdatesOf(unsigned texture) {
  const auto isApplied = [&](const KeptUpdate& kept) { return texture == 0 || kept.texture == texture; };
  for (const KeptUpdate& kept : keptUpdates) {
    if (!isApplied(kept)) continue;
    // Bound by hand, as `Texture::Bind` would call this again before the entries are erased. They
    // go in the order made, so where two overlap the later one wins.
    glActiveTexture(GL_TEXTURE0 + SCRATCH_UNIT);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    FillBoundTexture(kept.area, kept.channels, kept.type, kept.pixels.data(), kept.hasMipmaps);
  }
  std::erase_if(keptUpdates, isApplied);
}

void Device::FillBoundTexture(PixelRect area, unsigned channels, unsigned type, const void* pixels,
                              bool hasMipmaps) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, channels, type, pixels);
  if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

bool Device::ShowIfDue() {
  if (!pendingShow || !screen || drawTarget != screen->handle.Name()) return false;
  ShowNow();
  return true;
}

void Device::ShowIfScreenIsDrawn() {
  if (screen && drawTarget == screen->handle.Name()) ShowNow();
}

void Device::BindTarget(unsigned framebuffer, PixelRect area) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(area.x, area.y, area.width, area.height);
  drawTarget = framebuffer;
  viewport = area;
}

void Device::BindDrawTarget(unsigned framebuffer) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  drawTarget = framebuffer;
}

void Device::Flush() { glFlush(); }

void Device::Settle() {
  // More than the software driver keeps.
  constexpr int DRAWS = 12;
  // Declared before `pixel`, so it goes after it and binds the old target once the small one is
  // deleted. The draw state stays as `Clear` left it.
  const KeepTarget keep;
  const Framebuffer pixel(1, 1, Framebuffer::Kind::Color);
  for (int i = 0; i < DRAWS; i++) {
    pixel.Bind();
    Clear(CLEAR);
    Finish();
  }
}

void Device::SetState(const DrawState& wanted) {
  if (state == wanted) return;
  state = wanted;

  Switch(GL_BLEND, wanted.blend != Blend::Off);
  if (wanted.blend == Blend::Additive) {
    // Adds colour and keeps the target's alpha: 0.5 onto 0.25 gives 0.75, whatever the source's
    // alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // The source is premultiplied, so it is not scaled again: 0.2 with alpha 0.5 over 0.6 gives
    // 0.2 + 0.6 * 0.5 = 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  Switch(GL_DEPTH_TEST, wanted.depth != Depth::Off);
  glDepthMask(wanted.depth == Depth::TestAndWrite || wanted.depth == Depth::NearerAndWrite);
  glDepthFunc(wanted.depth == Depth::NearerAndWrite ? GL_LESS : GL_LEQUAL);
  Switch(GL_CULL_FACE, wanted.cullsBackFaces);
  const bool writesColor = wanted.channels == Channels::All;
  glColorMask(writesColor, writesColor, writesColor, wanted.channels != Channels::None);
  Switch(GL_SCISSOR_TEST, wanted.scissor.has_value());
  // GL rejects a negative size and would keep the old box; 0 lets nothing through.
  if (const auto& box = wanted.scissor)
    glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
}

void Device::Clear(std::optional<Color> color) {
  WillDraw();
  // `glClear` obeys the depth mask, the colour mask and the scissor, so this state opens all
  // three. It stays set afterwards.
  SetState({.depth = Depth::TestAndWrite});
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Handle::Handle(Kind kind) : kind(kind), deviceSerial(Device::Current().serial) {
  // clang-format off
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  // clang-format on
}

// Swaps with a fresh empty handle, which leaves `other` empty.
Handle::Handle(Handle&& other) noexcept { *this = std::move(other); }

// What this handle owned passes to `other` and is deleted when that one goes, not here.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(kind, other.kind);
  std::swap(name, other.name);
  std::swap(deviceSerial, other.deviceSerial);
  return *this;
}

Handle::~Handle() {
  // A name from a device that is gone may be in use for another object on the present one.
  if (!*this) return;
  // clang-format off
  switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); ForgetTexture(name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); ForgetFramebuffer(name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
  // clang-format on
}

void Handle::ForgetFramebuffer(unsigned framebuffer) {
  // Deleting the bound framebuffer binds the window's.
  if (currentDevice->drawTarget == framebuffer) currentDevice->drawTarget = 0;
  // Tells `KeepTarget` that the framebuffer it remembers may be gone.
  currentDevice->framebuffersDeleted++;
}

void Handle::ForgetTexture(unsigned texture) {
  // GL may give the number to a new texture, which would then receive the old one's pixels.
  if (currentDevice)
    std::erase_if(currentDevice->keptUpdates, [&](const auto& kept) { return kept.texture == texture; });
}

Handle::operator bool() const { return name != 0 && currentDevice && currentDevice->serial == deviceSerial; }

}  // namespace engine::gl
