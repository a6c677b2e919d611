// Where one copy of a mesh stands. MeshInstance explains the inputs.
layout(location = 0) in vec3 position;
layout(location = 5) in vec3 blendPosition;
layout(location = 7) in vec4 toWorldX;
layout(location = 8) in vec4 toWorldY;
layout(location = 9) in vec4 toWorldZ;
layout(location = 11) in vec4 shaping;  // blend weight, recolour, saturation, gold

vec3 localPosition() {
    return position + blendPosition * shaping.x;
}

vec3 worldPosition() {
    vec4 local = vec4(localPosition(), 1.0);
    return vec3(dot(toWorldX, local), dot(toWorldY, local), dot(toWorldZ, local));
}
