// The fixed numbers of the synthesizer: output format, levels and the limits on sources.
#pragma once

#include <cstddef>
#include <cstdint>

namespace synth
{
constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;

// Vorbis base quality: small enough for the whole soundtrack to fit its budget, clean enough
// for square waves.
constexpr float OGG_QUALITY = 0.2f;
// A fixed stream serial keeps the encoded bytes the same from build to build.
constexpr int OGG_SERIAL = 0x51504c45;
constexpr int OGG_BLOCK = 1024;

// Every song is brought to the same loudness; effects to a peak that sits above the music. Both
// stay clear of full scale: Vorbis overshoots on the sharp edges of square waves.
constexpr double SONG_TARGET_RMS = 0.13;
constexpr double SONG_PEAK_LIMIT = 0.89;
constexpr double EFFECT_PEAK = 0.8;
constexpr double SILENCE = 1e-4;

// Shortest fades, so no note starts or stops with a click.
constexpr double MIN_ATTACK = 0.001;
constexpr double MIN_RELEASE = 0.004;
// The game starts nearly every effect 10 ms into its sound; effects open with that much
// silence, so they are heard from their first note and start without a click.
constexpr double EFFECT_LEAD = 0.01;
// A jingle ends with this fade once its tail has died away.
constexpr double END_FADE = 0.01;

// Noise is clocked this many times faster than the note's frequency, so note names work for it.
constexpr double NOISE_CLOCK_FACTOR = 16.0;
constexpr uint32_t NOISE_SEED = 0x1d872b41;

// Echoes are cut once they have fallen below this fraction.
constexpr double ECHO_FLOOR = 0.001;
// The filter is retuned every this many samples while it sweeps.
constexpr int FILTER_STEP = 16;

// Note names count semitones from A4.
constexpr int A4_NOTE = 69;
constexpr double A4_HZ = 440.0;

// Limits on what a source may ask for; anything outside is reported at its line.
constexpr double MAX_EFFECT_SECONDS = 10.0;
constexpr double MAX_SONG_SECONDS = 600.0;
constexpr double LONGEST_SETTING = 60.0;
constexpr double MAX_FREQUENCY = 40000.0;
constexpr double MAX_RATE = 200.0;
constexpr double MAX_SEMITONES = 96.0;
constexpr double MAX_VIBRATO = 12.0;
constexpr double MAX_VOLUME = 4.0;
constexpr double MAX_FEEDBACK = 0.9;
constexpr double MAX_EFFECT_ECHO = 2.0;
constexpr double MAX_STEP = 48.0;
constexpr int MAX_ARP_STEPS = 8;
constexpr int MAX_REPEATS = 64;
constexpr int MAX_USE_DEPTH = 4;
constexpr double MIN_TEMPO = 20.0;
constexpr double MAX_TEMPO = 400.0;
constexpr int MAX_ROWS_PER_BEAT = 16;
constexpr size_t MAX_CHANNELS = 8;
constexpr int MAX_PATTERN_ROWS = 256;
constexpr int MAX_TRANSPOSE = 24;
constexpr double MIN_ECHO_ROWS = 0.25;
constexpr double MAX_ECHO_ROWS = 64.0;
} // namespace synth
