// The tint darkens the grey before the palette colours it, so one white shape serves for every tone of a group.
void main() {
    vec4 art = Art(vUv);
    fragColor = vec4(Palette(art.r * vColor.r, vRow), art.a * vColor.a);
}
