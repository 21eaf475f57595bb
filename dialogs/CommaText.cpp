#include "dialogs/CommaText.h"

#include <algorithm>

namespace zandrel {

namespace {

bool IsSeparatorBlank(QChar c) {
    return c.unicode() <= 0x20;
}

// An empty name in quotes, or reading would not see it.
bool NeedsQuotes(const QString& name) {
    return name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) {
               return IsSeparatorBlank(c) || c.category() == QChar::Other_Control || c == ',' ||
                      c == '"';
           });
}

// Reads a quoted name starting at the opening quote; stops after the closing
// one, or at the end of the text when it is missing.
QString TakeQuoted(const QString& text, qsizetype& at) {
    QString name;
    ++at;
    while (at < text.size()) {
        if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
                name += '"';
                at += 2;
                continue;
            }
            ++at;
            break;
        }
        name += text[at++];
    }
    return name;
}

} // namespace

QString ToCommaText(const QStringList& names) {
    QStringList parts;
    for (const QString& name : names) {
        if (NeedsQuotes(name))
            parts << '"' + QString(name).replace("\"", "\"\"") + '"';
        else
            parts << name;
    }
    return parts.join(',');
}

QStringList FromCommaText(const QString& text) {
    QStringList names;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && IsSeparatorBlank(text[at]))
            ++at;
    };
    skipBlanks();
    while (at < text.size()) {
        if (text[at] == '"') {
            names << TakeQuoted(text, at);
        } else {
            const qsizetype start = at;
            while (at < text.size() && !IsSeparatorBlank(text[at]) && text[at] != ',')
                ++at;
            names << text.mid(start, at - start);
        }
        skipBlanks();
        if (at < text.size() && text[at] == ',') {
            if (at + 1 == text.size())
                names << QString(); // a trailing comma stands for an empty name
            ++at;
            skipBlanks();
        }
    }
    return names;
}

} // namespace zandrel
