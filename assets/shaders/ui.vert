layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 core;
layout(location = 4) in vec4 field;

uniform vec2 screenSize;

out vec2 vUv;
out vec4 vColor;
flat out vec2 vCore;
flat out vec4 vField;

void main() {
    vUv = uv;
    vColor = color;
    vCore = core;
    vField = field;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
