// Round dots along a line. They are measured in pixels, so they stay round however far u is stretched.

const float kDotsPerRepeat = 25.0;

void main() {
    vec2 cell = vec2(vUv.x * kDotsPerRepeat, vUv.y);
    vec2 pixels = inversesqrt(max(dFdx(cell) * dFdx(cell) + dFdy(cell) * dFdy(cell), 1e-10));
    float outside = length((fract(cell) - 0.5) * pixels) - 0.4 * pixels.y;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - outside, 0.0, 1.0));
}
