// With no "_ColorRow" set, the row is the red of the colour, which must then not tint as well.
void main() {
    vec4 art = Art(vUv);
    fragColor = vec4(Palette(art.r, vRow), art.a * vColor.a);
}
