// Lays flat shapes, given in the ground's own metres, over its whole texture.

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;

uniform vec2 uHalfSize;

out vec2 vUv;
out vec4 vColor;

void main() {
  vec2 place = aPosition.xz / uHalfSize;
  vUv = place * 0.5 + 0.5;
  vColor = aColor;
  gl_Position = vec4(place, 0.0, 1.0);
}
