// Linked into every program of the sanitizer build, so that the leak check reports our leaks and not the
// system's.

/// The graphics driver keeps memory in its statics. Once it is unloaded that looks leaked, and by nobody.
extern "C" int dlclose(void*) { return 0; }

/// The desktop's message bus keeps a buffer for as long as the process lives.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
