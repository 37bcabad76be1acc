// Linked into every program of a sanitizer build.

// Mesa's drivers keep their memory in globals. Once a driver is unloaded, all of that would read as leaked.
extern "C" int dlclose(void*) { return 0; }

// The runtime's record of the thread-local blocks of libraries opened at run time, as Mesa's drivers are, can hold a
// nonsense range, on which the leak check at exit crashes. Without the record, leaks are still found.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// These libraries are not instrumented, so their own synchronisation cannot be seen.
extern "C" const char* __tsan_default_suppressions() { return "race:_dri.so\nmutex:_dri.so\nrace:libopenal\n"; }
