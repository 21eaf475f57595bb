/*
 * Puts the game's questions and notices on the screen through Qt's modal dialogs, or hands them to
 * a script. Each asking function first looks for an active ScriptedAnswers; if there is one, the
 * call is recorded or answered there and returns before a box is built or run. Otherwise message
 * boxes take their owner from DialogOwner, show their text through DisplayText as plain text and
 * are aligned for right-to-left windows, while the file dialogs use the parent their caller gives.
 * The application title is the state shared between calls: set it before the first plain notice or
 * error box, whose caption it becomes.
 */
#include "platform/Dialogs.h"

#include "platform/ScriptedAnswers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

namespace zandrel::platform {

namespace {

QString applicationTitle;

// Icon::None takes the default branch and gives a box without an icon.
QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

// The window a box or a prompt belongs to, so the window manager or the
// compositor keeps it with that window: the open modal dialog, else the
// active window, else the first visible main window. A Wayland compositor
// may give no window the focus (none is active yet at start-up, or the game
// is behind another program), and a box without its window would float
// free of the game.
QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Dialogs, popups and tool tips are top-level widgets too; their window type differs from
    // Qt::Window, so they are passed over.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Window)
            return widget;
    return nullptr;
}

} // namespace

// The marks become part of the returned string, so it is for display only and would not open the
// file. The application's layout direction decides, not the letters in the path.
QString PathInText(const QString& path) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return path;
    return QChar(0x2066) + path + QChar(0x2069);
}

void AlignTextAsRead(QMessageBox& box) {
    if (box.layoutDirection() != Qt::RightToLeft)
        return;
    // Qt's own object name for the label inside a message box. Should no label carry it, the text
    // keeps Qt's alignment.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // Keeps the vertical alignment and replaces the horizontal one. Without AlignAbsolute, Qt
    // would mirror AlignRight to the left in a right-to-left layout.
    if (label != nullptr)
        label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | Qt::AlignRight |
                            Qt::AlignAbsolute);
}

namespace {

// A box with one OK button; names and paths are shown as plain text.
void ShowOkBox(const QString& kind, const QString& text, const QString& caption, Icon icon) {
    // The script receives the text as passed in, before DisplayText changes its line breaks.
    if (ScriptedAnswers* script = ScriptedAnswers::Active()) {
        script->Record({kind, text, caption, icon, Button::Ok});
        return;
    }
    QMessageBox box(ToQt(icon), caption, DisplayText(text), QMessageBox::Ok,
                    DialogOwner());
    // Qt would otherwise guess the format, and a file name containing something like a tag could
    // be rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    AlignTextAsRead(box);
    box.exec();
}

// Only a name without a suffix is completed: with "zdl", "game" becomes "game.zdl" while
// "game.txt" stays as it is.
QString WithDefaultExtension(QString path, const QString& extension) {
    if (!extension.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += "." + extension;
    return path;
}

} // namespace

void SetApplicationTitle(const QString& title) { applicationTitle = title; }
QString ApplicationTitle() { return applicationTitle; }

QString DisplayText(const QString& text) {
    QString shown = text;
    // The pairs go first: "a\r\nb" becomes "a\nb", whereas replacing single returns first would
    // give "a\n\nb", an extra empty line.
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

void ShowMessage(const QString& text) {
    ShowOkBox("message", text, ApplicationTitle(), Icon::None);
}

// The text itself is the lookup key in the "FileError" context. Qt returns the key when it finds
// no translation, which is how other texts pass through unchanged.
QString TranslatedError(const QString& text) {
    return QCoreApplication::translate("FileError", text.toUtf8().constData());
}

// Translation happens before ShowOkBox, so a script records the translated text, unlike the other
// notices, which arrive as given.
void ShowErrorBox(const QString& text) {
    ShowOkBox("error", TranslatedError(text), ApplicationTitle(), Icon::Error);
}

void ShowNotice(const QString& text, const QString& caption, Icon icon) {
    ShowOkBox("notice", text, caption, icon);
}

Button AskYesNo(const QString& text, const QString& caption, Icon icon, Button defaultButton) {
    if (ScriptedAnswers* script = ScriptedAnswers::Active())
        return script->TakeButton({"question", text, caption, icon, defaultButton});
    QMessageBox box(ToQt(icon), caption, DisplayText(text), QMessageBox::Yes | QMessageBox::No,
                    DialogOwner());
    box.setTextFormat(Qt::PlainText);
    AlignTextAsRead(box);
    // Any default other than Yes puts the default on No.
    box.setDefaultButton(defaultButton == Button::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape and the window's close button count as No, so dismissing the question never agrees to
    // it.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Button::Yes : Button::No;
}

std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                  const QString& preset) {
    if (ScriptedAnswers* script = ScriptedAnswers::Active())
        return script->TakeText({"input", prompt, caption, Icon::None, Button::Ok});
    bool ok = false;
    const QString text = QInputDialog::getText(DialogOwner(), caption, prompt,
                                               QLineEdit::Normal, preset, &ok);
    // The flag, not the text, tells a cancel: OK on an empty field returns an empty string, not
    // nullopt.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> AskOpenFileName(QWidget* parent, const FileDialogSetup& setup) {
    if (ScriptedAnswers* script = ScriptedAnswers::Active())
        return script->TakeFile({"open", setup.FileName, setup.Title, Icon::None, Button::Ok});
    // setup.FileName is where the dialog starts; the default extension plays no part in opening.
    const QString path = QFileDialog::getOpenFileName(parent, setup.Title, setup.FileName,
                                                      setup.Filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> AskSaveFileName(QWidget* parent, const FileDialogSetup& setup) {
    if (ScriptedAnswers* script = ScriptedAnswers::Active())
        return script->TakeFile({"save", setup.FileName, setup.Title, Icon::None, Button::Ok});
    // A dialog object instead of Qt's static save function, because the default suffix can only be
    // set on an object.
    QFileDialog dialog(parent, setup.Title, setup.FileName, setup.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the player type a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(setup.DefaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Completes a name that still comes back without a suffix.
    return WithDefaultExtension(dialog.selectedFiles().front(), setup.DefaultExtension);
}

int RunModal(QDialog& dialog) {
    if (ScriptedAnswers* script = ScriptedAnswers::Active()) {
        // The script supplies a function that operates the dialog in place of a player; it is
        // called once the dialog is shown, with no modal loop.
        auto run = script->TakeDialog(
            {"dialog", dialog.windowTitle(), dialog.windowTitle(), Icon::None, Button::Ok});
        // exec() resets the result by itself but show() does not, so a dialog used again could
        // return the code of its previous run.
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        run(dialog);
        // A dialog the function leaves open is dismissed as if cancelled, so it does not stay on
        // the screen after the call.
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }
    return dialog.exec();
}

} // namespace zandrel::platform
