// The texture coordinates make the body a unit disc, whatever its outline.
uniform float _Spines;
uniform float _Spots;

void main() {
    vec2 point = vUv * 2.0 - 1.0;
    float radius = length(point);
    float spine = abs(fract(atan(point.y, point.x) * _Spines / 6.2831853) * 2.0 - 1.0);
    float body = Coverage(mix(0.85, 0.99, spine * spine) - radius);

    vec2 grid = point * _Spots;
    grid.x += 0.5 * floor(grid.y);
    float size = 0.1 + 0.2 * fract(dot(floor(grid), vec2(0.37, 0.61)));
    float spot = clamp((size * smoothstep(0.84, 0.6, radius) - length(fract(grid) - 0.5)) / length(fwidth(point * _Spots)), 0.0, 1.0);
    fragColor = vec4(Palette(0.5 + 0.14 * spot, vRow), body * vColor.a);
}
