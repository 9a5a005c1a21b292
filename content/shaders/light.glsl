// The sun, the sky and the fog. All colours are plain sRGB.

uniform vec3 uEye;
uniform vec3 uTowardsSun;
uniform vec4 uFog;

vec3 Ambient(vec3 normal) { return mix(vec3(0.70, 0.60, 0.60), vec3(0.64, 0.68, 0.84), normal.y * 0.5 + 0.5); }

vec3 Sun(vec3 normal) { return vec3(0.54, 0.48, 0.27) * max(dot(normal, uTowardsSun), 0.0); }

float FogAt(vec3 world) { return uFog.a * clamp((distance(world, uEye) - 58.0) / 40.0, 0.0, 1.0); }
