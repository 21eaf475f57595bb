#pragma once
// What the window system lets the game do with its own window. In an X11
// session the game places and moves it itself: the saved position, the drag
// by the margins with the snap to the work area's edges. A Wayland
// compositor places and moves every window, X11 ones through XWayland too,
// and tells no Wayland client where its window is.

class QWidget;

namespace zandrel::platform {

// True in an X11 session: a window's position is the game's to set and to
// read. False on Wayland, natively or through XWayland (WAYLAND_DISPLAY
// set), where the compositor has the last word on it.
bool GamePlacesWindows();

// Hands the press that is going on to the window system, which moves
// `window` with the pointer until the button is released and applies its own
// edge snapping. False when the window system does not take it.
bool StartSystemMove(QWidget* window);

} // namespace zandrel::platform
