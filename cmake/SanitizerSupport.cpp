// Linked into the sanitized executables only, so that the leak check reports the game and not its drivers.

// SDL unloads the graphics driver when it shuts down, and all that the driver's globals point to would then
// count as leaked. Kept loaded, it needs no suppression, which could hide a leak of the game's own.
extern "C" int dlclose(void*) { return 0; }

// D-Bus keeps a buffer from SDL's start-up. The game never calls it itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// Following the dynamic thread-local blocks, the leak check of this compiler reads a range that starts near address
// zero from one entry and crashes at exit; on a bare system it did so in a test of the graphics driver every time.
// It still scans the threads' own storage and the heap, and what it no longer follows could only show up as leaked.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
