#pragma once
// Marks an English text for the translation catalogue in code that has no Qt.
// The extraction tool reads ZANDREL_MARK(context, text) as QT_TRANSLATE_NOOP
// and ZANDREL_MARK_N as its plural form (the text holds %n); the mark itself
// changes nothing, and the window translates the text where it shows it.

#define ZANDREL_MARK(context, text) text
#define ZANDREL_MARK_N(context, text) text
