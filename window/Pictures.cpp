/*
 * Paints the program's icons from shapes and strokes, so no picture files are read here. Each
 * drawing is a function that gets a painter already scaled to a small grid; IconFrom runs it once
 * for each size and gathers the results in one icon. The exported functions pair a drawing with
 * its grid: 16 units for menu and button pictures, 14 for the minimize and close glyphs, 32 for
 * the signs. Nothing is cached, so each call paints afresh, and each drawing sets its own pen and
 * brush.
 */
#include "window/Pictures.h"

#include "resources/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <utility>

namespace zandrel {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Shared by the outlines, the two 14-unit glyphs and the warning mark, so a change here shows in
// all of them.
const QColor Ink(40, 44, 52);

// Draws on a 16 by 16 grid at 1x and 2x, so the icon is sharp on both. The
// icon keeps a copy of the drawing alone: a picture painted on keeps its
// painter's engine and buffers for as long as it lives, several times its
// own size.
QIcon IconFrom(const Drawing& draw, int units = 16) {
    QIcon icon;
    // With 16 units this makes pictures 16 and 32 pixels wide, which the icon tells apart by their
    // size.
    for (int scale : {1, 2}) {
        QImage drawing(units * scale, units * scale, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared before shapes with soft
        // edges are blended onto it.
        drawing.fill(Qt::transparent);
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        // Coordinates and pen widths are both in grid units from here on: a 1.2 pen is 2.4 pixels
        // thick at 2x.
        painter.scale(scale, scale);
        draw(painter);
        // The painter must finish with the image before its pixels are copied.
        painter.end();
        icon.addPixmap(QPixmap::fromImage(drawing.copy()));
    }
    return icon;
}

QPen Outline(qreal width = 1.2) {
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Start(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(60, 170, 80));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QPainterPath play;
    play.moveTo(6.3, 4.8);
    play.lineTo(11.3, 8);
    play.lineTo(6.3, 11.2);
    play.closeSubpath();
    // Without this the dark outline would also run round the white triangle and make it larger.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(play);
}

void Suicide(QPainter& p) { // a white flag: giving up
    p.setPen(QPen(QColor(110, 80, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 2), QPointF(3, 15));
    QPainterPath flag;
    flag.moveTo(3.5, 2.5);
    flag.cubicTo(7, 1, 9, 4.5, 13.5, 3);
    flag.lineTo(13.5, 9);
    // The lower edge repeats the upper wave 6 units further down, drawn from right to left; change
    // both curves together to keep the cloth even.
    flag.cubicTo(9, 10.5, 7, 7, 3.5, 8.5);
    flag.closeSubpath();
    p.setPen(Outline(1.0));
    p.setBrush(Qt::white);
    p.drawPath(flag);
}

void HighScores(QPainter& p) { // a trophy
    p.setPen(Outline(1.0));
    p.setBrush(QColor(240, 190, 50));
    QPainterPath cup;
    cup.moveTo(4, 2);
    cup.lineTo(12, 2);
    cup.cubicTo(12, 7, 10.5, 9, 8, 9.5);
    // Mirrors the curve before it about x = 8 and ends at the starting point, so the cup needs no
    // closing line.
    cup.cubicTo(5.5, 9, 4, 7, 4, 2);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
    // handle runs from the top through the left to the bottom, the next from the bottom through
    // the right to the top.
    p.drawArc(QRectF(1.5, 3, 4, 4), 90 * 16, 180 * 16);
    p.drawArc(QRectF(10.5, 3, 4, 4), 270 * 16, 180 * 16);
    p.setBrush(QColor(240, 190, 50));
    p.drawRect(QRectF(7.2, 9.5, 1.6, 2.5));
    p.drawRoundedRect(QRectF(4.5, 12, 7, 2.5), 0.8, 0.8);
}

void Load(QPainter& p) { // an open folder
    p.setPen(Outline(1.0));
    p.setBrush(QColor(214, 160, 60));
    QPainterPath back;
    back.moveTo(1.5, 3);
    back.lineTo(6, 3);
    back.lineTo(7.5, 4.5);
    back.lineTo(13, 4.5);
    back.lineTo(13, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7);
    front.lineTo(15, 7);
    front.lineTo(13, 13.5);
    front.closeSubpath();
    // Painted after the back so that it covers its lower part; both share the bottom edge from 1.5
    // to 13.
    p.setBrush(QColor(250, 205, 95));
    p.drawPath(front);
}

void Save(QPainter& p) { // a diskette
    p.setPen(Outline(1.0));
    p.setBrush(QColor(60, 110, 200));
    QPainterPath disk;
    disk.moveTo(2, 2);
    disk.lineTo(12, 2);
    disk.lineTo(14, 4);
    disk.lineTo(14, 14);
    disk.lineTo(2, 14);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(QColor(235, 240, 250));
    p.drawRect(QRectF(4.5, 2, 6.5, 4.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 9, 8, 5));
    p.setPen(Qt::NoPen);
    // The body's colour again, so the small bar looks like a slot through the metal shutter.
    p.setBrush(QColor(60, 110, 200));
    p.drawRect(QRectF(8.5, 2.8, 1.6, 2.8));
}

void Undo(QPainter& p) { // a curved arrow back
    p.setPen(QPen(QColor(50, 120, 190), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath curve;
    curve.moveTo(4.5, 6.5);
    // The line starts inside the head, which spans x 1.5 to 6, so no gap shows between them.
    curve.lineTo(10, 6.5);
    curve.cubicTo(15, 6.5, 15, 13.5, 10, 13.5);
    curve.lineTo(6, 13.5);
    p.drawPath(curve);
    QPainterPath head;
    head.moveTo(1.5, 6.5);
    head.lineTo(6, 2.5);
    head.lineTo(6, 10.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 120, 190));
    p.drawPath(head);
}

void Hint(QPainter& p) { // a light bulb
    p.setPen(Outline(1.0));
    p.setBrush(QColor(255, 225, 80));
    QPainterPath bulb;
    bulb.moveTo(5.8, 10.5);
    bulb.cubicTo(5.5, 8.5, 3, 7.5, 3, 5.5);
    // The outline is symmetrical about x = 8, so a point moved on one side needs its partner moved
    // too: 3 pairs with 13, 5.8 with 10.2.
    bulb.cubicTo(3, 2.6, 5.3, 1, 8, 1);
    bulb.cubicTo(10.7, 1, 13, 2.6, 13, 5.5);
    bulb.cubicTo(13, 7.5, 10.5, 8.5, 10.2, 10.5);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.setBrush(QColor(160, 160, 170));
    p.drawRoundedRect(QRectF(5.8, 10.8, 4.4, 3.4), 0.8, 0.8);
    p.drawLine(QPointF(6.8, 15), QPointF(9.2, 15));
}

void Face(QPainter& p) { // a smiling face: the items' faces
    p.setPen(Outline(1.0));
    p.setBrush(QColor(250, 200, 70));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(5, 5, 1.8, 2.2));
    p.drawEllipse(QRectF(9.2, 5, 1.8, 2.2));
    p.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // From 200 degrees, 140 more anticlockwise pass through the bottom at 270 and end at 340,
    // which makes the smile.
    p.drawArc(QRectF(4.5, 5, 7, 6.5), 200 * 16, 140 * 16);
}

void About(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(60, 120, 210));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.6, 2, 2));
    // The letter's stem is a shape, as its dot is, so the picture doesn't depend on a font.
    p.drawRoundedRect(QRectF(7.1, 6.6, 1.8, 6), 0.6, 0.6);
}

