/*
 * Builds one tall PNG from a folder of generated faces and background pictures, and needs a
 * running QGuiApplication because it draws text. The pictures are loaded first and kept in memory,
 * then a measuring pass sizes the sheet and a second pass draws it with the same panel and row
 * arithmetic, so a layout change must be made in both. Face files are read again for each panel
 * that shows them. An unreadable file throws, and since saving comes last, the output is then not
 * written.
 */
#include "resources/ContactSheet.h"

#include "resources/Backgrounds.h"
#include "resources/FaceGeometry.h"
#include "resources/FaceRaster.h"
#include "resources/FaceSets.h"
#include "resources/NumberedFiles.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zandrel::resgen {

namespace {

constexpr int kMargin = 16;
constexpr int kLabelHeight = 30;
constexpr int kCellPitch = 40; // 30 pixels of face and 10 of gap, as on the board
constexpr int kPanelInset = 13;
constexpr int kColumns = 9; // the empty cell and the eight kinds
constexpr int kRows = 3;    // plain, selected, marked
constexpr int kBoardSide = 328; // the picture's square on the board
constexpr int kThumbnail = 200;
const QColor kPanelGrey(0x80, 0x80, 0x80);

// One magnification of the sheet. faceSide picks the face file to load and has to equal the face's
// size times scale, because faces are drawn unscaled into cells laid out by scale.
struct Density {
    int scale; // screen pixels per board pixel
    int faceSide;
    int panelsPerRow;
};
constexpr Density kDensities[] = {{1, kFaceSize, 4}, {2, kLargeFaceSize, 2}, {3, 3 * kFaceSize, 1}};

// The last cell adds only a face, not a whole pitch, so no gap trails it. With 30-pixel faces,
// scale 1 gives 26 + 320 + 30 = 376 by 26 + 80 + 30 = 136.
QSize PanelSize(const Density& density) {
    return QSize(kPanelInset * 2 + kCellPitch * (kColumns - 1) + kFaceSize,
                 kPanelInset * 2 + kCellPitch * (kRows - 1) + kFaceSize) *
           density.scale;
}

// Qt reads a file named "@2x" as an image for a screen of twice the density
// and would draw it at half its size; the sheet draws every file pixel for pixel.
QImage LoadFile(const std::string& path) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) {
        throw std::runtime_error("cannot read " + path);
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

// The face as the board shows it: pixels of its bottom-left colour left out.
QImage WithKeyLeftOut(const QImage& face) {
    // The format needs an alpha channel, or the cleared pixels could not be stored as transparent.
    QImage shown = face.convertToFormat(QImage::Format_ARGB32);
    // Copied before the loop, which clears this corner pixel too. The match is exact and covers
    // the whole face, so a pixel of this colour inside the drawing also vanishes, while one a
    // shade off stays.
    const QRgb key = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == key) {
                shown.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return shown;
}

// One panel: the board's grey or the top left of a picture as the board shows
// it, with the empty cell and every kind in its three looks on top.
void DrawPanel(QPainter& painter, QPoint at, const Density& density, const QImage* picture,
               const FaceSet& set, const std::string& folder) {
    const QRect area(at, PanelSize(density));
    painter.fillRect(area, kPanelGrey);
    if (picture != nullptr) {
        // The panel is wider than the board (376 against 328 at scale 1), so the picture grows to
        // the panel's width; otherwise the source rectangle below would reach past its edge.
        const int side = std::max(kBoardSide * density.scale, area.width());
        const QImage shown = picture->scaled(side, side, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
        painter.drawImage(area, shown, QRect(QPoint(0, 0), area.size()));
    }
    const FaceState states[kRows] = {FaceState::Plain, FaceState::Selected, FaceState::Marked};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (column == 0 && row > 0) {
                continue; // one empty cell is enough
            }
            const QString name = FaceFileName(set, column, states[row], density.faceSide);
            const QImage face = WithKeyLeftOut(LoadFile(folder + "/" + name.toStdString()));
            // Only the offset inside the panel is scaled, as the panel's origin is already in
            // sheet pixels. Column 2, row 1 at scale 2 lies at (93, 53) * 2 = (186, 106) from it.
            const QPoint cell = at + QPoint(kPanelInset + kCellPitch * column,
                                            kPanelInset + kCellPitch * row) *
                                         density.scale;
            painter.drawImage(cell, face);
        }
    }
}

} // namespace

