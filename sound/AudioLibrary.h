#pragma once
// SDL's audio, loaded only when the sound plays through it (SDL_AUDIODRIVER
// names a driver, or no sound server answers): playing straight to a server
// the game maps neither SDL nor ALSA. Linked into the program, it made every
// start wait for the dynamic loader before the window could appear. The
// music's synthesiser and decoder come later (MusicLibraries.h), when the
// first piece is due.

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace zandrel::sound {

// The library functions the game calls, by the names they have there.
struct AudioLibrary {
    decltype(&::SDL_CloseAudioDevice) SDL_CloseAudioDevice;
    decltype(&::SDL_GetError) SDL_GetError;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_OpenAudioDevice) SDL_OpenAudioDevice;
    decltype(&::SDL_PauseAudioDevice) SDL_PauseAudioDevice;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_TLSCleanup) SDL_TLSCleanup;
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler;
};

// Loads the library the first time it is called, from any thread; it stays
// loaded until the program ends. nullptr when it is not installed or lacks a
// function: the game is silent then.
const AudioLibrary* LoadAudioLibrary();

// The loaded library; only for code that runs once the device is open.
const AudioLibrary& Audio();

} // namespace zandrel::sound
