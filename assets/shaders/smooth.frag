in vec2 vUv;

uniform sampler2D picture;
uniform vec2 texel;

out vec4 fragment;

float brightnessAt(vec2 offset) {
    return dot(texture(picture, vUv + offset * texel).rgb, vec3(0.3, 0.59, 0.11));
}

void main() {
    float a = brightnessAt(vec2(-0.5, -0.5)), b = brightnessAt(vec2(0.5, -0.5));
    float c = brightnessAt(vec2(-0.5, 0.5)), d = brightnessAt(vec2(0.5, 0.5));
    vec2 along = vec2((a + b) - (c + d), (b + d) - (a + c));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -4.0, 4.0) * texel * 0.3;
    fragment = (texture(picture, vUv + along) + texture(picture, vUv - along)) * 0.5;
}
