/*
 * Holds a settings file in memory as a list of lines, each with its own ending, and answers reads
 * and edits by searching that list afresh. The constructor splits the file, FindSection and
 * FindKey locate lines by index, the Write methods change or insert single lines, and Save joins
 * the list again. Since no separate table of keys exists, a read sees an earlier write at once. A
 * failed load is remembered in readError_, which lets reads fall back quietly while Save throws.
 */
#include "platform/IniFile.h"

#include "fileio/FileIO.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace zandrel::platform {

namespace {

// No '\n' here, because the constructor has already split the text at each one.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the caller's text, so it must not outlive it. Text of blanks alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bytes outside A to Z pass unchanged whatever the locale, so accented letters in names must match
// exactly.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// The name of a section header line, "[name]", or nothing.
std::optional<std::string_view> SectionNameOf(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // The first ']' ends the name and whatever follows is ignored: "[ Game ] old" gives "Game".
    // "[]" is still a header, with an empty name.
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    line = Trimmed(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// The key and value of a "key=value" line, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> KeyValueOf(std::string_view line) {
    if (IsComment(line))
        return std::nullopt;
    // Only the first '=' separates, so "a=b=c" has the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return std::pair{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

// The number must use up the whole text: "12x" stops early and "99999999999" overflows an int, and
// both give nothing.
template <typename Number> std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> ParseInteger(std::string_view text) {
    // A bare "0x" is too short for this branch and goes on to the decimal parse, which stops at
    // the 'x' and gives nothing.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Hexadecimal is a bit pattern: 0xFFFFFFFF is -1.
        const auto bits = ParseWhole<std::uint32_t>(text.substr(2), 16);
        if (!bits)
            return std::nullopt;
        return static_cast<int>(*bits);
    }
    return ParseWhole<int>(text, 10);
}

std::string IntegerText(int value) {
    // The longest int, "-2147483648", takes 11 characters. to_chars writes no terminating null, so
    // the length comes from result.ptr.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored))
        return;
    std::vector<unsigned char> bytes;
    try {
        bytes = ReadWholeFile(path_, LargestSettingsFile);
    } catch (const FileError& error) {
        // Kept instead of thrown, so that construction succeeds and the fallbacks apply; Save
        // raises it later.
        readError_ = error.what();
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) {
            lines_.push_back({std::string(text.substr(start)), ""});
            break;
        }
        // In "a=1\r\n" the feed is at 4 and the '\r' at 3, so the text is the first three
        // characters and the ending is "\r\n". Testing feed > start keeps the look back inside the
        // current line.
        const bool crlf = feed > start && text[feed - 1] == '\r';
        const std::size_t textEnd = crlf ? feed - 1 : feed;
        lines_.push_back({std::string(text.substr(start, textEnd - start)), crlf ? "\r\n" : "\n"});
        start = feed + 1;
    }
    // Added lines take the first line's ending; a file without any line break keeps the default
    // "\n".
    if (!lines_.empty() && !lines_.front().Ending.empty())
        newLine_ = lines_.front().Ending;
    // A byte-order mark stays in the file but is not part of the first name.
    if (!lines_.empty() && lines_.front().Text.starts_with("\xEF\xBB\xBF")) {
        // Left in place, the mark would stand before a '[' on the first line and hide that section
        // header. Save puts it back.
        bom_ = true;
        lines_.front().Text.erase(0, 3);
    }
}

std::optional<IniFile::SectionSpan> IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionNameOf(lines_[i].Text);
        if (!name || !SameName(*name, Trimmed(section)))
            continue;
        std::size_t end = i + 1;
        // A section without a following header runs to the end of the file, so End may equal
        // lines_.size().
        while (end < lines_.size() && !SectionNameOf(lines_[end].Text))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

// The index counts from the start of lines_, not of the section, and holds only until lines are
// inserted or erased.
std::optional<std::size_t> IniFile::FindKey(const SectionSpan& span, std::string_view key) const {
    for (std::size_t i = span.Header + 1; i < span.End; ++i) {
        const auto pair = KeyValueOf(lines_[i].Text);
        if (pair && SameName(pair->first, Trimmed(key)))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
    const auto span = FindSection(section);
    if (!span)
        return std::nullopt;
    const auto line = FindKey(*span, key);
    if (!line)
        return std::nullopt;
    // FindKey returns only lines that KeyValueOf accepts, so the second parse has a result to
    // dereference. An empty value, "key=", is found and returned as empty text, not as missing.
    return std::string(KeyValueOf(lines_[*line].Text)->second);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                const std::string& fallback) const {
    return ReadString(section, key).value_or(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const auto text = ReadString(section, key);
    if (!text)
        return fallback;
    return ParseInteger(*text).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Words such as "true" are not integers and therefore give the fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::EraseSection(std::string_view section) {
    // One pass over the lines, however many sections of that name there are.
    bool erasing = false;
    // The flag lives outside the lambda because it carries from line to line: a matching header
    // turns it on, the next header with another name turns it off. Lines before the first header
    // stay.
    std::erase_if(lines_, [&](const Line& line) {
        if (const auto name = SectionNameOf(line.Text))
            erasing = SameName(*name, Trimmed(section));
        return erasing;
    });
}

void IniFile::AppendLine(std::string text) {
    // Without this, adding "b=2" after an unterminated "a=1" would save as "a=1b=2".
    if (!lines_.empty() && lines_.back().Ending.empty())
        lines_.back().Ending = newLine_;
    lines_.push_back({std::move(text), newLine_});
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // A line break in the value would start a line of its own.
    std::string flat(value);
    std::replace_if(
        flat.begin(), flat.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // The key is written as the caller spells it, replacing the old spelling and spacing of an
    // existing line.
    std::string line = std::string(Trimmed(key)) + "=" + flat;
    const auto span = FindSection(section);
    if (!span) {
        // A blank line keeps the new section apart from the one before it.
        if (!lines_.empty() && !Trimmed(lines_.back().Text).empty())
            AppendLine("");
        AppendLine("[" + std::string(Trimmed(section)) + "]");
        AppendLine(std::move(line));
        return;
    }
    if (const auto existing = FindKey(*span, key)) {
        // Only the text changes; the line keeps its own ending, even an empty one at the end of
        // the file.
        lines_[*existing].Text = std::move(line);
        return;
    }
    // After the section's last line that is not blank, before the blank
    // lines that part it from the next section.
    std::size_t at = span->End;
    // With the header at 0, keys at 1 and 2, a blank at 3 and the next header at 4, at goes from 4
    // to 3. The lower bound keeps the new key below its own header.
    while (at > span->Header + 1 && Trimmed(lines_[at - 1].Text).empty())
        --at;
    // The line above may lack an ending here, which AppendLine supplies.
    if (at == lines_.size()) {
        AppendLine(std::move(line));
        return;
    }
    // Another line follows, so the line above has a real ending to copy. It is copied into the new
    // Line before insert moves the elements.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::move(line), lines_[at - 1].Ending});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, IntegerText(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

// The check comes first, so a file that could not be read is not replaced by the empty list held
// for it.
void IniFile::Save() const {
    if (!readError_.empty())
        throw FileError(readError_);
    std::string text = bom_ ? "\xEF\xBB\xBF" : "";
    // Each line gets back the ending it was read with, so a file mixing CRLF and LF stays mixed.
    for (const Line& line : lines_)
        text += line.Text + line.Ending;
    WriteFileAtomically(path_, text.data(), text.size());
}

} // namespace zandrel::platform
