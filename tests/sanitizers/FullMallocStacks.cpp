// Linked into the sanitizer build of the tests that build a FluidSynth
// synthesiser. FluidSynth 2.4 then sets up libinstpatch, whose one-time
// allocations tests/sanitizers/leaks.supp suppresses by the frame that makes
// them, ipatch_init, above glib's g_malloc. Debian builds its libraries
// without frame pointers, so ASan's fast unwinder stops at g_malloc and the
// suppression could never match: these programs unwind each allocation with
// the debug information instead. That is five times slower, so the timed
// runs of the whole game keep the fast unwinder. ASAN_OPTIONS from the
// environment still has the last word.
#include <sanitizer/asan_interface.h>

extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
