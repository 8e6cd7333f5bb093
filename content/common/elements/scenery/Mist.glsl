// Layers of mist in `_Color1` that thin out upwards, on a rim of `_Color2`. v is 1 at the lower edge and below 0 at the top.

uniform vec4 _Color1;
uniform vec4 _Color2;

void main() {
    float v = vUv.y;
    float density = (Coverage(v - 0.16) + Coverage(v - 0.02) + Coverage(v + 0.12)) / 3.0;
    float rim = 0.6 * Coverage(v - 0.88) + 0.4 * Coverage(v - 0.72);
    fragColor = vec4(mix(_Color1.rgb, _Color2.rgb, rim), density * vColor.a);
}
