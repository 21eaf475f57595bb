#pragma once
// The music's own libraries, loaded only when the first piece of its kind is
// due: FluidSynth for MIDI (it brings glib and a dozen more) and mpg123 for
// MP3. A game played without music never maps them.

#include <fluidsynth.h>
#include <mpg123.h>

namespace zandrel::sound {

struct SynthLibrary {
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_set_loop) fluid_player_set_loop;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_system_reset) fluid_synth_system_reset;
    decltype(&::fluid_synth_write_float) fluid_synth_write_float;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::new_fluid_synth) new_fluid_synth;
};

struct Mp3Library {
    decltype(&::mpg123_close) mpg123_close;
    decltype(&::mpg123_delete) mpg123_delete;
    decltype(&::mpg123_feed) mpg123_feed;
    decltype(&::mpg123_format) mpg123_format;
    decltype(&::mpg123_format_none) mpg123_format_none;
    decltype(&::mpg123_getformat) mpg123_getformat;
    decltype(&::mpg123_new) mpg123_new;
    decltype(&::mpg123_open_feed) mpg123_open_feed;
    decltype(&::mpg123_param) mpg123_param;
    decltype(&::mpg123_read) mpg123_read;
};

// Each loads its library the first time it is called, from any thread; it
// stays loaded until the program ends. nullptr when it is not installed or
// lacks a function: that music plays as silence then.
const SynthLibrary* LoadSynthLibrary();
const Mp3Library* LoadMp3Library();

} // namespace zandrel::sound
