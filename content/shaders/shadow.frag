// The shadow pass wants depth alone.

in vec3 vWorld;
uniform float _YPosition;

void main() {
#ifdef CUT
  if (vWorld.y > _YPosition) discard;
#endif
}
