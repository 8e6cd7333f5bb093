// Bends a unit strip into an arc and shows one cell of the blade strip on it.
#pragma instanced

#ifdef VERTEX
in vec4 _Data;  // The turn of the tip in radians, the width, the height and the palette row.
in vec4 _TextureOffset;
uniform float _Segments;  // The rows of the strip, as the renderer makes it.
flat out float vLevel;

void main() {
    const float kFarthestTurn = 1.7;
    const float kCellTexels = 128.0;
    const float kFewestRows = 3.0;
    const float kWidestGap = 0.3;  // In pixels, between the arc and the chords that draw it.
    float pixelsPerUnit = length(_ViewAxes.xy * _ScreenSize) * 0.5;
    float tipTurn = clamp(_Data.x, -kFarthestTurn, kFarthestTurn);

    // A strong bend needs every row of the strip. A gentle one needs fewer: its rows are drawn onto the nearest of
    // those, and the rows between them make triangles of no area, which cost next to nothing. The gap of a circular
    // arc from n equal chords is its length times its turn over 8 n squared.
    float needed = ceil(sqrt(abs(tipTurn) * _Data.z * pixelsPerUnit / (8.0 * kWidestGap)));
    float rows = clamp(needed, min(kFewestRows, _Segments), _Segments);
    float along = floor(aPosition.y * rows + 0.5) / rows;

    float turn = tipTurn * along;
    vec2 spine = vec2(sin(0.5 * turn), cos(0.5 * turn)) * (1.0 - turn * turn / 24.0) * along * _Data.z;
    // The rows turn less than the spine, or a short wide blade would fold over on its inner side.
    vec2 across = vec2(cos(0.6 * turn), -sin(0.6 * turn)) * aPosition.x * _Data.y;
    Emit(ToWorld(spine + across));
    vRow = _Data.w;
    vUv = vec2(aUv.x, along) * _TextureOffset.zw + _TextureOffset.xy;

    // Blades are stretched unevenly, so the mipmap level goes by their width alone.
    vLevel = log2(kCellTexels / (_Data.y * pixelsPerUnit)) - 0.3;
}
#else
flat in float vLevel;

void main() {
    vec4 art = textureLod(_MainTex, vUv, vLevel);
    fragColor = vec4(Palette(art.r, vRow), art.a);
}
#endif
