#ifdef VERTEX
void main() {
    Emit(aPosition);
    vColor.rgb = Palette(0.5, aRow);
}
#else
void main() {
    fragColor = vColor;
}
#endif
