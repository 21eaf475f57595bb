#pragma once
// Boards in tests are written as eight strings of eight digits, row 1 first.

#include "rules/GameState.h"

#include <array>
#include <string>

namespace zandrel::test {

TBoard BoardFrom(const std::array<const char*, 8>& rows);
std::array<std::string, 8> RowsOf(const TBoard& board);

} // namespace zandrel::test
