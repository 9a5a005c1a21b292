// Masks, fills and grey are worked out before this: a software rasteriser pays for each line on each pixel.
uniform sampler2D atlas;

in vec2 atlasPoint;
in vec4 tint;

out vec4 pixel;

void main() {
#ifdef TEXTURED
  pixel = texture(atlas, atlasPoint) * tint;
#else
  pixel = tint;
#endif
}
