// A sector of a ring about the mesh's middle, opening towards +z. Angles are degrees from that axis to either
// side, and a radius of 1 reaches the edge of the mesh "sector". The ring ends at _Radius, and
// brightens towards that edge over the width _BlurRadius, from the opacity _Fill.

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

uniform float _Angle;
uniform float _MinAngle;
uniform float _Radius;
uniform float _MinRadius;
uniform float _BlurRadius;
uniform float _Fill;

void main() {
  vec2 place = vUv;
  float radius = length(place);
  float pixel = length(fwidth(place)) * 0.7;
  if (radius > _Radius || radius < _MinRadius - pixel) discard;

  // How far inside each edge this is, in the mesh's units.
  float angle = atan(abs(place.x), place.y);
  float inSides = _Angle >= 180.0 ? 1.0 : (radians(_Angle) - angle) * radius;
  if (_MinAngle > 0.0) inSides = min(inSides, (angle - radians(_MinAngle)) * radius);
  float inside = min(_Radius - radius, inSides);
  float cover = clamp(min(inside, radius - _MinRadius + pixel) / pixel, 0.0, 1.0);

  float outline = 1.0 - smoothstep(1.5, 2.5, inside / pixel);
  float nearEdge = clamp(1.0 - (_Radius - radius) / max(_BlurRadius, 1e-4), 0.0, 1.0);
  float glow = _Fill + 0.33 * nearEdge * nearEdge * nearEdge;
  oColor = vec4(vColor.rgb, 1.0) * vColor.a * cover * max(outline, glow);
}
