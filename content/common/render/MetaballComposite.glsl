// Turns the summed fields into shapes. Each channel has a colour; where shapes overlap, the earlier channel is in front.
uniform sampler2D _MetaballTexture;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
uniform float _Level;

void main() {
    vec4 field = textureLod(_MetaballTexture, vUv, 0.0) - _Level;
    vec4 covered = clamp(field / max(fwidth(field), 0.001) + 0.5, 0.0, 1.0);
    covered.y = max(covered.y, covered.x);
    covered.z = max(covered.z, covered.y);
    covered.w = max(covered.w, covered.z);
    vec4 share = covered - vec4(0.0, covered.xyz);
    vec3 color = share.x * _Color1.rgb + share.y * _Color2.rgb + share.z * _Color3.rgb + share.w * _Color4.rgb;
    fragColor = vec4(color / max(covered.w, 0.001), covered.w);
}
