// Shows, in the colour of foam, the creature and the bubbles that the exit's liquid covers.
uniform sampler2D _MetaballTexture;
uniform float _Level;

void main() {
    vec4 field = textureLod(_MetaballTexture, gl_FragCoord.xy / _ScreenSize.xy, 0.0) - _Level;
    // The smoothed rim does not fade here, so that it covers the rim of the fill where the foam runs across both.
    fragColor = vec4(vColor.rgb, max(Coverage(field.r), Coverage(field.a)));
}
