// The settings reader on any file, then the game's read-modify-write of it:
// the values read stay inside the game's bounds, the comma text of the face
// names survives its own round trip, and writing the game's two sections
// back leaves every other program's section byte for byte as it was.

#include "dialogs/CommaText.h"
#include "dialogs/FaceName.h"
#include "tests/fuzz/FuzzSupport.h"
#include "dialogs/Settings.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

using namespace zandrel;

namespace {

const QString Title = QStringLiteral("Zandrel 2.0");
const std::string_view GameSections[] = {"Zandrel Window", "Zandrel Options"};
const std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The line feed is left out on purpose: Trim tests for it separately, and AsStored has already
// turned it into a blank.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Matches without regard to case, to blanks around the name or to text after the bracket: "[
// ZANDREL options ] x" is cut to "ZANDREL options" and counts as a game section.
bool IsGameSection(std::string_view line) {
    line = Trim(line);
    const std::size_t close = line.find(']');
    if (line.empty() || line.front() != '[' || close == std::string_view::npos)
        return false;
    const std::string_view name = Trim(line.substr(1, close - 1));
    for (std::string_view game : GameSections) {
        // Names of different length start as false, which skips the loop and so keeps game[i]
        // within its bounds.
        bool same = name.size() == game.size();
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(game[i]));
        if (same)
            return true;
    }
    return false;
}

// Has the same idea of a header as IsGameSection: a bracket first after trimming and a closing one
// somewhere later. If the two differed, OtherSections would cut the file in the wrong places.
bool IsHeader(std::string_view line) {
    line = Trim(line);
    return !line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos;
}

// The file's text outside the game's sections, one piece per section (the
// lines before the first header make the first piece).
std::vector<std::string> OtherSections(std::string_view text) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // Begins with one empty piece, so pieces.back() is valid before the first header and the
    // result is never empty.
    std::vector<std::string> pieces{""};
    bool keeping = true;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        // The line keeps its line feed, and a last line without one takes the rest of the text.
        // The pieces thus hold the file's exact bytes, line ends included.
        const std::size_t length = feed == std::string_view::npos ? text.size() : feed + 1;
        const std::string_view line = text.substr(0, length);
        text.remove_prefix(length);
        // A game header drops itself and the lines up to the next header. For example
        // "a=1\n[X]\nb=2\n[Zandrel Options]\nc=3\n" gives the two pieces "a=1\n" and "[X]\nb=2\n".
        if (IsHeader(line)) {
            keeping = !IsGameSection(line);
            if (keeping)
                pieces.emplace_back();
        }
        if (keeping)
            pieces.back() += line;
    }
    return pieces;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a value becomes on its way through a line of the file: line breaks
// turn into blanks, blanks at either end go.
QString AsStored(const QString& value) {
    QString flat = value;
    // Each character is replaced by itself, so a CR LF pair becomes two blanks: "a\r\nb " ends up
    // as "a", two blanks and "b".
    flat.replace('\r', ' ').replace('\n', ' ');
    // The range test has to come before the cast: U+0120 cut to one byte would be 0x20 and pass
    // for a space.
    const auto blank = [](QChar c) {
        return c.unicode() < 0x80 && IsBlank(static_cast<char>(c.unicode()));
    };
    qsizetype first = 0;
    qsizetype end = flat.size();
    while (first < end && blank(flat[first]))
        ++first;
    while (end > first && blank(flat[end - 1]))
        --end;
    return flat.sliced(first, end - first);
}

void CheckBounds(const SettingsValues& values) {
    if (values.FaceNames.IsEmpty())
        fuzz::Broken("no face names");
    for (const QString& name : values.FaceNames.Names())
        if (!IsUsableFaceName(name))
            fuzz::Broken("an unusable face name was kept: " + name.toStdString());
    // The index must name an existing entry, so with three names 0, 1 and 2 are allowed.
    if (values.FaceIndex < 0 || values.FaceIndex >= values.FaceNames.Count())
        fuzz::Broken("the face index lies outside the face names");
    if (values.NormalSpeed <= 0 || values.NormalSpeed > SlowestNormalSpeed)
        fuzz::Broken("a timer speed outside 1..60000");
}

void CheckCommaTextRoundTrip(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The input need not be in the form that ToCommaText writes, so the lists are compared and not
    // the texts. Only the names have to survive.
    const QStringList names = FromCommaText(text);
    if (FromCommaText(ToCommaText(names)) != names)
        fuzz::Broken("face names changed through their comma text");
}

void CheckOthersKept(const std::string& before, const std::string& after) {
    if (before.starts_with(ByteOrderMark) != after.starts_with(ByteOrderMark))
        fuzz::Broken("the byte-order mark was added or lost");
    const std::vector<std::string> was = OtherSections(before);
    const std::vector<std::string> is = OtherSections(after);
    if (was.size() != is.size())
        fuzz::Broken("other programs' sections were added or lost");
    // Stops before the last piece, which has a looser rule below. There is at least one piece, so
    // back() is valid.
    for (std::size_t i = 0; i + 1 < was.size(); ++i)
        if (was[i] != is[i])
            fuzz::Broken("another program's section changed: " + was[i]);
    // The last one may gain the line end it lacked and the blank line that
    // parts it from the game's sections.
    const std::string& last = was.back();
    const std::string& now = is.back();
    // Looks only at what follows the old text. A piece that became shorter also gives npos here
    // and is caught by starts_with instead.
    const bool onlyLineEnds = now.find_first_not_of("\r\n", last.size()) == std::string::npos;
    // The 4 allows for two CR LF pairs, one to end the last line and one for the blank line.
    if (!now.starts_with(last) || !onlyLineEnds || now.size() > last.size() + 4)
        fuzz::Broken("the last of the other sections changed: " + last);
}

void CheckReadBack(const SettingsValues& written, const SettingsValues& read) {
    if (read.Left != written.Left || read.Top != written.Top ||
        read.Background != written.Background || read.Sound != written.Sound ||
        read.Music != written.Music || read.FastMovement != written.FastMovement)
        fuzz::Broken("a window position or an option changed through the file");
    if (read.FaceNames != written.FaceNames || read.FaceIndex != written.FaceIndex)
        fuzz::Broken("the face names or the face index changed through the file: " +
                     ToCommaText(written.FaceNames.Names()).toStdString() + " became " +
                     ToCommaText(read.FaceNames.Names()).toStdString());
    // The name is compared with its stored form, because line breaks and outer blanks cannot
    // survive in a single line of the file.
    if (read.LastFileName != AsStored(written.LastFileName))
        fuzz::Broken("the last file name changed through the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFile file("Kestrum.ini");
    file.Write(data, size);
    const QString path = QString::fromStdString(file.Path());

    // Has to be read before WriteSettings changes the file, since the bounds are checked on what
    // the raw input gives.
    const SettingsValues values = ReadSettings(path, Title, SettingsValues{});
    CheckBounds(values);
    CheckCommaTextRoundTrip(data, size);

    // Taken from the input and not from the file, which the next call rewrites.
    const std::string before(reinterpret_cast<const char*>(data), size);
    WriteSettings(path, Title, values);
    CheckOthersKept(before, FileText(file.Path()));

    // Left and Sound differ here from the values written, so a read that handed these back instead
    // of what the file holds would be caught by CheckReadBack.
    SettingsValues other;
    other.Left = values.Left + 1;
    other.Sound = !values.Sound;
    CheckReadBack(values, ReadSettings(path, Title, other));
    return 0;
}
