/*
 * Fills a table of function pointers from the client library at run time, so the program can start
 * on a system without it. The first call to LoadSoundServerLibrary runs Load, and every later call
 * gets that same result.
 */
#include "sound/SoundServerLibrary.h"

#include "sound/SymbolResolver.h"

namespace zandrel::sound {

namespace {

// The name carries the library's ABI number, which the runtime package installs; the bare .so name
// usually comes only with the development files.
constexpr char kClientLibrary[] = "libpulse.so.0";

std::optional<SoundServerLibrary> Load() {
    return LoadFunctionTable<SoundServerLibrary>(
        kClientLibrary, [](SoundServerLibrary& functions, SymbolResolver& resolve) {
            // Each line pairs a field with the symbol to look up for it. The field's type comes
            // from the PulseAudio header, but the compiler cannot check the string, so a misspelt
            // name shows only at run time. A call added to the struct needs its line here too.
            resolve(functions.pa_context_connect, "pa_context_connect");
            resolve(functions.pa_context_disconnect, "pa_context_disconnect");
            resolve(functions.pa_context_get_server_info, "pa_context_get_server_info");
            resolve(functions.pa_context_get_state, "pa_context_get_state");
            resolve(functions.pa_context_new, "pa_context_new");
            resolve(functions.pa_context_set_state_callback, "pa_context_set_state_callback");
            resolve(functions.pa_context_unref, "pa_context_unref");
            resolve(functions.pa_operation_cancel, "pa_operation_cancel");
            resolve(functions.pa_operation_get_state, "pa_operation_get_state");
            resolve(functions.pa_operation_unref, "pa_operation_unref");
            resolve(functions.pa_stream_begin_write, "pa_stream_begin_write");
            resolve(functions.pa_stream_connect_playback, "pa_stream_connect_playback");
            resolve(functions.pa_stream_disconnect, "pa_stream_disconnect");
            resolve(functions.pa_stream_drain, "pa_stream_drain");
            resolve(functions.pa_stream_get_state, "pa_stream_get_state");
            resolve(functions.pa_stream_new, "pa_stream_new");
            resolve(functions.pa_stream_set_state_callback, "pa_stream_set_state_callback");
            resolve(functions.pa_stream_set_write_callback, "pa_stream_set_write_callback");
            resolve(functions.pa_stream_unref, "pa_stream_unref");
            resolve(functions.pa_stream_write, "pa_stream_write");
            resolve(functions.pa_threaded_mainloop_free, "pa_threaded_mainloop_free");
            resolve(functions.pa_threaded_mainloop_get_api, "pa_threaded_mainloop_get_api");
            resolve(functions.pa_threaded_mainloop_lock, "pa_threaded_mainloop_lock");
            resolve(functions.pa_threaded_mainloop_new, "pa_threaded_mainloop_new");
            resolve(functions.pa_threaded_mainloop_start, "pa_threaded_mainloop_start");
            resolve(functions.pa_threaded_mainloop_stop, "pa_threaded_mainloop_stop");
            resolve(functions.pa_threaded_mainloop_unlock, "pa_threaded_mainloop_unlock");
        });
}

} // namespace

const SoundServerLibrary* LoadSoundServerLibrary() {
    // The language runs this initialisation once even when threads arrive together, the others
    // waiting for it. A failed load is kept as well, so a library installed later is not noticed
    // until the next start.
    static const std::optional<SoundServerLibrary> loaded = Load();
    // The pointer leads into the static object, so callers may keep it while the process runs and
    // must not free it.
    return loaded ? &*loaded : nullptr;
}

} // namespace zandrel::sound
