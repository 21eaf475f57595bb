#include "resources/ContactSheet.h"

#include "resources/Backgrounds.h"
#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"
#include "resources/FaceSets.h"
#include "resources/NumberedFiles.h"

#include <QFont>
#include <QPainter>

#include <stdexcept>

namespace zandrel::resgen {

namespace {

constexpr int kZoom = 2; // faces are shown at twice their size, pixel for pixel
constexpr int kMargin = 20;
constexpr int kLabelHeight = 34;
constexpr int kCellPitch = 40; // 30 pixels of face and 10 of gap, as on the board
constexpr int kPanelInset = 13;
constexpr int kColumns = 9; // the empty cell and the eight kinds
constexpr int kRows = 3;    // plain, selected, marked
constexpr int kPanelWidth = (kPanelInset * 2 + kCellPitch * (kColumns - 1) + 30) * kZoom;
constexpr int kPanelHeight = (kPanelInset * 2 + kCellPitch * (kRows - 1) + 30) * kZoom;
constexpr int kThumbnail = 210;
const QColor kPanelGrey(0x80, 0x80, 0x80);
const int kPanelBackgrounds[] = {1, 4}; // a dark and a lighter picture

QImage LoadFile(const std::string& path) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) {
        throw std::runtime_error("cannot read " + path);
    }
    return image;
}

// The face as the board shows it: pixels of its bottom-left colour left out.
QImage WithKeyLeftOut(const QImage& face) {
    QImage shown = face.convertToFormat(QImage::Format_ARGB32);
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

void DrawPanel(QPainter& painter, const QRect& area, const QImage* picture, const FaceSet& set,
               const std::string& folder) {
    painter.fillRect(area, kPanelGrey);
    if (picture != nullptr) {
        painter.save();
        painter.setClipRect(area);
        const QImage scaled =
            picture->scaled(area.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(area.topLeft(), scaled);
        painter.restore();
    }
    const FaceState states[kRows] = {FaceState::Plain, FaceState::Selected, FaceState::Marked};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (column == 0 && row > 0) {
                continue; // one empty cell is enough
            }
            const QString name = FaceFileName(set, column, states[row]);
            const QImage face = WithKeyLeftOut(LoadFile(folder + "/" + name.toStdString()));
            const QPoint at = area.topLeft() + QPoint((kPanelInset + kCellPitch * column) * kZoom,
                                                      (kPanelInset + kCellPitch * row) * kZoom);
            painter.drawImage(QRect(at, face.size() * kZoom), face);
        }
    }
}

} // namespace

void WriteContactSheet(const std::string& folder, const std::string& outputPng) {
    const int panels = 1 + static_cast<int>(std::size(kPanelBackgrounds));
    const int width = kMargin + panels * (kPanelWidth + kMargin);
    const int setHeight = kLabelHeight + kPanelHeight + kMargin;
    const int height = kMargin + static_cast<int>(FaceSets().size()) * setHeight + kLabelHeight +
                       2 * (kThumbnail + kMargin);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x2B, 0x2B, 0x30));
    QPainter painter(&sheet);
    QFont font(DejaVuSansBold());
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(QColor(0xE8, 0xE8, 0xE8));

    std::vector<QImage> pictures;
    for (int number = 1; number <= kBackgroundCount; ++number) {
        pictures.push_back(LoadFile(NumberedFile(folder, number, resfolder::BackgroundExtension)));
    }

    int top = kMargin;
    for (const FaceSet& set : FaceSets()) {
        painter.drawText(QPoint(kMargin, top + 24),
                         QStringLiteral("%1   (rows: plain a, selected b, marked c; panel grey, "
                                        "pictures %2 and %3)")
                             .arg(QLatin1String(set.name))
                             .arg(kPanelBackgrounds[0])
                             .arg(kPanelBackgrounds[1]));
        top += kLabelHeight;
        int left = kMargin;
        DrawPanel(painter, QRect(left, top, kPanelWidth, kPanelHeight), nullptr, set, folder);
        for (int number : kPanelBackgrounds) {
            left += kPanelWidth + kMargin;
            DrawPanel(painter, QRect(left, top, kPanelWidth, kPanelHeight),
                      &pictures[static_cast<std::size_t>(number - 1)], set, folder);
        }
        top += kPanelHeight + kMargin;
    }

    painter.drawText(QPoint(kMargin, top + 24), QStringLiteral("Background pictures 01 to 10"));
    top += kLabelHeight;
    for (int i = 0; i < kBackgroundCount; ++i) {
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
