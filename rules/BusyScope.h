#pragma once
// Marks the game busy for as long as a turn or a game command runs, and
// clears the mark on every way out, exceptions included; then tells the
// presentation that the step has ended.

#include "rules/Presentation.h"

namespace zandrel {

class BusyScope {
public:
    BusyScope(bool& busy, Presentation& view) : busy_(busy), view_(view) { busy_ = true; }
    ~BusyScope() {
        busy_ = false;
        view_.StepEnded();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    Presentation& view_;
};

} // namespace zandrel
