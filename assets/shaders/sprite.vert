// Particles, trails, pictures and text in the world; WorldPainter::Corner explains the inputs.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;

uniform mat4 worldToClip;

out vec3 vUvAndEdge;
out vec4 vColor;

void main() {
    vUvAndEdge = vec3(uv, edge);
    vColor = color;
    gl_Position = worldToClip * vec4(position, 1.0);
}
