#pragma once
// Time and the event loop as the game's animations use them.

namespace zandrel::platform {

// Lets pending window events run (paints, timers, clicks).
void ProcessMessages();

// The animation pause: repaints what is pending, then blocks the user
// interface thread; no click, key, timer or close request is handled meanwhile.
void Pause(int milliseconds);

// The desktop's bell (often muted); the game beeps through SystemBeep.
void Beep();

} // namespace zandrel::platform
