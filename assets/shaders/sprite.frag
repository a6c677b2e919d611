in vec3 vUvAndEdge;
in vec4 vColor;

uniform sampler2D picture;

out vec4 fragment;

void main() {
    vec4 texel = texture(picture, vUvAndEdge.xy);
    float cover = clamp((texel.a - vUvAndEdge.z) / max(fwidth(texel.a), 0.001) + 0.5, 0.0, 1.0);
    fragment = vColor * (vUvAndEdge.z < 0.0 ? texel : vec4(cover));
}
