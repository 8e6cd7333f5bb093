// Shows, in the colour of foam, the creature and the bubbles that the exit's liquid covers.
uniform sampler2D _MetaballTexture;
uniform float _Level;

void main() {
    vec4 field = textureLod(_MetaballTexture, gl_FragCoord.xy / _ScreenSize.xy, 0.0) - _Level;
    fragColor = vec4(vColor.rgb, vColor.a * max(Coverage(field.r), Coverage(field.a)));
}
