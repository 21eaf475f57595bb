#pragma once
// Windows laid out by fixed geometry, mirrored for a language written from
// right to left (Arabic, Hebrew): what stood at the left stands at the right.
// Qt mirrors layouts and its own controls by itself; the boxes a window
// places by hand are mirrored here, once it has placed them all, and so are
// their labels' alignments (Qt would align each text by its own direction,
// so a Latin name or a number would stay at the left in an Arabic window).

#include <QWidget>

#include <initializer_list>

namespace zandrel {

// When `window` is laid out from right to left, moves each child placed by
// hand to the mirror position within its parent, and so on inside each such
// child, except inside the widgets in `keepInside` (the board, whose rows and
// columns are the game's own, not the language's). A child with a layout of
// its own is moved whole: the layout mirrors what it holds.
void MirrorForRightToLeft(QWidget& window, std::initializer_list<const QWidget*> keepInside = {});

// Gives the child the box designed for left to right, or its mirror image
// within the parent when the parent is laid out from right to left: for a
// window that places its children anew on every resize.
void PlaceInParent(QWidget& child, const QRect& designed);

} // namespace zandrel
