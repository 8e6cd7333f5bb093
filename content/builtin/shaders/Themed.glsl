void main() {
    vec4 art = Art(vUv);
    fragColor = vec4(Palette(art.r, vRow), art.a) * vColor;
}
