// Shows each flower at its own frame, in its own colour.
#pragma instanced

#ifdef VERTEX
in vec4 _TextureOffset;  // From the first frame to this one, in the atlas.
in vec4 _TextureColor;

void main() {
    Emit(ToWorld(aPosition));
    vUv += _TextureOffset.xy;
    vColor = _TextureColor;
}
#else
void main() {
    fragColor = Art(vUv) * vColor;
}
#endif