void Exit(QPainter& p) { // a door with an arrow out
    p.setPen(Outline(1.0));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(2, 1.5, 7.5, 13));
    p.setBrush(QColor(250, 220, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7, 7.5, 1.4, 1.4));
    p.setPen(QPen(QColor(200, 50, 50), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow starts on the door's right edge, 2 + 7.5 = 9.5, and both head strokes meet at its
    // tip.
    p.drawLine(QPointF(9.5, 8), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
}

} // namespace

// The numbers are fixed positions that callers pass in, so renumbering a case gives the caller
// another picture. A number without a case, such as 2, 5 or 8, gets a null icon.
QIcon MenuIcon(int index) {
    switch (index) {
    case 0:
        return IconFrom(Load);
    case 1:
        return IconFrom(Save);
    case 3:
        return IconFrom(Start);
    case 4:
        return IconFrom(Hint);
    case 6:
        return IconFrom(HighScores);
    case 7:
        return IconFrom(Exit);
    case 9:
        return IconFrom(About);
    case 10:
        return IconFrom(Suicide);
    case 11:
        return IconFrom(Undo);
    case 12:
        return IconFrom(Face);
    default:
        return {};
    }
}

QIcon ProgramIcon() { return IconFrom(PaintProgramIcon, ProgramIconGrid); }

QIcon MinimizeGlyph() {
    return IconFrom(
        [](QPainter& p) {
            // Flat caps keep the bar exactly 7 units long; round ones would add 0.8 at each end.
            p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(3.5, 10), QPointF(10.5, 10));
        },
        14);
}

