#ifdef PELMO_SANITIZED

/// The graphics driver keeps a little memory in its globals, which would be reported as leaked once it is unloaded.
/// Keeping every library loaded hides none of our own leaks, as a suppression might.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves a buffer of its desktop connection behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// libpulse reuses its packets, tagstructs and buffers through lists of the whole process, whose atomics the thread
/// checker cannot see: a block that one thread filled looks raced when another fills it again, be it one of SDL's
/// threads or the main thread, where the game asks the sound server whether another program plays. A race cannot be
/// passed over by thread, and the functions that fill such blocks are many and differ between versions of libpulse, so
/// what is passed over is what libpulse calls in the C library. The game's own code stays checked in the callbacks that
/// libpulse calls, which passing over every race with libpulse on its stack would not.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libpulsecommon";
}

#endif
