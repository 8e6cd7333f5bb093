// A plain stem of one colour, thick at its root and slim at its tip, in the palette row of its vertices.
// "_Offset" is the share of it, from the tip, that has drawn back into the root; what is left keeps the stem's taper.

uniform float _Offset;

const float kTipWidth = 0.45;  // Of the root's.

void main() {
    float shown = 1.0 - _Offset;
    float along = clamp(vUv.x / max(shown, 0.0001), 0.0, 1.0);
    float halfWidth = 0.5 * mix(1.0, kTipWidth, along);
    float stem = Coverage(halfWidth - abs(vUv.y - 0.5)) * Coverage(shown - vUv.x) * step(0.0001, shown);
    fragColor = vec4(Palette(0.5, vRow), stem);
}
