/*
 * Looks up the base colour of an item kind and derives lighter and darker shades from it. Both
 * shades go through Mix, which blends each channel separately.
 */
#include "resources/FacePalette.h"

#include <array>

namespace zandrel::resgen {

QColor KindColour(int kind) {
    static const std::array<QColor, 8> colours = {
        QColor(0xCF, 0x00, 0x00), QColor(0xFF, 0x73, 0x00), QColor(0xFF, 0xFB, 0x28),
        QColor(0x6E, 0xF4, 0xAE), QColor(0x00, 0xA8, 0x9C), QColor(0x48, 0x48, 0xFD),
        QColor(0xFD, 0x7F, 0xFF), QColor(0xF1, 0xFF, 0xFF),
    };
    // Kind 0 wraps to a huge index, so at() throws for it just as it does for 9.
    return colours.at(static_cast<std::size_t>(kind - 1));
}

bool TakesWhiteGlyphs(int kind) { return kind == 1 || kind == 6; }

QColor Mix(const QColor& from, const QColor& to, double amount) {
    // Adding 0.5 before the cast rounds to nearest: 207 towards 255 by 0.4 is 226.2, giving 226.
    auto channel = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}

QColor Lighter(const QColor& colour, double amount) {
    // The target carries the colour's own alpha, so mixing leaves the transparency unchanged.
    return Mix(colour, QColor(255, 255, 255, colour.alpha()), amount);
}

QColor Darker(const QColor& colour, double amount) {
    return Mix(colour, QColor(0, 0, 0, colour.alpha()), amount);
}

} // namespace zandrel::resgen
