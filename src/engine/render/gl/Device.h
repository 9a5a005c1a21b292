#pragma once

// The thin layer over OpenGL ES 3. Every texture and every shader's output has premultiplied alpha.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Picture.h"

namespace engine::gl {

class Framebuffer;

/// There is no usable context, or it refused a shader or a framebuffer. The message is one clear sentence.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Pixels, counted from the bottom left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

enum class Blend { Off, Alpha, Additive };
/// `NearerAndWrite` draws only where it is nearer than what is there, so it gives way to what was drawn
/// before it at the same depth, as if it had been drawn first.
enum class Depth { Off, Test, TestAndWrite, NearerAndWrite };
enum class Channels { All, AlphaOnly, None };

struct DrawState {
  Blend blend = Blend::Alpha;
  Depth depth = Depth::Off;
  /// A front face winds clockwise.
  bool cullsBackFaces = false;
  Channels channels = Channels::All;
  std::optional<PixelRect> scissor;
  bool operator==(const DrawState&) const = default;
};

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Stands for the ES 3 context that is current, for as long as it lives. Make it right after the context and
/// destroy it first. There is one at a time; what was made on it may outlive it, but is then of no use.
/// A frame is drawn to the device's own screen, which has the size of `Screen`, and then shown or read.
class Device {
 public:
  /// Textures are filled on a unit that no shader reads, so that making one disturbs no drawing.
  static constexpr int SCRATCH_UNIT = 15;

  /// Throws a `GraphicsError` when the current context is not ES 3.
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  static bool Exists();
  /// Throws a `GraphicsError` when there is none.
  static Device& Current();

  bool IsSoftware() const { return isSoftware; }
  int MaxSamples() const { return maxSamples; }
  int MaxTextureSize() const { return maxTextureSize; }

  Framebuffer& ScreenBuffer();
  /// The last frame, opaque.
  Picture ReadScreen();
  /// Copies the screen into that part of the window and fills the rest with `bars`. The host then swaps.
  void Present(PixelRect area, Color bars = BLACK);
  /// Waits until all that was asked for is drawn.
  void Finish();
  /// Has the driver start on all that was asked for, without waiting for it.
  void Flush();
  /// Runs `show` just before something is next drawn into the screen, or at `ShowNow`, whichever is first.
  /// A frame that is still on the screen can so wait to be shown while the next one hands the driver what it
  /// draws elsewhere first, such as its shadows: the driver then works on those while it finishes the last
  /// frame, instead of waiting for it. What was bound and set before the show stays so after it.
  void ShowBeforeScreenIsDrawn(std::function<void()> show);
  /// Runs the show that waits, if there is one.
  void ShowNow();
  /// Runs the show that waits if the screen is bound for drawing. True if it ran: the driver has then drawn
  /// all that it was given before, if the show waits for the frame to its last pixel.
  bool ShowIfDue();
  bool IsShowPending() const { return static_cast<bool>(pendingShow); }
  /// While a show waits, keeps an update of a texture for the show, or for `ApplyKeptUpdates`, and is true.
  /// `channels` and `type` are as GL takes them. The pixels are taken over only when it keeps them.
  bool KeepUpdateForTheShow(unsigned texture, PixelRect area, unsigned channels, unsigned type,
                            std::vector<std::uint8_t>&& pixels, bool hasMipmaps);
  /// Writes pixels into the texture bound to the scratch unit, and its smaller levels if it has them.
  static void FillBoundTexture(PixelRect area, unsigned channels, unsigned type, const void* pixels,
                               bool hasMipmaps);
  /// Makes the updates kept of that texture, as it is about to be used.
  void ApplyKeptUpdates(unsigned texture) {
    if (!keptUpdates.empty()) ApplyKeptUpdatesOf(texture);
  }
  /// Each call that writes pixels comes here first, with its target bound for drawing.
  void WillDraw() {
    if (pendingShow) ShowIfScreenIsDrawn();
  }
  /// Finishes a few small draws in turn. A software driver keeps what a draw used until it has drawn
  /// several more, so this hands back at once what was let go since.
  void Settle();

  void SetState(const DrawState& wanted);
  /// Of the whole bound framebuffer. Without a colour, only depth is cleared.
  void Clear(std::optional<Color> color);

  /// Counted since the start of the last frame's drawing, shadows and interface included.
  DrawStats stats;

 private:
  friend class Handle;
  friend class Texture;
  friend class Framebuffer;
  friend class KeepTarget;

  /// Binds it for drawing and reading. What is bound is kept here, so that nothing in a frame has to ask the
  /// driver, which would wait for a driver that works on a thread of its own to catch up.
  void BindTarget(unsigned framebuffer, PixelRect area);
  /// Binds it for drawing only, keeping the viewport, as a blit into it needs.
  void BindDrawTarget(unsigned framebuffer);
  void ShowIfScreenIsDrawn();
  /// Of all textures, for 0.
  void ApplyKeptUpdatesOf(unsigned texture);

  std::uint32_t serial;
  bool isSoftware = false;
  int maxSamples = 1, maxTextureSize = 0;
  std::optional<DrawState> state;
  std::unique_ptr<Framebuffer> screen;
  unsigned drawTarget = 0;
  PixelRect viewport;
  std::uint64_t framebuffersDeleted = 0;
  std::function<void()> pendingShow;
  struct KeptUpdate {
    unsigned texture, channels, type;
    PixelRect area;
    std::vector<std::uint8_t> pixels;
    bool hasMipmaps;
  };
  /// In the order they were made.
  std::vector<KeptUpdate> keptUpdates;
};

/// Owns the name of one object of the device.
class Handle {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  Handle() = default;
  /// Throws a `GraphicsError` when there is no device.
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  unsigned Name() const { return name; }
  /// False when empty, or made on a device that has gone.
  explicit operator bool() const;

 private:
  static void ForgetFramebuffer(unsigned framebuffer);
  static void ForgetTexture(unsigned texture);

  Kind kind = Kind::Texture;
  unsigned name = 0;
  std::uint32_t deviceSerial = 0;
};

}  // namespace engine::gl
