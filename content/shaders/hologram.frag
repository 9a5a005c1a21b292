// Shows only what lies above _YPosition; litCut shows the rest.

#include "light.glsl"

in vec3 vWorld;
in vec3 vNormal;
out vec4 oColor;

uniform vec4 _Color;
uniform float _YPosition;
uniform float uTime;

void main() {
  if (vWorld.y < _YPosition) discard;
  float facing = max(dot(vNormal, uTowardsSun), 0.0);
  float scan = 0.05 * sin(vWorld.y * 14.0 - uTime * 4.0);
  oColor = vec4((mix(vec3(0.05, 0.62, 0.95), vec3(0.70, 1.0, 1.0), facing * facing) + scan) * _Color.rgb, 1.0) * _Color.a;
}
