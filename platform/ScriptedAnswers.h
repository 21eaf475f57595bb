#pragma once
// The test seam for every modal question. While a ScriptedAnswers object
// lives, message boxes, input boxes, file dialogs and our own dialogs are not
// shown modally: each takes the next scripted answer, and what was asked is
// recorded. A question with no answer left fails loudly instead of blocking.

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace zandrel::platform {

struct AskedQuestion {
    QString Kind; // "message", "error", "notice", "question", "input", "open", "save", "dialog"
    QString Text;
    QString Caption;
    Icon IconShown = Icon::None;
    Button DefaultButton = Button::Ok;
};

class ScriptedAnswers {
public:
    ScriptedAnswers();
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    // The answers, in the order the questions will come. Notices (message,
    // error, About) need no answer: they are recorded and dismissed.
    void PushButton(Button button);
    void PushText(std::optional<QString> text); // nullopt: Cancel
    void PushFile(std::optional<QString> path); // nullopt: Cancel
    // Our own dialogs: the script gets the shown dialog, may fill it and click
    // its buttons, and the dialog's result is returned.
    void PushDialog(std::function<void(QDialog&)> script);

    const QList<AskedQuestion>& Asked() const { return asked_; }
    int AnswersLeft() const;

    // The scripted answers in force, or nullptr when real dialogs are shown.
    static ScriptedAnswers* Active();

    // Used by Dialogs.cpp.
    void Record(AskedQuestion question) { asked_.push_back(std::move(question)); }
    Button TakeButton(const AskedQuestion& question);
    std::optional<QString> TakeText(const AskedQuestion& question);
    std::optional<QString> TakeFile(const AskedQuestion& question);
    std::function<void(QDialog&)> TakeDialog(const AskedQuestion& question);

private:
    std::deque<Button> buttons_;
    std::deque<std::optional<QString>> texts_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::function<void(QDialog&)>> dialogs_;
    QList<AskedQuestion> asked_;
    ScriptedAnswers* previous_;
};

} // namespace zandrel::platform
