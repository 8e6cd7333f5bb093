#pragma blend multiply

// Scales what lies beneath by the colour, as far as its alpha says.
void main() {
    fragColor = vec4(mix(vec3(1.0), vColor.rgb, vColor.a), 1.0);
}
