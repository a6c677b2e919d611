#ifdef CLIPPED
in float vBeyondPlane;
#endif

void main() {
#ifdef CLIPPED
    if (vBeyondPlane > 0.0) discard;
#endif
}
