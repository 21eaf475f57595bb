/*
 * Converts boards to and from digit text through the 1-based At, so the first character of rows[0]
 * is row 1, column 1, and text from RowsOf can be compared with the strings given to BoardFrom.
 */
#include "tests/rules/BoardText.h"

#include <stdexcept>

namespace zandrel::test {

TBoard BoardFrom(const std::array<const char*, 8>& rows) {
    TBoard board{};
    for (int row = 1; row <= 8; ++row) {
        const std::string text = rows[static_cast<std::size_t>(row - 1)];
        if (text.size() != 8)
            throw std::invalid_argument("a board row needs 8 digits: " + text);
        // A digit becomes its item code: '7' - '0' is 7.
        for (int column = 1; column <= 8; ++column)
            At(board, row, column) = static_cast<std::uint8_t>(text[column - 1] - '0');
    }
    return board;
}

std::array<std::string, 8> RowsOf(const TBoard& board) {
    std::array<std::string, 8> rows;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            rows[static_cast<std::size_t>(row - 1)] += static_cast<char>('0' + At(board, row, column));
    return rows;
}

} // namespace zandrel::test
