/*
 * Opens the mixer's shared library at run time and fills a table of function pointers from it by
 * name. LoadAudioLibrary keeps the outcome in a static, so the first call does the work and later
 * calls get the same table or the same nullptr. The table is all or nothing: one name that cannot
 * be found leaves the caller with no table. Audio is the short way to the table for code that
 * already knows the loading succeeded.
 */
#include "platform/AudioLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace zandrel::platform {

namespace {

// SDL2_mixer's soname; its dependencies (SDL, ALSA, FluidSynth) are found
// through it.
constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

// Fills pointers one by one and remembers whether a lookup failed, so Load needs a single check at
// the end. The pointer's type comes from the field passed in, but nothing compares the name with
// that field: the two must be kept in step by hand.
class Resolver {
public:
    explicit Resolver(void* library) : library_(library) {}

    template <typename Function> void operator()(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library_, name));
        // Once false it stays false, whatever later lookups find.
        complete_ = complete_ && function != nullptr;
    }

    bool Complete() const { return complete_; }

private:
    void* library_;
    bool complete_ = true;
};

std::optional<AudioLibrary> Load() {
    // Local binding: the libraries' symbols stay out of the program's way.
    // Never unloaded: a sound server's client keeps per-thread data and
    // handlers that must outlive every thread that played a sound.
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    AudioLibrary functions{};
    Resolver resolve(library);
    // dlsym on this handle also searches the library's dependencies, which is how the SDL, ALSA
    // and FluidSynth names are found without a dlopen of their own. A field added to AudioLibrary
    // needs its line here: without one it stays null and Complete() does not notice.
    resolve(functions.SDL_GetError, "SDL_GetError");
    resolve(functions.SDL_InitSubSystem, "SDL_InitSubSystem");
    resolve(functions.SDL_QuitSubSystem, "SDL_QuitSubSystem");
    resolve(functions.SDL_RWFromConstMem, "SDL_RWFromConstMem");
    resolve(functions.SDL_RWFromFile, "SDL_RWFromFile");
    resolve(functions.SDL_SetHint, "SDL_SetHint");
    resolve(functions.SDL_TLSCleanup, "SDL_TLSCleanup");
    resolve(functions.Mix_AllocateChannels, "Mix_AllocateChannels");
    resolve(functions.Mix_CloseAudio, "Mix_CloseAudio");
    resolve(functions.Mix_FreeChunk, "Mix_FreeChunk");
    resolve(functions.Mix_FreeMusic, "Mix_FreeMusic");
    resolve(functions.Mix_HaltChannel, "Mix_HaltChannel");
    resolve(functions.Mix_HaltMusic, "Mix_HaltMusic");
    resolve(functions.Mix_HookMusic, "Mix_HookMusic");
    resolve(functions.Mix_HookMusicFinished, "Mix_HookMusicFinished");
    resolve(functions.Mix_LoadMUSType_RW, "Mix_LoadMUSType_RW");
    resolve(functions.Mix_LoadWAV_RW, "Mix_LoadWAV_RW");
    resolve(functions.Mix_OpenAudioDevice, "Mix_OpenAudioDevice");
    resolve(functions.Mix_PlayChannelTimed, "Mix_PlayChannelTimed");
    resolve(functions.Mix_PlayMusic, "Mix_PlayMusic");
    resolve(functions.Mix_Playing, "Mix_Playing");
    resolve(functions.Mix_PlayingMusic, "Mix_PlayingMusic");
    resolve(functions.snd_lib_error_set_handler, "snd_lib_error_set_handler");
    resolve(functions.delete_fluid_player, "delete_fluid_player");
    resolve(functions.delete_fluid_settings, "delete_fluid_settings");
    resolve(functions.delete_fluid_synth, "delete_fluid_synth");
    resolve(functions.fluid_player_add_mem, "fluid_player_add_mem");
    resolve(functions.fluid_player_play, "fluid_player_play");
    resolve(functions.fluid_set_log_function, "fluid_set_log_function");
    resolve(functions.fluid_settings_setint, "fluid_settings_setint");
    resolve(functions.fluid_settings_setnum, "fluid_settings_setnum");
    resolve(functions.fluid_synth_sfload, "fluid_synth_sfload");
    resolve(functions.fluid_synth_system_reset, "fluid_synth_system_reset");
    resolve(functions.fluid_synth_write_s16, "fluid_synth_write_s16");
    resolve(functions.new_fluid_player, "new_fluid_player");
    resolve(functions.new_fluid_settings, "new_fluid_settings");
    resolve(functions.new_fluid_synth, "new_fluid_synth");
    if (!resolve.Complete())
        return std::nullopt;
    return functions;
}

} // namespace

const AudioLibrary* LoadAudioLibrary() {
    // The language runs this initialiser once, and threads arriving meanwhile wait for it. A
    // failure is kept as well, as an empty optional, so the loading is not tried again.
    static const std::optional<AudioLibrary> loaded = Load();
    return loaded ? &*loaded : nullptr;
}

// Dereferences without a check, so LoadAudioLibrary must have returned a table before.
const AudioLibrary& Audio() {
    return *LoadAudioLibrary();
}

} // namespace zandrel::platform
