/*
 * Looks up the window's colours in the application's palette at each call and stores none, so a
 * caller sees a changed theme only when it asks again; ToolBarFace alone is fixed.
 */
#include "window/SystemColours.h"

#include <QApplication>
#include <QPalette>

namespace zandrel::colours {

namespace {
QColor Role(QPalette::ColorRole role) { return QApplication::palette().color(role); }
} // namespace

QColor BtnFace() { return Role(QPalette::Window); }
// A factor of 160 divides the colour's brightness by 1.6.
QColor ActiveCaption() { return Role(QPalette::Highlight).darker(160); }
QColor CaptionText() { return Role(QPalette::HighlightedText); }
QColor InfoBk() { return Role(QPalette::ToolTipBase); }
QColor InfoText() { return Role(QPalette::ToolTipText); }
QColor Highlight() { return Role(QPalette::Highlight); }
QColor HighlightText() { return Role(QPalette::HighlightedText); }
QColor AppWorkSpace() { return Role(QPalette::Dark); }
QColor ToolBarFace() { return {226, 225, 219}; }

} // namespace zandrel::colours
