#include "resources/FacePalette.h"

#include <array>

namespace zandrel::resgen {

QColor KindColour(int kind) {
    static const std::array<QColor, 8> colours = {
        QColor(0xE8, 0x38, 0x3D), QColor(0xF5, 0x89, 0x2A), QColor(0xF6, 0xD3, 0x2D),
        QColor(0x3D, 0xB2, 0x4B), QColor(0x2B, 0xC0, 0xD8), QColor(0x3A, 0x6F, 0xE0),
        QColor(0x9A, 0x4F, 0xD6), QColor(0xEE, 0xF0, 0xF4),
    };
    return colours.at(static_cast<std::size_t>(kind - 1));
}

QColor Mix(const QColor& from, const QColor& to, double amount) {
    auto channel = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}

QColor Lighter(const QColor& colour, double amount) {
    return Mix(colour, QColor(255, 255, 255, colour.alpha()), amount);
}

QColor Darker(const QColor& colour, double amount) {
    return Mix(colour, QColor(0, 0, 0, colour.alpha()), amount);
}

double Luminance(const QColor& colour) {
    return (0.2126 * colour.red() + 0.7152 * colour.green() + 0.0722 * colour.blue()) / 255.0;
}

} // namespace zandrel::resgen
