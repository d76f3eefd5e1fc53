#pragma once

#include "content/kit/synth/song.h"

namespace kit::synth::instruments {

// Melody
Instrument PluckLead(float brightness = 0.55f);
Instrument Bell();
// Bass and harmony
Instrument SoftBass();
Instrument WarmPad();
// A light kit: drums take no pitch
Instrument Kick();
Instrument Snare();
Instrument Hat();
Instrument Shaker();

}  // namespace kit::synth::instruments
