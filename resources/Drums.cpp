// The drum part: one bar pattern per kit on a sixteenth-note grid, a fill in
// the last beat of every section, and in lively pieces a cymbal crash where
// a new section begins.

#include "resources/Score.h"

#include <string>

namespace zandrel::resgen {

namespace {

// General MIDI percussion keys.
enum Drum {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kClosedHat = 42,
    kLowTom = 45,
    kOpenHat = 46,
    kMidTom = 47,
    kCrash = 49,
    kHighTom = 50,
    kRide = 51,
    kMaracas = 70,
};

struct DrumLine {
    int drum;
    std::string steps; // one character a sixteenth: 'X' accent, 'x' normal, 'o' soft, '.' rest
};

struct DrumKitPattern {
    std::vector<DrumLine> bar;
    std::vector<DrumLine> fill; // replaces the bar's last beat at a section's end
    bool crashes;
};

DrumKitPattern PatternOf(DrumKit kit) {
    switch (kit) {
    case DrumKit::Soft:
        return {{{kKick, "x.......x......."},
                 {kSideStick, "....x.......x..."},
                 {kClosedHat, "o.o.o.o.o.o.o.o."}},
                {{kLowTom, "............o.o."}, {kKick, "x.......x......."}},
                false};
    case DrumKit::Brushes:
        return {{{kKick, "x...........o..."},
                 {kRide, "x...x..ox...x..o"},
                 {kSideStick, "........x......."}},
                {{kRide, "x...x..ox......."}, {kSideStick, "............o.oo"}},
                false};
    case DrumKit::Pop:
        return {{{kKick, "x.....x.x......."},
                 {kSnare, "....X.......X..."},
                 {kClosedHat, "x.x.x.x.x.x.x.x."}},
                {{kKick, "x.....x.x......."},
                 {kSnare, "....X.......xx.."},
                 {kHighTom, "..............x."},
                 {kLowTom, "...............x"}},
                true};
    case DrumKit::Waltz:
        return {{{kKick, "x..........."}, {kClosedHat, "....x...x..."}},
                {{kKick, "x..........."}, {kMidTom, "....o...o.o."}},
                false};
    case DrumKit::Shaker:
        return {{{kKick, "x.........x....."},
                 {kMaracas, "oxoooxoooxoooxoo"},
                 {kSideStick, "........x......."}},
                {{kKick, "x.........x....."},
                 {kMaracas, "oxoooxoooxoo...."},
                 {kLowTom, "............o.o."}},
                false};
    case DrumKit::Rock:
        return {{{kKick, "x.....x.x.....x."},
                 {kSnare, "....X.......X..."},
                 {kClosedHat, "x.x.x.x.x.x.x..."},
                 {kOpenHat, "..............o."}},
                {{kKick, "x.....x.x......."},
                 {kSnare, "....X.......Xx.."},
                 {kClosedHat, "x.x.x.x.x.x....."},
                 {kHighTom, "..............x."},
                 {kMidTom, "...............x"}},
                true};
    }
    return {};
}

int VelocityOf(char mark) {
    switch (mark) {
    case 'X':
        return 112;
    case 'x':
        return 88;
    default:
        return 56;
    }
}

} // namespace

std::vector<ScoreNote> WriteDrums(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    const DrumKitPattern kit = PatternOf(style.drums);
    std::vector<ScoreNote> notes;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PlannedBar& bar = bars[index];
        const double start = static_cast<double>(index) * style.beatsPerBar;
        const bool sectionEnd = bar.barInSection == kBarsPerSection - 1;
        for (const DrumLine& line : sectionEnd ? kit.fill : kit.bar) {
            for (std::size_t step = 0; step < line.steps.size(); ++step) {
                if (line.steps[step] != '.') {
                    notes.push_back({start + 0.25 * static_cast<double>(step), 0.2, line.drum,
                                     VelocityOf(line.steps[step])});
                }
            }
        }
        if (kit.crashes && bar.barInSection == 0 && bar.section > 0) {
            notes.push_back({start, 0.5, kCrash, 96});
        }
    }
    return notes;
}

} // namespace zandrel::resgen
