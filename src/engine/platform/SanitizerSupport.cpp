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

/// libpulse reuses its packets through lists of its own, whose atomics the thread checker cannot see: a packet that
/// another of SDL's threads had filled looks raced when libpulse reads into it again.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libpulsecommon";
}

#endif
