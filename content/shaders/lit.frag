#include "sunlit.glsl"

in vec3 vWorld;
in vec4 vColor;
in vec3 vSunlight;
out vec4 oColor;

uniform float _YPosition;

void main() {
#ifdef UNSHADOWED
  vec3 color = vColor.rgb + vSunlight;
#else
  vec3 color = vColor.rgb + vSunlight * Sunlit();
#endif

#ifdef CUT
  if (vWorld.y > _YPosition) discard;
  // The cut glows like a weld, and so does the inside that it lays open.
  float weld = gl_FrontFacing ? smoothstep(0.09, 0.03, _YPosition - vWorld.y) : 1.0;
  color = mix(color, vec3(0.55, 0.95, 1.0), weld);
#endif

#ifdef FADES
  oColor = vec4(color, 1.0) * vColor.a;
#else
  oColor = vec4(color, 1.0);
#endif
}
