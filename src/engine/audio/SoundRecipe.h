#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

/// One instrument or noise of a recipe. A pair of frequencies glides from the first to the second over
/// each note. Times are seconds and frequencies hertz.
struct SoundVoice {
  STEELHOLD_NESTED_ENUM(Wave, Sine, Triangle, Saw, Square, Bell, Noise);

  void Validate(Validator& validator) const;

  Wave wave = Wave::Sine;
  Vec2 pitch{440};
  float gain = 1;
  float start = 0;
  /// How long a note sounds, before the steps for which it is held.
  float length = 0.2f;
  float attack = 0.002f;
  /// The power by which a note dies away: 0 holds it, 1 is a straight line, and more is percussive.
  float fade = 3;
  /// 0 is no filter.
  Vec2 lowPass;
  float highPass = 0;
  /// 0..0.95: how much the low-pass filter rings.
  float resonance = 0;
  /// Beats a second, and how deep they cut, 0..1.
  Vec2 tremolo;
  /// One word a step: `C#4`, a chord `C4+E4`, `x` for the voice's own pitch, `-` to hold, `.` to rest.
  /// Bar lines `|` take no time.
  std::string notes = "x";
  float step = 0.1f;
  int repeat = 1;

  STEELHOLD_RECORD(SoundVoice, wave, pitch, gain, start, length, attack, fade, lowPass, highPass, resonance,
                   tremolo, notes, step, repeat)
};

/// All that is needed to make a sound. It is plain data, so any thread may synthesise it.
struct SoundRecipe {
  static constexpr int SAMPLE_RATE = 44100;

  void Validate(Validator& validator) const;
  float Length() const;
  /// One channel, and the same every time.
  std::vector<float> Synthesise() const;

  std::vector<SoundVoice> voices;
  /// The level of the loudest sample, 0..1.
  float volume = 0.5f;
  /// How far the pitch may stray each time it is played, as a fraction, so that repeats do not tire.
  float variation = 0;
  /// Seconds between echoes, and how much of each is left in the next.
  Vec2 echo;
  /// For a seamless loop, its length: what sounds on past that wraps round to the start.
  float loop = 0;

  STEELHOLD_RECORD(SoundRecipe, voices, volume, variation, echo, loop)
};

}  // namespace engine
