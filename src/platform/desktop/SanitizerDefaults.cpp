// The GL driver (Mesa), SDL and D-Bus keep a few allocations for the life of the process, on
// purpose; the leak checker of the sanitized builds is told so, and nothing of ours is hidden by
// it.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer's own hook
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n"
           "leak:libSDL2\n"
           "leak:libdbus-1.so\n";
}
