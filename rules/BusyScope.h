#pragma once
// Marks the game busy for as long as a turn or a game command runs, and
// clears the mark on every way out, exceptions included.

namespace zandrel {

class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

} // namespace zandrel
