#include "placement.glsl"

uniform mat4 worldToClip;

#ifdef CLIPPED
uniform vec4 clipPlane;
out float vBeyondPlane;
#endif

void main() {
    gl_Position = worldToClip * vec4(worldPosition(), 1.0);
#ifdef CLIPPED
    vBeyondPlane = dot(clipPlane, vec4(localPosition(), 1.0));
#endif
}
