// A sheet of the main colour, with _MainTex (its cracks) laid over it by multiplying.

#include "sunlit.glsl"

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform mat4 _Rotation;

void main() {
  vec4 cracks = texture(_MainTex, (_Rotation * vec4(vUv, 0.0, 1.0)).xy);
  oColor = vec4(vColor.rgb * (cracks.rgb + 1.0 - cracks.a) * mix(vec3(0.7, 0.76, 0.9), vec3(1.0), Sunlit()), 1.0);
}
