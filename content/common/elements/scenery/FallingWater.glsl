// Lanes of falling streaks that pour from a lip and spread as they fall. The sheet between them is thin, so that it
// reads as water and not as a column of stone. Towards the foot it frays and fades.

uniform vec4 _Color1;
uniform vec4 _Color2;
uniform float _ScrollSpeed;
uniform vec4 _Data;  // The sway of the edges; a streak's length in heights of the fall; fineness; opacity.

const float kSamplesPerLane = 32.0;
const float kLipLength = 0.09;
// The share of the full width at the lip; the fall spreads to all of it at the foot.
const float kLipWidth = 0.7;
// The opacity of the sheet between the streaks, and of a lane that is thinner than the rest.
const float kSheet = 0.45;
const float kThinLane = 0.6;

void main() {
    float down = (1.0 - vUv.y) / _Data.y;
    float flow = down - _Time.x * _ScrollSpeed / _Data.y;
    float lip = 1.0 - min(down / kLipLength, 1.0);
    float spread = mix(kLipWidth, 1.0, 1.0 - vUv.y);
    float halfWidth = (0.5 - _Data.x * (0.5 + 0.2 * sin(5.0 * flow))) * spread * sqrt(1.0 - 0.5 * lip * lip);
    float across = (vUv.x - 0.5) / halfWidth;

    float lanes = (0.5 + 0.5 * across) * _Data.z / kSamplesPerLane;
    float luck = fract(sin(floor(lanes) * 12.9 + 1.0) * 437.5);
    vec2 cell = vec2(fract(lanes), fract(flow * (0.7 + 0.5 * luck) + luck)) - 0.5;
    float streak = 1.0 - smoothstep(0.7, 1.0, length(cell * vec2(2.4, 3.4)));

    float foot = smoothstep(0.0, 0.45, vUv.y + 0.15 * (streak - 1.0));
    vec3 colour = mix(_Color1.rgb, _Color2.rgb, 0.45 + 0.55 * streak);
    float body = mix(kSheet, 1.0, streak) * (luck < 0.3 ? kThinLane : 1.0);
    fragColor = vec4(colour, Coverage(1.0 - abs(across)) * foot * body * _Data.w * vColor.a);
}
