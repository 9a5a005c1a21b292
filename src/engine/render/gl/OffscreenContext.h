#pragma once

#include <memory>

#include "engine/render/gl/Device.h"

namespace engine::gl {

/// A context and its `Device` with no window and no display, for tests and tools. Making one throws a
/// `GraphicsError` when the machine has no usable ES 3.
class OffscreenContext {
 public:
  OffscreenContext();
  ~OffscreenContext();

 private:
  struct Native;
  std::unique_ptr<Native> native;
  Device device;
};

}  // namespace engine::gl
