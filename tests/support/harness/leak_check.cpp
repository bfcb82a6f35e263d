// The GL driver and D-Bus never free some of their memory. These keep the leak check quiet about that alone.
#ifdef __SANITIZE_ADDRESS__

/// The name by which the linker is told to take this file.
extern "C" void HarnessLeakCheck() {}

extern "C" const char* __lsan_default_suppressions() {
    // Besides those, the dynamic loader, OpenSSL and SDL keep blocks that only thread-local storage points at, which
    // the leak check does not read (see below).
    return "leak:_dri.so\nleak:libEGL\nleak:libdbus\n"
           "leak:add_to_global_resize\nleak:_dl_map_object_deps\nleak:_dlerror_run\nleak:_dl_exception_create\n"
           "leak:libcrypto.so\nleak:libSDL2\n";
}

// The leak check misreads the dynamic thread-local blocks of libraries that were loaded late, such as the GL
// driver's, and then crashes at exit; what our code keeps is never only thread-local, so those blocks are not read.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:use_tls=0";
}

// A library has to stay loaded for a leak to be traced to it.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
