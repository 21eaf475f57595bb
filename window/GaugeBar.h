#pragma once
// The progress gauge: a frame and a fill in proportion to the value, drawn by
// the game itself, so each of the level's 20 steps shows on every desktop
// style (a style may draw its fill in blocks that swallow single steps).

#include <QColor>
#include <QProgressBar>

namespace zandrel {

class GaugeBar : public QProgressBar {
    Q_OBJECT
public:
    // `back` fills the gauge's inside, `fore` its frame and its fill.
    GaugeBar(const QColor& back, const QColor& fore, QWidget* parent);

    // The fill's width in pixels for the current value: the inside width in
    // proportion, rounded to the nearest pixel.
    int FillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
    QColor fore_;
};

} // namespace zandrel
