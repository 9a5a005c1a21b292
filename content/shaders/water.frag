#include "sunlit.glsl"

in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

uniform vec4 _Color;
uniform vec4 _CrestColor;
uniform float _WaveScale;
uniform float _WaveSpeed;
uniform mat4 _Rotation;
uniform float uTime;

void main() {
  vec2 place = (_Rotation * vec4(vWorld.xz * _WaveScale, 0.0, 0.0)).xy;
  float time = uTime * _WaveSpeed;
  vec2 bent = place + 0.9 * sin(place.yx * vec2(0.83, 0.61) + time);
  float wave = sin(bent.x * 0.7 + time * 0.6) * sin(bent.y * 1.7 - time * 0.8);
  float crest = 0.14 * smoothstep(0.1, 0.2, wave) + 0.6 * smoothstep(0.88, 0.93, wave);
  oColor = vec4(mix(vColor.rgb, _CrestColor.rgb, crest) * (0.78 + 0.22 * Sunlit()), 1.0) * vColor.a;
}