QIcon CloseGlyph() {
    return IconFrom(
        [](QPainter& p) {
            p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(10, 10));
            p.drawLine(QPointF(10, 4), QPointF(4, 10));
        },
        14);
}

namespace {

// Strokes drawn twice: a dark rim, then the bright body on top.
void RimmedStrokes(QPainter& p, const QColor& rim, const QColor& body, const Drawing& strokes) {
    // The order matters: the 2.0 body covers the middle of the 3.6 rim and leaves 0.8 showing on
    // either side. The strokes run once for each pen, so they must not set a pen of their own.
    for (const auto& [colour, width] : {std::pair{rim, 3.6}, std::pair{body, 2.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        strokes(p);
    }
}

} // namespace

// A green tick for the buttons that accept: OK and Yes.
QIcon AcceptGlyph() {
    return IconFrom([](QPainter& p) {
        QPainterPath tick;
        tick.moveTo(3, 8.5);
        tick.lineTo(6.5, 12);
        tick.lineTo(13, 4.5);
        RimmedStrokes(p, QColor(30, 90, 40), QColor(80, 180, 90),
                      [&tick](QPainter& q) { q.drawPath(tick); });
    });
}

// A red cross for the buttons that decline: No and Cancel.
QIcon DeclineGlyph() {
    return IconFrom([](QPainter& p) {
        RimmedStrokes(p, QColor(110, 30, 30), QColor(215, 70, 60), [](QPainter& q) {
            q.drawLine(QPointF(4, 4), QPointF(12, 12));
            q.drawLine(QPointF(12, 4), QPointF(4, 12));
        });
    });
}

namespace {

// The message boxes' signs on a 32 by 32 grid: a badge with a mark drawn as
// strokes, so no font is needed.
QIcon Badge(const QColor& fill, const Drawing& mark) {
    return IconFrom(
        [fill, mark](QPainter& p) {
            // The rim is derived from the fill, so a badge of another colour needs no second
            // colour chosen.
            p.setPen(QPen(fill.darker(160), 1.5));
            p.setBrush(fill);
            p.drawEllipse(QRectF(2, 2, 28, 28));
            // Marks rely on this white pen and empty brush; with a brush set, an open path such as
            // the question mark's hook would be filled.
            p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            mark(p);
        },
        32);
}

void Dot(QPainter& p, qreal x, qreal y) {
    // Saving and restoring gives the mark its stroke pen back: the information sign draws its stem
    // after the dot.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x, y), 2.1, 2.1);
    p.restore();
}

} // namespace

QIcon InformationSign() {
    return Badge(QColor(45, 110, 200), [](QPainter& p) {
        Dot(p, 16, 9.5);
        p.drawLine(QPointF(16, 15), QPointF(16, 23.5));
    });
}

QIcon QuestionSign() {
    return Badge(QColor(45, 110, 200), [](QPainter& p) {
        QPainterPath hook;
        hook.moveTo(11.5, 12);
        hook.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
        // The hook ends at y = 19, and its round cap reaches 20.7. The dot begins at 21.9, which
        // keeps the two apart.
        hook.cubicTo(20.5, 15.5, 16, 15.5, 16, 19);
        p.drawPath(hook);
        Dot(p, 16, 24);
    });
}

QIcon WarningSign() {
    return IconFrom(
        [](QPainter& p) {
            // A triangle with a dark mark, so it is drawn here rather than through Badge, which
            // gives a disc and white strokes.
            const QPointF corners[] = {{16, 2.5}, {30, 28.5}, {2, 28.5}};
            p.setPen(QPen(QColor(150, 110, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(245, 195, 40));
            p.drawPolygon(corners, 3);
            p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16, 11), QPointF(16, 19));
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            p.drawEllipse(QPointF(16, 24), 1.9, 1.9);
        },
        32);
}

QIcon CriticalSign() {
    return Badge(QColor(200, 50, 45), [](QPainter& p) {
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    });
}

} // namespace zandrel
