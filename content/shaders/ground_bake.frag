in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

uniform sampler2D uSilhouettes;
uniform vec2 uBlur;

void main() {
#ifdef SOFTEN_SHADOWS
  float cover = texture(uSilhouettes, vUv + uBlur * vec2(1.0, 0.4)).a + texture(uSilhouettes, vUv + uBlur * vec2(-0.4, 1.0)).a +
                texture(uSilhouettes, vUv - uBlur * vec2(1.0, 0.4)).a + texture(uSilhouettes, vUv - uBlur * vec2(-0.4, 1.0)).a;
  oColor = vec4(1.0 - cover / 4.0);
#else
  oColor = vec4(vColor.rgb, 1.0) * vColor.a;
#endif
}
