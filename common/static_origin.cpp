// For the programs linked static (see the top build file). The C library's static start asks
// the kernel for the program's own path (readlink of /proc/self/exe), only to expand $ORIGIN in
// the paths of shared objects loaded later; a static program loads none. That one call cost
// about 30 us of every start, a twentieth of a program's run. The answer given here, "not
// known", is the one the start takes where /proc is not mounted.
extern "C" const char* _dl_get_origin() {
  return reinterpret_cast<const char*>(-1);
}
