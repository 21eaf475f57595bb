#include "window/Translated.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>

namespace zandrel {

namespace {

// A whole number in the digits of the player's locale (one digit system on
// the screen: the score's), with no group separator, as the designed texts
// write them; any other argument (a level's Roman numeral) as it is.
std::string InLocaleDigits(const std::string& argument) {
    long long value = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, value);
    if (argument.empty() || error != std::errc() || stop != end)
        return argument;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value).toStdString();
}

} // namespace

QString Translated(const GameText& text) {
    // The count picks the plural form and fills %n; the arguments go in
    // afterwards in one pass, so each language orders them as it needs.
    const QString format =
        QCoreApplication::translate(text.Context, text.Source, nullptr, text.Count.value_or(-1));
    std::vector<std::string> arguments;
    for (const std::string& argument : text.Args)
        arguments.push_back(InLocaleDigits(argument));
    return QString::fromStdString(FillPlaceholders(format.toStdString(), arguments, text.Count));
}

} // namespace zandrel
