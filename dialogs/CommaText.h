#pragma once
// A list of names as one line of text, the way the settings file keeps the
// face names: names joined by commas; a name with a blank, a comma, a double
// quote or a control character goes in double quotes with inner quotes
// doubled. On reading, blanks outside quotes part names as commas do.

#include <QString>
#include <QStringList>

namespace zandrel {

QString ToCommaText(const QStringList& names);
QStringList FromCommaText(const QString& text);

} // namespace zandrel
