// A leafy stem, in the palette row "_StemRow". Beads of sap, in "_ColorRow", run from the orb to its root.

// The line ends at the tip, and vUv.x is the distance from the root.
uniform float _Withdrawn;  // How far the tip has drawn back, in world units.
uniform float _StemRow;

const float kWidth = 0.4;
const float kLeafSpacing = 0.34;
const float kBeadSpacing = 0.42;

void main() {
    vec2 at = vec2(vUv.x, (vUv.y - 0.5) * kWidth);
    // The leaves move with the tip as it draws back, on alternate sides.
    float leaves = (at.x + _Withdrawn) / kLeafSpacing;
    vec2 leaf = vec2((fract(leaves) - 0.5) * kLeafSpacing, at.y * (mod(floor(leaves), 2.0) * 2.0 - 1.0) - 0.1);
    leaf = mat2(0.75, -0.66, 0.66, 0.75) * leaf;
    float plant = max(0.055 - abs(at.y), 0.2 - length(vec2(leaf.x, abs(leaf.y) + 0.155)));
    float bead = 0.06 - length(vec2((fract(at.x / kBeadSpacing + _Time.x * 1.5) - 0.5) * kBeadSpacing, at.y));

    vec3 colour = mix(Palette(1.0, _StemRow), Palette(0.5, vRow), Coverage(max(bead, 0.018 - abs(at.y))));
    fragColor = vec4(colour, Coverage(max(plant, bead)));
}
