// CMake wants a source file for the target that only holds the precompiled header.
