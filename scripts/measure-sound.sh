#!/usr/bin/env bash
# Measures the generated sounds as a player hears them: each effect's
# integrated loudness (LUFS) and true peak, and each piece rendered through
# FluidSynth through each General MIDI bank the game plays with (FluidR3_GM
# where installed, TimGM6mb) at the game's gain for it: loudness, loudness range (LRA)
# and peak, before and after the mixer's gains. Needs fluidsynth and ffmpeg.
# Usage: measure-sound.sh RESOURCE_FOLDER [WORK_FOLDER]
set -euo pipefail

res=${1:?usage: measure-sound.sh RESOURCE_FOLDER [WORK_FOLDER]}
work=${2:-$(mktemp -d)}
mkdir -p "$work"

# The loudest momentary loudness (400 ms), integrated loudness, loudness
# range and true peak of a wave file; half a second of silence after it
# lets a sound shorter than the window be measured whole.
loudness() {
    ffmpeg -hide_banner -nostats -loglevel verbose -i "$1" -af apad=pad_dur=0.5,ebur128=peak=true:framelog=verbose \
        -f null - 2>&1 |
        awk 'match($0, /M:[ ]*-?[0-9.]+/) && !/Summary/ {v = substr($0, RSTART + 2, RLENGTH - 2) + 0
                                                        if (m == "" || v > m) m = v}
             /Integrated loudness/ {i=1} i && /I:/ {I=$2} /Loudness range/ {r=1}
             r && /LRA:/ {L=$2} /True peak/ {p=1} p && /Peak:/ {P=$2}
             END {printf "M max %6.1f  I %6s LUFS  LRA %5s LU  peak %6s dBTP", m, I, L, P}'
}

echo "effects"
for wav in "$res"/[0-9][0-9].wav; do
    printf "%s  %s\n" "$(basename "$wav")" "$(loudness "$wav")"
done

for bank_gain in FluidR3_GM:0.95 TimGM6mb:1.0; do
    bank=/usr/share/sounds/sf2/${bank_gain%%:*}.sf2 gain=${bank_gain##*:}
    [ -r "$bank" ] || continue
    echo "pieces through ${bank_gain%%:*} (synthesiser gain $gain)"
    for mid in "$res"/[0-9][0-9].mid; do
        out="$work/$(basename "$bank" .sf2)-$(basename "$mid" .mid).wav"
        fluidsynth -q -n -i -g "$gain" -r 44100 -F "$out" "$bank" "$mid" >/dev/null 2>&1
        printf "%s  %s\n" "$(basename "$mid")" "$(loudness "$out")"
    done
done
