// The texture coordinate is the offset from the box's inner core, in corner radii.
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * Coverage(1.0 - length(vUv)));
}
