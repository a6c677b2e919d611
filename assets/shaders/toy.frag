in vec4 vOpen;
in vec4 vShaded;
in vec4 vHighlight;
in vec4 vShadow;

uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowSpread;  // The radius of a shadow's soft edge, across the map and in its depth.

#ifdef DECORATED
in vec4 vUv;
in vec4 vCut;

uniform sampler2D mainTexture;  // Both with colours multiplied by their alpha.
uniform sampler2D overlay;
uniform bool showsCut;
#endif

out vec4 fragment;

// The share of the key light that arrives: taps on a sunflower spiral.
float unshadowed() {
    float sum = 0.0;
    for (int tap = 0; tap < SHADOW_TAPS; ++tap) {
        float angle = float(tap) * 2.39996;
        float radius = sqrt((float(tap) + 0.5) / float(SHADOW_TAPS));
        sum += texture(shadowMap, vShadow.xyz + vec3(cos(angle), sin(angle), -0.8) * radius * shadowSpread.xxy);
    }
    return sum / float(SHADOW_TAPS);
}

void main() {
    float lit = unshadowed();
    vec4 paint = vec4(mix(vShaded.rgb, vOpen.rgb, lit), vOpen.a);
#ifdef DECORATED
#ifdef CLIPPED
    if (vCut.w > 0.0) discard;
#endif
    vec4 texel = texture(mainTexture, vUv.xy);
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif

    float gloss = vShaded.w;
    float aligned = max(1.0 - 0.5 * dot(vHighlight.xyz, vHighlight.xyz), 0.0);
    float broad = aligned / (18.0 - 17.0 * aligned);  // Close to its 14th power.
    float shine = (0.1 * broad + 0.8 * gloss * smoothstep(0.962, 0.996, aligned)) * gloss * lit;
    float grazing = 1.0 - clamp(vHighlight.w, 0.0, 1.0);
    float rim = grazing * grazing * grazing * vShadow.w;
    vec3 color = sqrt(mix(paint.rgb * paint.rgb, vec3(1.0), min(shine + rim, 1.0)));

#ifdef DECORATED
    vec4 over = texture(overlay, clamp(vUv.zw, 0.01, 0.99));
    color = color * (1.0 - over.a) + over.rgb;
    if (showsCut && !gl_FrontFacing) color = vCut.rgb;
#endif
    fragment = vec4(color, paint.a);
}
