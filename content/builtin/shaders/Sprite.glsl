void main() {
    fragColor = Art(vUv) * vColor;
}
