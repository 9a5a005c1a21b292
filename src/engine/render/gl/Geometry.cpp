/*
 * Holds indexed triangles in two buffers and draws parts of them. The constructor records in a
 * vertex array how vertices are laid out, `Upload` replaces the contents, and `Draw` binds just
 * that vertex array, with the program already in use.
 */
#include "engine/render/gl/Geometry.h"

#include <epoxy/gl.h>

#include "engine/core/Math.h"

namespace engine::gl {
namespace {

/// GL takes an offset into a buffer in the shape of a pointer.
const void* AsPointer(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout(Handle::Kind::VertexArray),
      vertexBuffer(Handle::Kind::Buffer),
      indexBuffer(Handle::Kind::Buffer) {
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // This also ties the attribute to the buffer bound to `GL_ARRAY_BUFFER` now, so that binding
    // must come first.
    glVertexAttribPointer(location++, attribute.components,
                          attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.type == Attribute::Type::UnitByte, static_cast<GLsizei>(vertexSize),
                          AsPointer(attribute.offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  // The vertex array brings back the index buffer's binding, but not that of `GL_ARRAY_BUFFER`,
  // which is bound by hand.
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::Draw(int firstIndex, int indexCount, int instances) const {
  if (indexCount == 0) return;
  // Before the vertex array is bound, as a waiting show may bind its own.
  Device::Current().WillDraw();
  glBindVertexArray(layout.Name());
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          AsPointer(firstIndex * sizeof(std::uint32_t)), instances);
  DrawStats& stats = Device::Current().stats;
  stats.drawCalls++;
  // 36 indices in 2 instances count as 24 triangles.
  stats.triangles += indexCount / 3 * instances;
}

}  // namespace engine::gl
