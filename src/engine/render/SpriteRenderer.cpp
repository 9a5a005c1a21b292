/*
 * Turns a sprite into a quad of two triangles in the world. Submit drops what cannot be seen,
 * takes the quad's axes from the object's matrix or the view's rotation, and looks up the sprite's
 * texture in a shared map. WarmUp makes that texture ahead of the first draw.
 */
#include "engine/render/SpriteRenderer.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr int SPRITE_PIXELS = 256;

/// There is one for each sprite, so that its renderers can share a draw call.
class SpriteTexture final : public TextureSource {
 public:
  // The lambda holds `this`, so the object must stay where it was built; a std::map's nodes do not
  // move.
  explicit SpriteTexture(Sprite& shown) : sprite(shown), own([this] { return Rasterise(); }, false) {}

  const gl::Texture& DeviceTexture() const override {
    const Texture* given = sprite->Source() ? sprite->Source()() : nullptr;
    return (given ? *given : own).OnDevice();
  }

 private:
  Picture Rasterise() const {
    // A sprite with a source gets here only when that source gives null, and then shows one
    // transparent pixel.
    return sprite->Source() ? Picture{1, 1, {0, 0, 0, 0}} : sprite->Rasterise(SPRITE_PIXELS);
  }

  Ref<Sprite> sprite;
  Texture own;
};

Global<std::map<Id, SpriteTexture>> spriteTextures;

const SpriteTexture& TextureOf(Sprite& sprite) {
  return spriteTextures->try_emplace(sprite.Identity(), sprite).first->second;
}

}  // namespace

STEELHOLD_REGISTER(SpriteRenderer)

void SpriteRenderer::Submit(DrawList& list) const {
  if (!sprite || color.a <= 0) return;
  const Mat4& matrix = Object().DrawnMatrix();
  const Vec3 centre(matrix[3]);
  Vec3 right = Vec3(matrix[0]) * size.x;
  // At size {2, 0}, a sprite of 100 by 50 becomes 2 * 50 / 100 = 1 high.
  Vec3 up = Vec3(matrix[1]) * (size.y > 0 ? size.y : size.x * sprite->Size().y / sprite->Size().x);
  if (facesCamera) {
    right = list.GetView().rotation * RIGHT * Length(right);
    up = list.GetView().rotation * UP * Length(up);
  }
  // Half the diagonal reaches the corners: sides of 3 and 4 give a radius of 2.5.
  if (!list.IsVisible(centre, Length(right + up) / 2)) return;

  const auto cornerAt = [&](Vec2 uv) {
    return WorldVertex{centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, gl::ToBytes(color)};
  };
  const WorldVertex corners[] = {cornerAt({0, 0}), cornerAt({0, 1}), cornerAt({1, 1}), cornerAt({1, 0})};
  constexpr std::uint32_t QUAD[] = {0, 1, 2, 0, 2, 3};
  list.AddTriangles(corners, QUAD, {&TextureOf(*sprite), &GetMaterial(), false, isOnTop},
                    {centre, sortingOrder});
}

void SpriteRenderer::WarmUp() const {
  if (sprite && !sprite->Source()) TextureOf(*sprite).DeviceTexture();
}

Material& SpriteRenderer::DefaultMaterial() const { return Material::ForSprites(); }

}  // namespace engine
