// Bends a unit strip into an arc and shows one cell of the blade strip on it.
#pragma instanced

#ifdef VERTEX
in vec4 _Data;  // The turn of the tip in radians, the width, the height and the palette row.
in vec4 _TextureOffset;
flat out float vLevel;

void main() {
    const float kFarthestTurn = 1.7;
    const float kCellTexels = 128.0;
    float turn = clamp(_Data.x, -kFarthestTurn, kFarthestTurn) * aPosition.y;
    vec2 spine = vec2(sin(0.5 * turn), cos(0.5 * turn)) * (1.0 - turn * turn / 24.0) * aPosition.y * _Data.z;
    // The rows turn less than the spine, or a short wide blade would fold over on its inner side.
    vec2 across = vec2(cos(0.6 * turn), -sin(0.6 * turn)) * aPosition.x * _Data.y;
    Emit(ToWorld(spine + across));
    vRow = _Data.w;
    vUv = aUv * _TextureOffset.zw + _TextureOffset.xy;

    // Blades are stretched unevenly, so the mipmap level goes by their width alone.
    float pixelsAcross = _Data.y * length(_ViewAxes.xy * _ScreenSize) * 0.5;
    vLevel = log2(kCellTexels / pixelsAcross) - 0.3;
}
#else
flat in float vLevel;

void main() {
    vec4 art = textureLod(_MainTex, vUv, vLevel);
    fragColor = vec4(Palette(art.r, vRow), art.a);
}
#endif
