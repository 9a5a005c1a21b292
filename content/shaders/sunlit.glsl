uniform sampler2DShadow uShadowMap;
in vec3 vShadow;

// 0 in shadow, 1 in the sun.
float Sunlit() { return texture(uShadowMap, vShadow); }
