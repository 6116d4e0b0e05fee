// Hexodus entry point.
int main() { return 0; }
