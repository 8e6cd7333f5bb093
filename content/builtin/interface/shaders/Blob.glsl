// A rounded box and up to seven pills, melted together by their distances. The texture coordinate is the position.
uniform vec4 _Body;   // Centre and half size, as is each lobe.
uniform vec4 _Style;  // Corner radius, melting distance, number of lobes.
uniform vec4 _Lobe0, _Lobe1, _Lobe2, _Lobe3, _Lobe4, _Lobe5, _Lobe6;

float Distance(vec4 box, float corner) {
    vec2 beyond = abs(vUv - box.xy) - box.zw + corner;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - corner;
}

float Melt(float shape, vec4 lobe, float index) {
    float radius = min(lobe.z, lobe.w);
    float other = Distance(lobe, radius);
    // A small lobe pulls less, so that one that shrinks away leaves no bump behind.
    float reach = max(min(_Style.y, 2.0 * radius), 0.0001);
    float pull = max(reach - abs(shape - other), 0.0);
    return index < _Style.z ? min(shape, other) - pull * pull / (4.0 * reach) : shape;
}

void main() {
    float shape = Distance(_Body, _Style.x);
    shape = Melt(Melt(Melt(Melt(shape, _Lobe0, 0.0), _Lobe1, 1.0), _Lobe2, 2.0), _Lobe3, 3.0);
    shape = Melt(Melt(Melt(shape, _Lobe4, 4.0), _Lobe5, 5.0), _Lobe6, 6.0);
    fragColor = vec4(vColor.rgb, vColor.a * Coverage(-shape));
}
