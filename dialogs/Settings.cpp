#include "dialogs/Settings.h"

#include "dialogs/CommaText.h"
#include "dialogs/FaceName.h"
#include "platform/FileFolder.h"
#include "platform/IniFile.h"
#include "dialogs/UKestrum.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace zandrel {

namespace {

struct SectionNames {
    std::string Window;
    std::string Options;
};

SectionNames SectionsFor(const QString& title) {
    const QString base = StripLastWord(title);
    return {(base + " Window").toStdString(), (base + " Options").toStdString()};
}

std::string PathOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A value of the file as text. Qt's plain UTF-8 conversion drops a leading
// byte-order mark, which would change a name that begins with U+FEFF every
// time it goes through the file.
QString TextOf(const std::string& value) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(value.data(), static_cast<qsizetype>(value.size())));
}

// The usable names of the comma text; a name that could not be a face set
// (empty, or a path) is left out, and so is one with a line break inside
// quotes, which the file cannot hold on one line and would change on saving.
FaceNameList FaceNamesFrom(const QString& commaText) {
    FaceNameList names;
    for (const QString& name : FromCommaText(commaText))
        if (IsUsableFaceName(name) && !name.contains('\r') && !name.contains('\n'))
            names.Add(name);
    return names;
}

} // namespace

SettingsValues ReadSettings(const QString& path, const QString& title,
                            const SettingsValues& current) {
    const platform::IniFile file(PathOf(path));
    const SectionNames section = SectionsFor(title);
    SettingsValues values = current;

    values.Left = file.ReadInteger(section.Window, "Left", current.Left);
    values.Top = file.ReadInteger(section.Window, "Top", current.Top);

    values.Background = file.ReadBool(section.Options, "Background", current.Background);
    values.Sound = file.ReadBool(section.Options, "Sound", current.Sound);
    values.Music = file.ReadBool(section.Options, "Music", current.Music);
    values.FastMovement = file.ReadBool(section.Options, "FastMovement", current.FastMovement);
    if (const auto names = file.ReadString(section.Options, "FaceNames"))
        values.FaceNames = FaceNamesFrom(TextOf(*names));
    if (values.FaceNames.IsEmpty())
        values.FaceNames = FaceNameList::BuiltIn();
    values.FaceIndex = std::clamp(file.ReadInteger(section.Options, "FaceNameIndex", 0), 0,
                                  values.FaceNames.Count() - 1);
    if (const auto lastFile = file.ReadString(section.Options, "LastFileName"))
        values.LastFileName = TextOf(*lastFile);
    values.NormalSpeed = file.ReadInteger(section.Options, "NormalSpeed", current.NormalSpeed);
    if (values.NormalSpeed <= 0 || values.NormalSpeed > SlowestNormalSpeed)
        values.NormalSpeed = DesignedNormalSpeed;
    return values;
}

void WriteSettings(const QString& path, const QString& title, const SettingsValues& values) {
    // On a fresh account the settings folder may not exist yet.
    platform::CreateFolderOf(path);
    platform::IniFile file(PathOf(path));
    const SectionNames section = SectionsFor(title);

    file.EraseSection(section.Window);
    file.WriteInteger(section.Window, "Left", values.Left);
    file.WriteInteger(section.Window, "Top", values.Top);

    file.EraseSection(section.Options);
    file.WriteBool(section.Options, "FastMovement", values.FastMovement);
    file.WriteBool(section.Options, "Background", values.Background);
    file.WriteBool(section.Options, "Sound", values.Sound);
    file.WriteBool(section.Options, "Music", values.Music);
    file.WriteString(section.Options, "FaceNames",
                     ToCommaText(values.FaceNames.Names()).toStdString());
    file.WriteInteger(section.Options, "FaceNameIndex", values.FaceIndex);
    file.WriteString(section.Options, "LastFileName", values.LastFileName.toStdString());
    file.Save();
}

} // namespace zandrel
