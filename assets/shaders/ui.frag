// Pictures, glyphs and rounded boxes; UiVertex explains the inputs.
in vec2 vUv;
in vec4 vColor;
flat in vec2 vCore;
flat in vec4 vField;  // kind, edge, ramp, band

uniform sampler2D atlas;

out vec4 fragment;

void main() {
    vec4 texel = texture(atlas, vUv);
    vec2 beyond = abs(vUv) - vCore;
    float inBox = -length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float depth = (vField.x > 1.5 ? inBox : texel.a) - vField.y;
    float cover = smoothstep(-0.5, 0.5, min(depth, vField.w - depth) * vField.z);
    fragment = vColor * (vField.x > 0.5 ? vec4(cover) : texel);
}
