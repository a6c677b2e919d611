// Diffuse light varies slowly, so it is worked out here, once in the open and once in shadow. That leaves a pixel
// only the shadow's edge, the highlight and the rim, which is what lets a software rasteriser keep up.
#include "placement.glsl"

layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;    // sRGB
layout(location = 3) in vec3 surface;  // occlusion, gloss, glow
layout(location = 6) in vec3 blendNormal;
layout(location = 10) in vec4 tint;
layout(location = 12) in vec3 finish;  // gloss, unlit, receives shadow

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec3 eye;
uniform vec3 front;  // Level, towards the camera.
uniform vec3 towardsLight;
uniform vec3 keyLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform float shadowStrength;
uniform float shadowNormalOffset;

// Without `centroid`, slivers along an outline would be shaded far beyond their corners, and glitter.
centroid out vec4 vOpen;       // colour in the open, alpha
centroid out vec4 vShaded;     // colour in shadow, gloss
centroid out vec4 vHighlight;  // normal less half vector, normal dot view
out vec4 vShadow;              // place in the shadow map, strength of the rim

#ifdef DECORATED
layout(location = 4) in vec2 uv;

uniform bool mapFromAbove;
uniform vec4 textureTransform;  // scale, offset
uniform vec2 overlayOffset;
uniform vec4 clipPlane;

out vec4 vUv;   // texture, overlay
out vec4 vCut;  // colour of a cut face, distance beyond the clip plane
#endif

vec3 worldNormal() {
    // The cofactors keep normals upright on a mesh that is squashed.
    vec3 x = toWorldX.xyz, y = toWorldY.xyz, z = toWorldZ.xyz;
    vec3 turned = (normal + blendNormal * shaping.x) * mat3(cross(y, z), cross(z, x), cross(x, y));
    return turned * (sign(dot(x, cross(y, z))) * inversesqrt(max(dot(turned, turned), 1e-30)));
}

// Polished metal mirrors a bright sky and a dark horizon. Dark details such as eyes stay dark.
vec3 gilded(float brightness, vec3 mirrored) {
    float sheen = smoothstep(-0.7, 0.9, dot(mirrored, towardsLight) + 0.3 * sin(mirrored.y * 5.0));
    vec3 metal = mix(vec3(0.98, 0.66, 0.10), vec3(1.0, 0.90, 0.36), sheen * (0.5 + 0.6 * brightness));
    return mix(vec3(0.52, 0.26, 0.05), metal, smoothstep(0.15, 0.42, brightness));
}

// Shade moves towards a richer version of the colour, never towards grey.
vec3 litBy(vec3 light, vec3 albedo) {
    float shade = clamp(1.0 - light.g, 0.0, 1.0);
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.1));
    vec3 linear = mix(vec3(1.0), hue * hue, shade * 0.75) * (light + vec3(0.30, 0.10, 0.28) * shade);
    return albedo * mix(sqrt(linear), vec3(1.0), 0.08);  // Within 1% of the power 1 / 2.2 over this range.
}

void main() {
    vec3 world = worldPosition();
    vec3 n = worldNormal();
    vec3 view = normalize(eye - world);
    float facing = dot(n, view);

    vec3 albedo = tint.rgb * mix(color.rgb, vec3(1.0), shaping.y);
    float brightness = dot(albedo, vec3(0.3, 0.59, 0.11));
    albedo = mix(vec3(0.15 + 0.8 * brightness), albedo, shaping.z);
    albedo = mix(albedo, gilded(brightness, reflect(-view, n)), shaping.w);
    float glow = max(surface.z * (1.0 - shaping.w), finish.y);
    float gloss = mix(surface.y * finish.x, max(surface.y, min(surface.y * 3.0, 1.0)), shaping.w) * (1.0 - finish.y);

    vec3 key = keyLight * clamp((dot(n, towardsLight) + 0.25) / 1.01, 0.0, 1.2);
    float fill = 0.14 * max(dot(n, front), 0.0) * max(facing, 0.0);  // Keeps faces bright.
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + fill;
    float openness = mix(0.45, 1.0, surface.x);
    vec3 open = litBy(min(ambient + key, 1.04) * openness, albedo);
    vec3 shaded = litBy(min(ambient + key * (1.0 - shadowStrength * finish.z), 1.04) * openness, albedo);

    vOpen = vec4(mix(open, albedo, glow), color.a * tint.a);
    vShaded = vec4(mix(shaded, albedo, glow), gloss);
    vHighlight = vec4(n - normalize(towardsLight + view), facing);
    vShadow.xyz = (worldToShadow * vec4(world + n * shadowNormalOffset, 1.0)).xyz;
    vShadow.z *= finish.z;
    vShadow.w = 0.32 * surface.x * min(gloss * 4.0, 1.0) * (1.0 - glow);
    gl_Position = worldToClip * vec4(world, 1.0);

#ifdef DECORATED
    vec2 mapped = mapFromAbove ? vec2(position.x, -position.z) : uv;
    vUv = vec4(mapped * textureTransform.xy + textureTransform.zw, uv + overlayOffset);
    vCut = vec4(mix(albedo, vec3(1.0), 0.25), dot(clipPlane, vec4(localPosition(), 1.0)));
#endif
}
