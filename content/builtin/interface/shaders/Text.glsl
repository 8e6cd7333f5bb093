// A glyph is stored as a distance field, with its outline at one half.
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * Coverage(texture(_MainTex, vUv).a - 0.5));
}
