#pragma once
// Loads a shared library at run time and fills a table of its functions by
// their names; a table with a function missing is no table.

#include <dlfcn.h>

#include <optional>

namespace zandrel::sound {

class SymbolResolver {
public:
    explicit SymbolResolver(void* library) : library_(library) {}

    template <typename Function> void operator()(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library_, name));
        complete_ = complete_ && function != nullptr;
    }

    bool Complete() const { return complete_; }

private:
    void* library_;
    bool complete_ = true;
};

// `fill(table, resolve)` names each function. Local binding: the library's
// symbols stay out of the program's way. Never unloaded: a sound server's
// client and glib keep per-thread data that must outlive every thread that
// played.
template <typename Table, typename Fill>
std::optional<Table> LoadFunctionTable(const char* soname, Fill fill) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    Table table{};
    SymbolResolver resolve(library);
    fill(table, resolve);
    if (!resolve.Complete())
        return std::nullopt;
    return table;
}

} // namespace zandrel::sound
