// Small gestures that several sounds share: bells, sparkles, whooshes, pops and arpeggios.
#pragma once

#include <initializer_list>
#include <string_view>

#include "sound/synth.h"

namespace soundgen {

// A struck metal tone; `bright` raises the inharmonic partials.
void Bell(Track& track, float at, float hz, float gain, float decay = 0.35f, float bright = 1);
// A soft glassy tone: a sine with a quiet octave.
void Chime(Track& track, float at, float hz, float gain, float decay = 0.3f);
// A plucked string, dark and short.
void Pluck(Track& track, float at, float hz, float gain, float decay = 0.12f);
// `count` tiny high bells at scattered times and pitches within `span` seconds.
void Sparkle(Track& track, float at, float span, int count, float gain, unsigned seed);
// Filtered noise that swells and fades while its band sweeps.
void Whoosh(Track& track, float at, float length, float fromHz, float toHz, float gain);
// A bubble: a sine that leaps upward.
void Pop(Track& track, float at, float fromHz, float toHz, float gain, float length = 0.05f);
// Notes by name, `spacing` seconds apart, each played by `play`.
void Arpeggio(Track& track, float at, float spacing, std::initializer_list<std::string_view> notes, float gain,
              void (*play)(Track&, float, float, float, float), float decay);

}  // namespace soundgen
