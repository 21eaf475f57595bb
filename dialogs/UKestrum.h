#pragma once
// What every Kestrum program shares: the settings file they keep together,
// the program title shown in the About box, the cut that names a program's
// settings sections, and the About box itself.

#include <QString>

#include <cstdint>

namespace zandrel {

inline constexpr char KestrumHolder[] = "Kestrum Softworks";
inline constexpr char KestrumWebAddress[] = "https://www.kestrum.example.org";
// Also the main window's contact label and its mailto link.
inline constexpr char KestrumContactEmail[] = "zandrel@kestrum.example.org";

// Fixes the settings file's path once at start: the settings folder
// followed by "Kestrum.ini".
void InitSettingsFileName();
const QString& SettingsFileName();

// The title the About box shows; the main window sets it to its caption.
const QString& AppTitle();
void SetAppTitle(const QString& title);

// The text before the last blank, or the whole text when it has none:
// "Zandrel 2.0" gives "Zandrel". Only the blank counts, no other white space.
QString StripLastWord(const QString& text);

// The About message: the title, the description, the contact addresses and
// the ownership line with "first-second" years, or the first alone when
// secondYear is 0.
QString AboutText(const QString& description, std::uint16_t firstYear, std::uint16_t secondYear);
void ShowAbout(const QString& description, std::uint16_t firstYear, std::uint16_t secondYear);

} // namespace zandrel
