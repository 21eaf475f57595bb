#pragma once
// A text the rules hand to the screen: the English source as designed, with
// numbered placeholders %1 to %9 (and %n for a count that picks a plural
// form), and the arguments that fill them. The rules stay free of Qt; the
// window translates the source in its context and fills in the arguments,
// so every language can put the numbers where its grammar wants them.

#include "textmark/TextMark.h"

#include <optional>
#include <string>
#include <vector>

namespace zandrel {

struct GameText {
    GameText(const char* context, const char* source) : Context(context), Source(source) {}

    const char* Context;
    const char* Source;
    std::vector<std::string> Args;
    std::optional<int> Count; // fills %n and picks the plural form

    GameText&& Arg(std::string value) && {
        Args.push_back(std::move(value));
        return std::move(*this);
    }
    GameText&& Arg(long long value) && { return std::move(*this).Arg(std::to_string(value)); }
    GameText&& WithCount(int count) && {
        Count = count;
        return std::move(*this);
    }
};

// A marked text of the rules; the extraction tool finds it by this name.
#define ZANDREL_TEXT(context, text) (::zandrel::GameText{context, ZANDREL_MARK(context, text)})
#define ZANDREL_TEXT_N(context, text) (::zandrel::GameText{context, ZANDREL_MARK_N(context, text)})

// `format` with %1 to %9 replaced by args[0] to args[8] and %n by the count,
// in one pass, so an argument that itself holds "%2" stays as it is. A
// placeholder without its argument stays as written.
std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& args,
                             std::optional<int> count);

// The text in English, exactly as designed.
std::string EnglishText(const GameText& text);

} // namespace zandrel
