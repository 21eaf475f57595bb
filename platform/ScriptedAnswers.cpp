/*
 * Keeps one queue of answers per kind of question and hands them out first in, first out. The Push
 * methods fill the queues beforehand; each Take method logs the question, then removes the front
 * answer from its queue. Order therefore matters within a kind, not between kinds.
 */
#include "platform/ScriptedAnswers.h"

#include <stdexcept>

namespace zandrel::platform {

namespace {
ScriptedAnswers* active = nullptr;

template <typename T> T TakeFront(std::deque<T>& queue, const AskedQuestion& question) {
    if (queue.empty())
        throw std::logic_error("no scripted answer for the " + question.Kind.toStdString() +
                               " \"" + question.Text.toStdString() + "\"");
    // Moved out before the pop, which destroys the element.
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}
} // namespace

// Objects nest like a stack: the newest answers and its destructor reinstates the one before, so
// they must be destroyed in reverse order of creation.
ScriptedAnswers::ScriptedAnswers() : previous_(active) { active = this; }
ScriptedAnswers::~ScriptedAnswers() { active = previous_; }

ScriptedAnswers* ScriptedAnswers::Active() { return active; }

void ScriptedAnswers::PushButton(Button button) { buttons_.push_back(button); }
void ScriptedAnswers::PushText(std::optional<QString> text) { texts_.push_back(std::move(text)); }
void ScriptedAnswers::PushFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
void ScriptedAnswers::PushDialog(std::function<void(QDialog&)> script) {
    dialogs_.push_back(std::move(script));
}

int ScriptedAnswers::AnswersLeft() const {
    return static_cast<int>(buttons_.size() + texts_.size() + files_.size() + dialogs_.size());
}

Button ScriptedAnswers::TakeButton(const AskedQuestion& question) {
    // Recorded first, so a question that throws for want of an answer still appears in Asked().
    Record(question);
    return TakeFront(buttons_, question);
}
std::optional<QString> ScriptedAnswers::TakeText(const AskedQuestion& question) {
    Record(question);
    return TakeFront(texts_, question);
}
std::optional<QString> ScriptedAnswers::TakeFile(const AskedQuestion& question) {
    Record(question);
    return TakeFront(files_, question);
}
std::function<void(QDialog&)> ScriptedAnswers::TakeDialog(const AskedQuestion& question) {
    Record(question);
    return TakeFront(dialogs_, question);
}

} // namespace zandrel::platform