void WriteContactSheet(const std::string& folder, const std::string& outputPng) {
    // Filled completely before drawing, since the panels below hold pointers into this vector and
    // growing it could move the images.
    std::vector<QImage> pictures;
    for (int number = 1; number <= kBackgroundCount; ++number) {
        pictures.push_back(LoadFile(NumberedFile(folder, number, resfolder::BackgroundExtension)));
    }
    const int panels = 1 + kBackgroundCount; // the grey board, then every picture

    int width = 0;
    int setHeight = 0;
    for (const Density& density : kDensities) {
        const QSize panel = PanelSize(density);
        width = std::max(width, kMargin + density.panelsPerRow * (panel.width() + kMargin));
        // Division rounded up, so a part-filled last row gets its space: 11 panels at 4 a row give
        // 14 / 4 = 3 rows.
        const int rows = (panels + density.panelsPerRow - 1) / density.panelsPerRow;
        setHeight += kLabelHeight + rows * (panel.height() + kMargin);
    }
    // setHeight covers one face set at all densities. The final 2 is the number of thumbnail rows,
    // ten pictures at five a row, and must follow if either count changes.
    const int height = kMargin + static_cast<int>(FaceSets().size()) * setHeight + kLabelHeight +
                       2 * (kThumbnail + kMargin);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x2B, 0x2B, 0x30));
    QPainter painter(&sheet);
    QFont font(DejaVuSansBold());
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(QColor(0xE8, 0xE8, 0xE8));

    int top = kMargin;
    for (const FaceSet& set : FaceSets()) {
        for (const Density& density : kDensities) {
            // The point is the text's baseline, not its top, hence 21 pixels down into the
            // 30-pixel label strip.
            painter.drawText(QPoint(kMargin, top + 21),
                             QStringLiteral("%1 at %2x   (rows: plain a, selected b, marked c; "
                                            "the board's grey, then pictures 01 to %3)")
                                 .arg(QLatin1String(set.name))
                                 .arg(density.scale)
                                 .arg(kBackgroundCount));
            top += kLabelHeight;
            const QSize panel = PanelSize(density);
            for (int index = 0; index < panels; ++index) {
                const QPoint at(kMargin + (index % density.panelsPerRow) * (panel.width() + kMargin),
                                top + (index / density.panelsPerRow) * (panel.height() + kMargin));
                // Panel 0 is the plain grey board, so pictures are shifted by one: panel 1 shows
                // pictures[0], which is number 1.
                const QImage* picture =
                    index == 0 ? nullptr : &pictures[static_cast<std::size_t>(index - 1)];
                DrawPanel(painter, at, density, picture, set, folder);
            }
            const int rows = (panels + density.panelsPerRow - 1) / density.panelsPerRow;
            top += rows * (panel.height() + kMargin);
        }
    }

    painter.drawText(QPoint(kMargin, top + 21), QStringLiteral("Background pictures 01 to 10"));
    top += kLabelHeight;
    for (int i = 0; i < kBackgroundCount; ++i) {
        // Five thumbnails a row: i = 7 lands in column 2, row 1, at x = 16 + 2 * 216 = 448.
        const QPoint at(kMargin + (i % 5) * (kThumbnail + kMargin),
                        top + (i / 5) * (kThumbnail + kMargin));
        painter.drawImage(QRect(at, QSize(kThumbnail, kThumbnail)),
                          pictures[static_cast<std::size_t>(i)].scaled(kThumbnail, kThumbnail,
                                                                       Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation));
    }
    painter.end();
    if (!sheet.save(QString::fromStdString(outputPng), "PNG")) {
        throw std::runtime_error("cannot write " + outputPng);
    }
}

} // namespace zandrel::resgen
