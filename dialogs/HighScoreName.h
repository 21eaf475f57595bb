#pragma once
// A player's name as the high-score file keeps it: UTF-8 in at most 16
// bytes, cut where a character (as the player sees one) ends. Tables written
// before names took any script hold Latin-1, one byte a character; a stored
// name that is not valid UTF-8 is read as Latin-1, so they read as before.

#include <QByteArray>
#include <QString>

namespace zandrel {

// The longest start of `name` whose UTF-8 fits `bytes`, ending between two
// characters: an accent or a joined form is never parted from its letter.
QString NameFittingBytes(const QString& name, qsizetype bytes);

// The text of stored name bytes: UTF-8 when they are valid UTF-8, else Latin-1.
QString DecodedName(const QByteArray& stored);

} // namespace zandrel
