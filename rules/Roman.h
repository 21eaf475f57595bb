#pragma once
// Level numbers are shown in Roman numerals everywhere.

#include <cstdint>
#include <string>

namespace zandrel {

// 0 and anything below 1 give the empty text; 4000 gives MMMM.
std::string IntToRoman(std::int32_t value);

} // namespace zandrel
