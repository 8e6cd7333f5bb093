// Adds one circle's field to the channels that it names. The field is `_Level` at the circle's radius, falls with the
// square of the distance and dies out where the disc ends, so near circles grow a neck and far ones leave each other be.
#pragma instanced
#pragma blend add

#ifdef VERTEX
in vec4 _MetaballData;  // The centre, the square of the reach beyond the radius, the square of the radius.
in vec4 _MetaballColor;
uniform float _Level;

void main() {
    const float kDiscInradius = 0.951;
    vec2 world = ToWorld(aPosition);
    Emit(world);

    float radius = sqrt(_MetaballData.w);
    float reach = max((radius + sqrt(_MetaballData.z)) * kDiscInradius, radius * 1.05);
    float edge = _MetaballData.w / (reach * reach);
    vUv = (world - _MetaballData.xy) / reach;
    vColor = _MetaballColor * _Level * edge / ((1.0 - edge) * (1.0 - edge));
}
#else
void main() {
    float distance2 = max(dot(vUv, vUv), 0.00001);
    float window = max(1.0 - distance2, 0.0);
    fragColor = vColor * (window * window / distance2);
}
#endif
