layout(location = 0) in vec3 position;  // screen pixels
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 screenSize;

out vec2 atlasPoint;
out vec4 tint;

void main() {
  atlasPoint = uv;
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
