/*
 * Fills a text's placeholders by copying the format character by character into a new string,
 * leaving the arguments themselves unscanned.
 */
#include "rules/GameText.h"

namespace zandrel {

std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& args,
                             std::optional<int> count) {
    std::string filled;
    filled.reserve(format.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char next = at + 1 < format.size() ? format[at + 1] : '\0';
        // With two arguments, %2 takes args[1], while %3 fails the size test and its '%' is copied
        // like plain text, the '3' following on the next step.
        if (format[at] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            filled += args[static_cast<std::size_t>(next - '1')];
            ++at;
        } else if (format[at] == '%' && next == 'n' && count) {
            filled += std::to_string(*count);
            ++at;
        } else {
            filled += format[at];
        }
    }
    return filled;
}

std::string EnglishText(const GameText& text) {
    return FillPlaceholders(text.Source, text.Args, text.Count);
}

} // namespace zandrel
