// The program that makes the precompiled headers the test programs share (see CMakeLists.txt
// beside this folder); it only needs to build.
int main() { return 0; }
