#pragma once
// A label that reports clicks and double clicks: the contact address in the
// caption bar and the panels' title strips.

#include <QLabel>

namespace zandrel {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

signals:
    void Clicked();
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace zandrel
