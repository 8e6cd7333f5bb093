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
/// checker cannot see: a block that one thread had filled looks raced when libpulse fills it again on another, be they
/// SDL's threads or the main thread, where the game asks the sound server whether another program plays. libpulse runs
/// no thread of its own here, and a race cannot be passed over by thread, so the suppression cannot be narrowed to
/// libpulse's threads. Naming the functions of libpulse that fill such blocks would be a long list, and one for its
/// version: four of them still left a report on a fifth, a tagstruct's, in two runs out of ten. Passing over only what
/// libpulse calls in the C library keeps the game's own code checked in the callbacks that libpulse calls, which
/// passing over every race with libpulse on its stack would not.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libpulsecommon";
}

#endif
