// Linked into the sanitized executables only. SDL unloads the graphics driver and D-Bus when it shuts down, and
// whatever their globals still point to would then be reported as leaked. Kept loaded, they need no
// suppressions, which could hide a leak of the game's own.
extern "C" int dlclose(void*) { return 0; }
