/*
 * Writes small bitmaps into a temporary resource folder, so that widget tests have faces to load.
 * The constructor makes the folder and fills it with four sets at 30 pixels; WriteFace can be
 * called again with a larger side for denser screens. Colours are computed, so a test can work out
 * which one to expect.
 */
#include "tests/window/FaceFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace zandrel::test {

FaceFixture::FaceFixture() {
    // QImage::save makes no folders, so this must come first.
    QDir().mkpath(Folder());
    for (const char* name : {"Fancy", "Letter", "Number", "Shape"})
        WriteFace(QString::fromLatin1(name));
}

QColor FaceFixture::KindColour(const QString& faceName, int kind) {
    // Kind 1 of Fancy gets the hue 40 + 5 * 7 = 75. Only the name's length counts, so Letter and
    // Number share their colours.
    return QColor::fromHsv((kind * 40 + static_cast<int>(faceName.size()) * 7) % 360, 200, 200).toRgb();
}

void FaceFixture::WriteFace(const QString& faceName, int side) const {
    // A side of 60 gives scale 2 and the suffix "@2x"; 30 gives no suffix.
    const int scale = side / 30;
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    QImage empty(side, side, QImage::Format_RGB888);
    empty.fill(KeyColour());
    empty.save(Folder() + faceName + "0" + suffix + ".bmp", "BMP");
    const char letters[] = {'a', 'b', 'c'};
    for (int state = 0; state < 3; ++state)
        for (int kind = 1; kind <= 8; ++kind) {
            QImage picture(side, side, QImage::Format_RGB888);
            picture.fill(KeyColour());
            QPainter painter(&picture);
            // The shapes below stay in units of the 30-pixel face at every size.
            painter.scale(scale, scale);
            painter.fillRect(4, 4, 22, 22, KindColour(faceName, kind));
            if (state > 0)
                painter.fillRect(4, 4, 22, 3, state == 1 ? Qt::white : Qt::yellow);
            painter.end();
            picture.save(Folder() + faceName + QString::number(kind) + letters[state] + suffix +
                             ".bmp",
                         "BMP");
        }
}

} // namespace zandrel::test
