// Shows each pebble in the shade of its own palette row, darkened by its art.
#pragma instanced

#ifdef VERTEX
in float _ColorRow;

void main() {
    Emit(ToWorld(aPosition));
    vRow = _ColorRow;
}
#else
void main() {
    fragColor = Art(vUv) * vec4(Palette(0.0, vRow), 1.0);
}
#endif
