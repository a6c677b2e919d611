centroid in vec4 vOpen;
centroid in vec4 vShaded;
centroid in vec4 vHighlight;
in vec4 vShadow;

uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowSpread;  // The radius of a shadow's soft edge, across the map and in its depth.
uniform float shadowRings;

#ifdef DECORATED
in vec4 vUv;
in vec4 vCut;

uniform sampler2D mainTexture;  // Both with colours multiplied by their alpha.
uniform sampler2D overlay;
uniform bool showsCut;
#endif

out vec4 fragment;

float arrives(vec2 offset, float radius) {
    return texture(shadowMap, vShadow.xyz + vec3(offset, -0.8 * radius) * shadowSpread.xxy);
}

// The share of the key light that arrives, from rings of four taps. Most pixels are nowhere near a shadow's edge,
// which the outermost ring is enough to tell.
float unshadowed() {
    const mat2 twist = mat2(0.809, 0.588, -0.588, 0.809);
    vec2 arm = vec2(0.92, 0.39);
    float sum = 0.0;
    float rings = 0.0;
    do {
        float radius = sqrt(1.0 - (rings + 0.4) / shadowRings);
        vec2 offset = arm * radius;
        vec2 across = vec2(-offset.y, offset.x);
        sum += arrives(offset, radius) + arrives(-offset, radius) + arrives(across, radius) + arrives(-across, radius);
        arm = twist * arm;
        rings += 1.0;
    } while (rings < shadowRings && sum > 0.0 && sum < 4.0 * rings);
    return sum / (4.0 * rings);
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
