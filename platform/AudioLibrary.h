#pragma once
// SDL, SDL2_mixer and the FluidSynth synthesiser it brings, loaded when the sound device first
// opens instead of when the program starts. SDL2_mixer brings some forty codec, synthesiser and
// sound-server libraries; linked into the program they made every start wait for the dynamic loader
// before the window could appear.

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fluidsynth.h>

namespace zandrel::platform {

// The library functions the game calls, by the names they have there.
struct AudioLibrary {
    decltype(&::SDL_GetError) SDL_GetError;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::SDL_RWFromFile) SDL_RWFromFile;
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_TLSCleanup) SDL_TLSCleanup;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk;
    decltype(&::Mix_FreeMusic) Mix_FreeMusic;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel;
    decltype(&::Mix_HaltMusic) Mix_HaltMusic;
    decltype(&::Mix_HookMusic) Mix_HookMusic;
    decltype(&::Mix_HookMusicFinished) Mix_HookMusicFinished;
    decltype(&::Mix_LoadMUSType_RW) Mix_LoadMUSType_RW;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
    decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice;
    decltype(&::Mix_PlayChannelTimed) Mix_PlayChannelTimed;
    decltype(&::Mix_PlayMusic) Mix_PlayMusic;
    decltype(&::Mix_Playing) Mix_Playing;
    decltype(&::Mix_PlayingMusic) Mix_PlayingMusic;
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_system_reset) fluid_synth_system_reset;
    decltype(&::fluid_synth_write_s16) fluid_synth_write_s16;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::new_fluid_synth) new_fluid_synth;
};

// Loads the libraries the first time it is called, from any thread; they
// stay loaded until the program ends. nullptr when they are not installed
// or lack a function: the game is silent then.
const AudioLibrary* LoadAudioLibrary();

// The loaded libraries; only for code that runs once the device is open.
const AudioLibrary& Audio();

} // namespace zandrel::platform
