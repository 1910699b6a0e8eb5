// Linked into sanitizer test runs only. LeakSanitizer looks for pointers in every loaded
// library when the process ends; the GL driver is unloaded before that, and everything it
// still held would be reported as our leaks. Keeping libraries loaded lets the check see
// them, so what it reports is real.
extern "C" int dlclose(void* handle) {
  (void)handle;
  return 0;
}
