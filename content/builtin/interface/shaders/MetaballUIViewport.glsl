// Cuts one channel of the interface's metaball field into a shape. The field is stored at half strength.
uniform sampler2D _MetaballUITexture;
uniform vec4 _Layer;
uniform float _Step;

void main() {
    float field = 2.0 * dot(texture(_MetaballUITexture, vUv), _Layer);
    fragColor = vec4(vColor.rgb, vColor.a * Coverage(field - _Step));
}
