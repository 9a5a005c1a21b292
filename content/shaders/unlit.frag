in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform float _YUvFactor;

void main() {
  oColor = vec4(vColor.rgb, 1.0) * vColor.a;
#ifdef TEXTURED
  oColor *= texture(_MainTex, vUv);
#endif
#ifdef FILL
  // What is not filled yet shows as a pale ghost.
  if (vUv.y > _YUvFactor) oColor = vec4(vec3(dot(oColor.rgb, vec3(0.3, 0.55, 0.15))), oColor.a) * 0.5;
#endif
}
