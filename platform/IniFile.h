#pragma once
// The shared settings file is edited line by line, never rewritten from
// scratch: other programs' sections, comments, key order and line endings
// (CRLF or LF, as the file has them) stay exactly as they were. Section and
// key names compare without regard to ASCII case; blanks around names and
// values are ignored. Changes are kept in memory until Save writes the whole
// file atomically.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::platform {

// A settings file larger than this is another program's business: it is
// neither read nor written over.
inline constexpr std::size_t LargestSettingsFile = std::size_t{16} << 20;

class IniFile {
public:
    // Reads the file; a missing file is an empty one. A file that exists but
    // cannot be read (no access, not a regular file, larger than
    // LargestSettingsFile) gives no values, and Save then refuses to replace it.
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }

    // The value of the first such key in the first such section, trimmed.
    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& fallback) const;
    // Decimal, or hexadecimal after "0x"/"0X"; anything else gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // Any integer but 0 is true; a missing or unreadable value gives the fallback.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view section);
    // Replaces the key's line, or adds the key at the end of its section, or
    // adds the section at the end of the file. Line breaks in the value become blanks.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the whole file atomically; a failure raises a FileError with
    // the reason alone (in English, as FileError gives it), for the caller
    // to tell with the file's name in one translated message.
    void Save() const;

private:
    struct Line {
        std::string Text;   // without its line ending
        std::string Ending; // "\r\n", "\n" or "" for a last line without one
    };
    // The lines [Header, End) of one section: its header and everything up
    // to the next header.
    struct SectionSpan {
        std::size_t Header;
        std::size_t End;
    };

    std::optional<SectionSpan> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const SectionSpan& span, std::string_view key) const;
    void AppendLine(std::string text);

    std::string path_;
    std::vector<Line> lines_;
    std::string newLine_ = "\n";
    bool bom_ = false;
    std::string readError_; // why an existing file could not be read
};

} // namespace zandrel::platform
