// The drum part: each kit has a groove for the A sections and another for
// the B sections on a sixteenth-note grid, a fill for the last bar of every
// section and a small turn (the fill's last two sixteenths over the groove)
// at the end of each four-bar half phrase; kits with cymbals crash where a
// section begins, the piece's first bar included, since the repeat comes
// out of the last section's fill. A quiet section leaves the drums out but
// for its fill; in a break they mark the downbeat and stop.

#include "resources/Score.h"

#include <algorithm>
#include <string>

namespace zandrel::resgen {

namespace {

// General MIDI percussion keys.
enum Drum {
    // The values go straight into the pitch of a ScoreNote, so they must stay percussion key
    // numbers; the enum is unscoped, which lets them convert to int without a cast.
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kClap = 39,
    kFloorTom = 41,
    kClosedHat = 42,
    kPedalHat = 44,
    kLowTom = 45,
    kOpenHat = 46,
    kMidTom = 47,
    kCrash = 49,
    kHighTom = 50,
    kRide = 51,
    kRideBell = 53,
    kTambourine = 54,
    kCabasa = 69,
    kMaracas = 70,
    kClaves = 75,
    kTriangle = 81,
};

// A bar holds at most one line for a drum, because Turn merges strokes into the first line it
// finds with the same drum.
struct DrumLine {
    int drum;
    std::string steps; // one character a sixteenth: 'X' accent, 'x' normal, 'o' soft, '.' rest
};

using DrumBar = std::vector<DrumLine>;

// The lines of a kit share one length, a character for each sixteenth of the bar: Turn uses a step
// of the fill as an index into the groove, so a shorter groove line would be overrun. Lines of 16
// characters last four beats, those of 12 last three.
struct DrumKitPattern {
    DrumBar grooveA;
    DrumBar grooveB;
    DrumBar fill; // the last bar of a section
    bool crashes;
};

DrumKitPattern PatternOf(DrumKit kit) {
    switch (kit) {
    case DrumKit::Soft:
        return {{{kKick, "x.......x......."},
                 {kSideStick, "....x.......x..."},
                 {kClosedHat, "o.o.o.o.o.o.o.o."}},
                {{kKick, "x.....o.x......."},
                 {kSideStick, "....x.......x..."},
                 {kTambourine, "..o...o...o...o."},
                 {kPedalHat, "o...o...o...o..."}},
                {{kKick, "x.......x......."}, {kLowTom, "........o.o.o.oo"}},
                false};
    case DrumKit::Brushes:
        return {{{kKick, "x...........o..."},
                 {kRide, "x...x..ox...x..o"},
                 {kSideStick, "........x......."}},
                {{kKick, "x.......o......."},
                 {kRide, "x..ox..ox..ox..o"},
                 {kPedalHat, "....x.......x..."},
                 {kSideStick, "....o.......o..."}},
                {{kRide, "x...x..ox......."}, {kSideStick, "........o.o.o.oo"}},
                false};
    // In the fill the toms run down over steps 10, 11 and 12, counted from 0, and the snare joins
    // at step 12 to lead into the next section.
    case DrumKit::Pop:
        return {{{kKick, "x.....x.x......."},
                 {kSnare, "....X.......X..."},
                 {kClosedHat, "x.x.x.x.x.x.x.x."}},
                {{kKick, "x.....x...x.x..."},
                 {kSnare, "....X.......X..."},
                 {kRide, "x.o.x.o.x.o.x.o."},
                 {kTambourine, "....x.......x..."}},
                {{kKick, "x.....x.x......."},
                 {kSnare, "....X.......xx.x"},
                 {kHighTom, "..........x....."},
                 {kMidTom, "...........x...."},
                 {kLowTom, "............x..."}},
                true};
    // Twelve steps make three beats, which begin on steps 0, 4 and 8: in both grooves the kick
    // opens the bar and a hat answers on the other two beats.
    case DrumKit::Waltz:
        return {{{kKick, "x..........."}, {kClosedHat, "....x...x..."}},
                {{kKick, "x.......o..."}, {kTriangle, "....o...o..."}, {kPedalHat, "....x...x..."}},
                {{kKick, "x..........."}, {kMidTom, "....o...o.o."}, {kLowTom, "...........o"}},
                false};
    case DrumKit::Shaker:
        return {{{kKick, "x.........x....."},
                 {kMaracas, "oxoooxoooxoooxoo"},
                 {kSideStick, "........x......."}},
                {{kKick, "x.....x........."},
                 {kCabasa, "x.o.x.o.x.o.x.o."},
                 {kClaves, "...x..x...x....."}},
                {{kKick, "x.........x....."},
                 {kMaracas, "oxoooxoooxoo...."},
                 {kLowTom, "............o.oo"}},
                false};
    // In groove A the closed hat leaves step 14 to the open hat, since one pair of cymbals cannot
    // sound both ways at once. Groove B has a single snare stroke, on step 8, the third beat,
    // which gives it a half-time feel.
    case DrumKit::Rock:
        return {{{kKick, "x.....x.x.....x."},
                 {kSnare, "....X.......X..."},
                 {kClosedHat, "x.x.x.x.x.x.x..."},
                 {kOpenHat, "..............o."}},
                {{kKick, "x.......x.x....."},
                 {kSnare, "........X......."},
                 {kRide, "x.x.x.x.x.x.x.x."},
                 {kRideBell, "x.......x......."}},
                {{kKick, "x.....x.x......."},
                 {kSnare, "....X.......Xx.."},
                 {kClosedHat, "x.x.x.x.x.x....."},
                 {kHighTom, "..............x."},
                 {kMidTom, "...............x"}},
                true};
    // Groove A keeps the kick off the first beat, where just the hat sounds, and puts it together
    // with the side stick on step 8, the third beat.
    case DrumKit::Reggae:
        return {{{kKick, "........X......."},
                 {kSideStick, "........x......."},
                 {kClosedHat, "x.o.x.o.x.o.x.o."}},
                {{kKick, "x.......x......."},
                 {kSnare, "....o.......x..."},
                 {kOpenHat, "..o...o...o...o."},
                 {kClosedHat, "x...x...x...x..."}},
                {{kKick, "........X......."},
                 {kSnare, "............x.xx"},
                 {kClosedHat, "x.o.x.o.x.o....."}},
                false};
    // The kick falls on each beat in both grooves and in the fill; the fill's snare goes from
    // eighths at step 8 to sixteenths at step 12.
    case DrumKit::Dance:
        return {{{kKick, "x...x...x...x..."},
                 {kClap, "....x.......x..."},
                 {kOpenHat, "..x...x...x...x."}},
                {{kKick, "x...x...x...x..."},
                 {kSnare, "....X.......X..."},
                 {kClosedHat, "xxxxxxxxxxxxxxxx"},
                 {kTambourine, "....x.......x..."}},
                {{kKick, "x...x...x...x..."},
                 {kSnare, "........x.x.xxxx"},
                 {kOpenHat, "..x...x........."}},
                true};
    case DrumKit::Folk:
        return {{{kKick, "x.......x......."},
                 {kSnare, "....o.......o..."},
                 {kTambourine, "x.o.x.o.x.o.x.o."}},
                {{kKick, "x.....x.x......."},
                 {kSnare, "....x.......x..o"},
                 {kClosedHat, "x.x.x.x.x.x.x.x."}},
                {{kKick, "x.......x......."},
                 {kSnare, "....o...x.o.x.xx"},
                 {kFloorTom, "..............x."}},
                false};
    case DrumKit::Ballad:
        return {{{kKick, "x..........."}, {kRide, "x...o...o..."}},
                {{kKick, "x.....o....."}, {kRide, "x...x...x..."}, {kSideStick, "....o...o..."}},
                {{kKick, "x..........."}, {kLowTom, "......o.o.o."}, {kFloorTom, "...........o"}},
                true};
    }
    // Reached only by a value that matches no case: the bars are then empty and no crash sounds,
    // which leaves just the kick that WriteDrums plays on stop bars.
    return {};
}

int VelocityOf(char mark) {
    switch (mark) {
    case 'X':
        return 110;
    case 'x':
        return 86;
    // This is the soft 'o'; Play drops the rests before it asks for a velocity, so '.' does not
    // get here.
    default:
        return 56;
    }
}

// The groove with the fill's strokes from sixteenth `from` on laid over it.
DrumBar Turn(const DrumBar& groove, const DrumBar& fill, std::size_t from) {
    DrumBar turn = groove;
    for (const DrumLine& line : fill) {
        auto same = std::find_if(turn.begin(), turn.end(),
                                 [&line](const DrumLine& own) { return own.drum == line.drum; });
        // A drum the groove lacks starts as a line of rests, so that it gains only the fill's
        // strokes from `from` on. The iterator has to be taken anew because push_back may move the
        // lines.
        if (same == turn.end()) {
            turn.push_back({line.drum, std::string(line.steps.size(), '.')});
            same = turn.end() - 1;
        }
        for (std::size_t step = from; step < line.steps.size(); ++step) {
            // A rest in the fill leaves the groove's stroke standing, so the turn adds to the
            // groove without clearing it: in the Rock kit the kick on step 14 of groove A stays
            // and the high tom joins it.
            if (line.steps[step] != '.') {
                same->steps[step] = line.steps[step];
            }
        }
    }
    return turn;
}

// Goes drum by drum, so the notes of a bar are not appended in order of time. A step is a quarter
// of a beat: step 10 of a bar that starts at beat 8 lands on beat 10.5.
void Play(const DrumBar& bar, double start, int dynamics, std::vector<ScoreNote>& notes) {
    for (const DrumLine& line : bar) {
        for (std::size_t step = 0; step < line.steps.size(); ++step) {
            if (line.steps[step] != '.') {
                notes.push_back({start + 0.25 * static_cast<double>(step), 0.2, line.drum,
                                 std::clamp(VelocityOf(line.steps[step]) + dynamics, 30, 124)});
            }
        }
    }
}

} // namespace

std::vector<ScoreNote> WriteDrums(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    const DrumKitPattern kit = PatternOf(style.drums);
    // The style's beatsPerBar must agree with the length of its kit's lines, or the turn would
    // start at the wrong place: 4 beats give 16 steps and a turn from step 14, 3 beats give 12 and
    // a turn from step 10.
    const std::size_t steps = static_cast<std::size_t>(style.beatsPerBar) * 4;
    const DrumBar turnA = Turn(kit.grooveA, kit.fill, steps - 2);
    const DrumBar turnB = Turn(kit.grooveB, kit.fill, steps - 2);
    std::vector<ScoreNote> notes;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PlannedBar& bar = bars[index];
        const double start = static_cast<double>(index) * style.beatsPerBar;
        // The drums follow the bar's dynamics at half strength; the integer division rounds toward
        // zero, so -5 becomes -2.
        const int dynamics = bar.dynamics / 2;
        // A section with a name other than 'B' gets the A groove and its turn.
        const bool b = bar.sectionName == 'B';
        // The stop is tested first, so its kick sounds even where the bar has its drums off, and
        // control still reaches the crash below. A bar without drums skips the crash as well, and
        // its fill too if it is the last of its section.
        if (bar.stop) {
            notes.push_back({start, 0.2, kKick, std::clamp(110 + dynamics, 30, 124)});
        } else if (!bar.drums) {
            continue;
        } else if (bar.barInSection == kBarsPerSection - 1) {
            // barInSection counts from 0: in a section of eight bars the fill takes bar 7 and the
            // turn bar 3.
            Play(kit.fill, start, dynamics, notes);
        } else if (bar.barInSection == kBarsPerSection / 2 - 1) {
            Play(b ? turnB : turnA, start, dynamics, notes);
        } else {
            Play(b ? kit.grooveB : kit.grooveA, start, dynamics, notes);
        }
        if (kit.crashes && (bar.barInSection == 0 || bar.stop)) {
            notes.push_back({start, 0.5, kCrash, 96 + dynamics});
        }
    }
    return notes;
}

} // namespace zandrel::resgen
