#pragma once
// The game's modal questions and notices: message boxes, the input box, the
// file dialogs and our own dialogs. Every one goes through ScriptedAnswers
// when a test has scripted it, so no test ever opens a real modal loop.

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QMessageBox;
class QWidget;

namespace zandrel::platform {

enum class Icon { None, Information, Question, Warning, Error };
enum class Button { Ok, Cancel, Yes, No };

// The title every plain notice and error box carries ("Zandrel 2.0").
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// A text as shown on screen: a carriage return is a line break.
QString DisplayText(const QString& text);

// Plain notice: the application title as caption, OK, no icon.
void ShowMessage(const QString& text);
// A file error's fixed text ("File not found" and the like) in the
// session's language; any other text as it is.
QString TranslatedError(const QString& text);
// The standard error box: the application title, the error icon, OK; the
// text as TranslatedError gives it.
void ShowErrorBox(const QString& text);
// A notice with its own caption and icon and one OK button (the About box).
void ShowNotice(const QString& text, const QString& caption, Icon icon);
// A file's path or another left-to-right name as an argument of a message:
// as it is, or in an Arabic or Hebrew window isolated from the words around
// it (U+2066...U+2069), so its slashes and dots stay where they belong.
QString PathInText(const QString& path);
// In a window laid out from right to left, puts the message box's text at
// the right, each line of it: Qt would align the text by its first letter,
// so a message that starts with a Latin name would stand at the left.
void AlignTextAsRead(QMessageBox& box);
// A Yes/No question; returns the button chosen (No when the box is closed).
Button AskYesNo(const QString& text, const QString& caption, Icon icon, Button defaultButton);

// The input box: caption, prompt, OK and Cancel. Returns the text on OK.
std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                  const QString& preset);

struct FileDialogSetup {
    QString Title;
    QString Filter;           // "Zandrel files (*.zdl)"
    QString DefaultExtension; // "zdl"
    QString FileName;         // the dialog's current file name
};
// A file that exists, or nothing when cancelled.
std::optional<QString> AskOpenFileName(QWidget* parent, const FileDialogSetup& setup);
// A file name to save to (asking before an existing file is replaced).
std::optional<QString> AskSaveFileName(QWidget* parent, const FileDialogSetup& setup);

// Shows one of our own dialogs modally and returns its result code.
int RunModal(QDialog& dialog);

} // namespace zandrel::platform
