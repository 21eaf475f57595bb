#include "dialogs/HighScoreName.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace zandrel {

QString NameFittingBytes(const QString& name, qsizetype bytes) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    qsizetype fitting = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (name.left(end).toUtf8().size() > bytes)
            break;
        fitting = end;
    }
    return name.left(fitting);
}

QString DecodedName(const QByteArray& stored) {
    // Stateless: a name cut inside a character is not UTF-8; a leading byte
    // order mark is a character of the name like any other.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8.decode(stored);
    return utf8.hasError() ? QString::fromLatin1(stored) : decoded;
}

} // namespace zandrel
