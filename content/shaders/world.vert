// The vertex stage of everything in the world. Light is worked out here, as models have few vertices and
// a software rasteriser pays dearly for each pixel.

#include "light.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform mat4 uSunViewProjection;
uniform float uShadowOffset;
uniform vec4 _Color;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;    // straight alpha; when LIT, the colour in shadow
out vec3 vSunlight; // what the sun adds to that
out vec3 vShadow;   // the place in the shadow map

#ifndef LOOSE
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aBoneAndGlow;

// For each instance: its tint, its rim, and three rows for each bone.
uniform highp sampler2D uInstances;
uniform int uFirstTexel;
uniform int uStride;

vec4 InstanceTexel(int index) {
  int texel = uFirstTexel + gl_InstanceID * uStride + index;
  return texelFetch(uInstances, ivec2(texel & 1023, texel >> 10), 0);
}
#endif

#ifdef LIT
uniform vec4 _ColorTint;
uniform vec4 _EmissionColor;
uniform vec4 _RimColor;
uniform float _RimPower;

void Light(vec4 rim, float glow) {
  vec3 albedo = vColor.rgb * _ColorTint.rgb;
  vec3 base = albedo * (0.86 + 0.14 * clamp(vWorld.y * 2.0, 0.0, 1.0));
  float edge = 1.0 - clamp(dot(vNormal, normalize(uEye - vWorld)), 0.0, 1.0);
  vec3 shade = mix(base * Ambient(vNormal) + vec3(0.16, 0.18, 0.20) * edge * edge * edge, albedo, glow);

  if (_RimPower > rim.a) rim = vec4(_RimColor.rgb, _RimPower);
  float flash = clamp(rim.a * (0.6 + 0.6 * edge), 0.0, 1.0);
  float fog = FogAt(vWorld);
  vColor.rgb = mix(mix(shade + _EmissionColor.rgb, rim.rgb, flash), uFog.rgb, fog);
  vSunlight = base * Sun(vNormal) * (1.0 - glow) * (1.0 - flash) * (1.0 - fog);
}
#endif

#ifdef SECTOR
uniform float _Angle;
uniform float _Radius;
uniform float _BlurRadius;
uniform float _Fill;

// Wraps the mesh "sector" round what is painted, as a clear middle would cost as much as a coloured one. The
// innermost fifth of the glow by the edge adds less than a level of colour, so it is left clear too.
vec2 SectorCorner() {
  const float OVERHANG = 1.01, UNSEEN_GLOW = 0.2;
  float inner = _Fill > 0.0 ? 0.0 : max(_Radius - (1.0 - UNSEEN_GLOW) * _BlurRadius, 0.0);
  float radius = aUv.y > 1.5 ? _Radius * OVERHANG : inner * aUv.y;
  float angle = aUv.x * radians(min(_Angle * OVERHANG, 180.0));
  return vec2(sin(angle), cos(angle)) * radius;
}
#endif

void main() {
  vec3 position = aPosition;
  vUv = aUv;
#ifdef SECTOR
  vUv = SectorCorner();
  position.xz = vUv * 0.5;
#endif
  vColor = aColor * _Color;
  vSunlight = vec3(0.0);
  vec4 rim = vec4(0.0);
  float glow = 0.0;

#ifdef LOOSE
  vWorld = position;
  vNormal = vec3(0.0, 1.0, 0.0);
#else
  int row = 2 + 3 * int(aBoneAndGlow.x);
  mat3x4 bone = mat3x4(InstanceTexel(row), InstanceTexel(row + 1), InstanceTexel(row + 2));
  vWorld = vec4(position, 1.0) * bone;
  vNormal = normalize(vec4(aNormal, 0.0) * bone + vec3(0.0, 1e-9, 0.0));
  vColor *= InstanceTexel(0);
  rim = InstanceTexel(1);
  glow = aBoneAndGlow.y;
#endif

#ifdef GREY
  vColor.rgb = mix(vec3(dot(aColor.rgb, vec3(0.3, 0.55, 0.15))), vec3(0.7), 0.35) * _Color.rgb;
  glow = 0.0;
#endif
#ifdef LIT
  Light(rim, glow);
#endif

  vShadow = (uSunViewProjection * vec4(vWorld + (vNormal + uTowardsSun * 0.5) * uShadowOffset, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
