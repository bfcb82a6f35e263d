// The GL driver and D-Bus never free some of their memory. These keep the leak check quiet about that alone.
#ifdef __SANITIZE_ADDRESS__

/// The name by which the linker is told to take this file.
extern "C" void HarnessLeakCheck() {}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A library has to stay loaded for a leak to be traced to it.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
