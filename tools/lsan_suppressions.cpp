// Caches that system libraries keep for the life of the process are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libSDL2-2.0.so\nleak:libdbus-1.so\nleak:libX11.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
