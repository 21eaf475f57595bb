/*
 * Fills tables of function pointers from FluidSynth and mpg123 at run time, so the program starts
 * without either library. Each public loader builds its table on the first call and hands out the
 * same pointer afterwards. The callers reach the libraries through these tables alone and must
 * check for null first.
 */
#include "sound/MusicLibraries.h"

#include "sound/SymbolResolver.h"

#include <optional>

namespace zandrel::sound {

namespace {

// The names carry the major version, which ties the loaded library to the interface its header
// declares.
constexpr char kSynthLibrary[] = "libfluidsynth.so.3";
constexpr char kMp3Library[] = "libmpg123.so.0";

// Each member is paired by hand with the symbol it is loaded from. A function newly added to
// SynthLibrary needs its line here as well, or its pointer is not looked up.
std::optional<SynthLibrary> LoadSynth() {
    return LoadFunctionTable<SynthLibrary>(
        kSynthLibrary, [](auto& functions, SymbolResolver& resolve) {
            resolve(functions.delete_fluid_player, "delete_fluid_player");
            resolve(functions.delete_fluid_settings, "delete_fluid_settings");
            resolve(functions.delete_fluid_synth, "delete_fluid_synth");
            resolve(functions.fluid_player_add_mem, "fluid_player_add_mem");
            resolve(functions.fluid_player_play, "fluid_player_play");
            resolve(functions.fluid_player_set_loop, "fluid_player_set_loop");
            resolve(functions.fluid_set_log_function, "fluid_set_log_function");
            resolve(functions.fluid_settings_setint, "fluid_settings_setint");
            resolve(functions.fluid_settings_setnum, "fluid_settings_setnum");
            resolve(functions.fluid_synth_sfload, "fluid_synth_sfload");
            resolve(functions.fluid_synth_system_reset, "fluid_synth_system_reset");
            resolve(functions.fluid_synth_write_float, "fluid_synth_write_float");
            resolve(functions.new_fluid_player, "new_fluid_player");
            resolve(functions.new_fluid_settings, "new_fluid_settings");
            resolve(functions.new_fluid_synth, "new_fluid_synth");
        });
}

std::optional<Mp3Library> LoadMp3() {
    return LoadFunctionTable<Mp3Library>(kMp3Library, [](auto& functions, SymbolResolver& resolve) {
        resolve(functions.mpg123_close, "mpg123_close");
        resolve(functions.mpg123_delete, "mpg123_delete");
        resolve(functions.mpg123_feed, "mpg123_feed");
        resolve(functions.mpg123_format, "mpg123_format");
        resolve(functions.mpg123_format_none, "mpg123_format_none");
        resolve(functions.mpg123_getformat, "mpg123_getformat");
        resolve(functions.mpg123_new, "mpg123_new");
        resolve(functions.mpg123_open_feed, "mpg123_open_feed");
        // The header names its parameter setter mpg123_param2 through a macro.
        resolve(functions.mpg123_param, "mpg123_param2");
        resolve(functions.mpg123_read, "mpg123_read");
    });
}

} // namespace

// The static local is initialised once even when threads call together: the others wait for the
// first. A failure is kept too, as an empty optional, so a library installed while the program
// runs is not noticed until the next start.
const SynthLibrary* LoadSynthLibrary() {
    static const std::optional<SynthLibrary> loaded = LoadSynth();
    return loaded ? &*loaded : nullptr;
}

// Works as the loader above, with its own static, so one library can be absent without affecting
// the other. On null Mp3Stream's constructor throws, while MidiSynth lets its piece run silently.
const Mp3Library* LoadMp3Library() {
    static const std::optional<Mp3Library> loaded = LoadMp3();
    return loaded ? &*loaded : nullptr;
}

} // namespace zandrel::sound
