// A row of dots that creep along the flight and dwindle. The line's red runs from 0 at its start to 1 at its end.
uniform vec4 _ColorHighlight;
uniform vec4 _ColorBackground;
uniform vec4 _Data;  // The dots' spacing, the line's width, the dots a second that pass, and the jump's strength.
uniform float _Alpha;

void main() {
    float along = vColor.r;
    vec2 fromDot = vec2(fract(vUv.x / _Data.x - _Time.y * _Data.z), vUv.y) - 0.5;
    float size = mix(0.3, 0.42, _Data.w) * mix(1.0, 0.4, along);
    size *= smoothstep(-0.03, 0.06, along) * (1.0 - smoothstep(0.92, 1.0, along));
    float covered = Coverage(size * _Data.y - length(fromDot * _Data.xy));

    vec3 color = mix(_ColorHighlight.rgb, _ColorBackground.rgb, 0.5 * smoothstep(_Data.w, _Data.w + 0.6, along));
    // It shows at once and then settles, rather than lagging behind the finger.
    fragColor = vec4(color, covered * sqrt(_Alpha) * step(0.01, size));
}
