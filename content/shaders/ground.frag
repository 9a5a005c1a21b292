// _MainTex is the painted ground; its alpha is how much sun the scenery lets through.

#include "light.glsl"
#include "sunlit.glsl"

in vec3 vWorld;
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;

void main() {
  const vec3 UP = vec3(0.0, 1.0, 0.0);
  vec4 ground = texture(_MainTex, vUv);
  vec3 color = ground.rgb * (Ambient(UP) + Sun(UP) * min(ground.a, Sunlit()));
  oColor = vec4(mix(color, uFog.rgb, FogAt(vWorld)), 1.0);
}
