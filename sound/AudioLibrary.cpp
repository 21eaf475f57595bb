/*
 * Loads SDL's shared library at run time and fills one table of function pointers for the whole
 * program. LoadAudioLibrary does the loading and reports failure as nullptr; Audio hands out the
 * same table by reference.
 */
#include "sound/AudioLibrary.h"

#include "sound/SymbolResolver.h"

namespace zandrel::sound {

namespace {

// SDL's soname; ALSA is found through it.
constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

std::optional<AudioLibrary> Load() {
    return LoadFunctionTable<AudioLibrary>(
        kSdlLibrary, [](AudioLibrary& functions, SymbolResolver& resolve) {
            resolve(functions.SDL_CloseAudioDevice, "SDL_CloseAudioDevice");
            resolve(functions.SDL_GetError, "SDL_GetError");
            resolve(functions.SDL_InitSubSystem, "SDL_InitSubSystem");
            resolve(functions.SDL_OpenAudioDevice, "SDL_OpenAudioDevice");
            resolve(functions.SDL_PauseAudioDevice, "SDL_PauseAudioDevice");
            resolve(functions.SDL_QuitSubSystem, "SDL_QuitSubSystem");
            resolve(functions.SDL_SetHint, "SDL_SetHint");
            resolve(functions.SDL_TLSCleanup, "SDL_TLSCleanup");
            resolve(functions.snd_lib_error_set_handler, "snd_lib_error_set_handler");
        });
}

} // namespace

const AudioLibrary* LoadAudioLibrary() {
    // Initialised once even when threads race for it. A failed load is kept too, so later calls do
    // not try again.
    static const std::optional<AudioLibrary> loaded = Load();
    return loaded ? &*loaded : nullptr;
}

const AudioLibrary& Audio() {
    // Nothing is checked here: LoadAudioLibrary must have succeeded.
    return *LoadAudioLibrary();
}

} // namespace zandrel::sound
