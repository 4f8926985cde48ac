// For the driver linked static with SQLite (-Wl,--wrap=dlopen, see the top build file): SQLite's
// loader of extensions reaches the C library's static dlopen, which would need the build
// machine's shared C library at run time, and the linker warns of it. A static executable loads
// no shared objects, and the archive never loads an SQLite extension, so the loader finds none.
extern "C" void* __wrap_dlopen(const char*, int) {
  return nullptr;
}
