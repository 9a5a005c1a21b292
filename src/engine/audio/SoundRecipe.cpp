/*
 * Turns a recipe into samples. Each voice's note words become timed notes, and each note runs
 * through an oscillator, any filters and an envelope into one shared buffer, which then gets its
 * echoes and is scaled to the wanted peak. What reaches past the buffer's end wraps round to its
 * start. The divisions and the wrapping rely on the limits in the Validate methods, so a recipe
 * must meet those first.
 */
#include "engine/audio/SoundRecipe.h"

#include <span>
#include <sstream>

#include "engine/core/Random.h"

namespace engine {
namespace {

using Wave = SoundVoice::Wave;

constexpr float RATE = SoundRecipe::SAMPLE_RATE;
constexpr float MAX_FREQUENCY = 16000;
constexpr float MAX_SECONDS = 120;
/// Every note ends over this long, or it would click.
constexpr float RELEASE = 0.008f;
// Length() leaves room for as many echoes as AddEchoes() writes, so both must use this count.
constexpr int ECHOES = 4;
/// Glides move once in this many samples.
constexpr std::size_t GLIDE_INTERVAL = 16;

struct Note {
  float start, length;
  Vec2 pitch;
};

std::size_t ToSamples(float seconds) { return static_cast<std::size_t>(RoundToInt(seconds * RATE)); }

/// "A4" is 440 Hz.
std::optional<float> FrequencyOf(std::string_view name) {
  constexpr std::string_view SCALE = "C D EF G A B";
  if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return std::nullopt;
  // A letter's place in SCALE is its semitone above C. C4 gives 0 - 9 = -9, so 261.6 Hz; Bb5 gives
  // 11 - 9 - 1 + 12 = 13, so 932.3 Hz. A space would be found too, but NotesOf() splits at white
  // space.
  const std::size_t semitone = SCALE.find(name[0]);
  const std::string_view accidental = name.substr(1, name.size() - 2);
  if (semitone == SCALE.npos || !(accidental.empty() || accidental == "#" || accidental == "b"))
    return std::nullopt;
  const int fromA4 =
      static_cast<int>(semitone) - 9 + (accidental == "#") - (accidental == "b") + 12 * (name.back() - '4');
  return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

/// Nothing if a word is not understood.
std::optional<std::vector<Note>> NotesOf(const SoundVoice& voice) {
  std::vector<Note> notes;
  // This and the step count carry over between rounds, so a `-` that opens a round holds the last
  // chord of the round before.
  std::size_t firstHeld = 0;
  int steps = 0;
  for (int round = 0; round < voice.repeat; round++) {
    std::istringstream words(voice.notes);
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      const float start = voice.start + voice.step * static_cast<float>(steps++);
      if (word == "-") {
        for (Note& held : std::span(notes).subspan(firstHeld)) held.length += voice.step;
        continue;
      }
      // A rest adds no note but still moves this mark, so a `-` after it lengthens nothing. With a
      // step of 0.1 and a length of 0.2, `C4 - E4` holds C4 for 0.3 seconds and starts E4 at 0.2.
      firstHeld = notes.size();
      std::istringstream chord(word == "." ? "" : word);
      for (std::string name; std::getline(chord, name, '+');) {
        const auto frequency = FrequencyOf(name);
        if (!frequency && name != "x") return std::nullopt;
        notes.push_back({start, voice.length, frequency ? Vec2(*frequency) : voice.pitch});
      }
    }
  }
  return notes;
}

/// Even to the ear: equal times cover equal musical intervals.
float Glide(Vec2 range, float progress) { return range.x * std::pow(range.y / range.x, progress); }

class Oscillator {
 public:
  Oscillator(Wave wave, RandomSource& noise) : wave(wave), noise(noise) {}

  void SetFrequency(float hertz) { increment = hertz / RATE; }
  /// `level` is the note's envelope: a bell mellows as it fades.
  float Next(float level) {
    phase += increment;
    // One subtraction is enough: even 16000 Hz moves the phase by less than 0.37 a sample.
    if (phase >= 1) phase -= 1;
    const float angle = 2 * PI * phase;
    switch (wave) {
      case Wave::Sine:
        return std::sin(angle);
      case Wave::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
      case Wave::Saw:
        return SawAt(phase);
      case Wave::Square:
        // Two saws half a cycle apart: their slopes cancel, leaving -1 in the first half and 1 in
        // the second.
        return SawAt(phase) - SawAt(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
      case Wave::Bell:
        return std::sin(angle + 1.2f * level * level * std::sin(3 * angle));
      case Wave::Noise:
        return noise.Range(-1.0f, 1.0f);
    }
    return 0;
  }

 private:
  /// The drop is rounded over the two samples beside it, which keeps high notes from aliasing.
  float SawAt(float at) const {
    // Both terms are 0 except within one increment of the wrap, where they pull the two ends of
    // the jump to meet at 0. The division needs SetFrequency() to have set more than 0.
    const float after = std::max(0.0f, 1 - at / increment), before = std::max(0.0f, 1 - (1 - at) / increment);
    return 2 * at - 1 + after * after - before * before;
  }

  Wave wave;
  RandomSource& noise;
  float phase = 0, increment = 0;
};

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
 public:
  struct Output {
    float low, high;
  };

  explicit Filter(float resonance) : damping(std::numbers::sqrt2_v<float> * (1 - resonance)) {}

  void SetCutOff(float hertz) { gain = std::tan(PI * hertz / RATE); }
  Output Next(float input) {
    // The three outputs depend on each other within one sample, so this solves for `high` from the
    // input and both states.
    const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const float band = gain * high + bandState, low = gain * band + lowState;
    bandState = gain * high + band;
    lowState = gain * band + low;
    return {low, high};
  }

 private:
  float damping, gain = 0, bandState = 0, lowState = 0;
};

float Envelope(const SoundVoice& voice, float time, float length) {
  const float edges = Clamp01(time / voice.attack) * Clamp01((length - time) / RELEASE);
  const float beat = voice.tremolo.y > 0 ? (1 - std::cos(2 * PI * voice.tremolo.x * time)) / 2 : 0;
  // With a fade of 3, a note halfway from its attack to its end is at 0.5 cubed, 0.125. A tremolo
  // depth of 0.4 swings the level between 1 and 0.6.
  return edges * std::pow(1 - InverseLerp(voice.attack, length, time), voice.fade) *
         (1 - voice.tremolo.y * beat);
}

void AddNote(const SoundVoice& voice, const Note& note, RandomSource& noise, std::vector<float>& mix) {
  Oscillator oscillator(voice.wave, noise);
  Filter lowPass(voice.resonance), highPass(0);
  highPass.SetCutOff(voice.highPass);
  const bool hasLowPass = voice.lowPass.x > 0;
  const std::size_t first = ToSamples(note.start), count = ToSamples(note.length);
  for (std::size_t i = 0; i < count; i++) {
    const float time = static_cast<float>(i) / RATE;
    // This holds for the first sample too, so the frequency and cut-off are set before their first
    // use. In between, a power and a tangent are spared.
    if (i % GLIDE_INTERVAL == 0) {
      oscillator.SetFrequency(Glide(note.pitch, time / note.length));
      if (hasLowPass) lowPass.SetCutOff(Glide(voice.lowPass, time / note.length));
    }
    const float level = Envelope(voice, time, note.length);
    float sample = oscillator.Next(level);
    if (hasLowPass) sample = lowPass.Next(sample).low;
    if (voice.highPass > 0) sample = highPass.Next(sample).high;
    // The envelope follows the filters, so their ringing ends with the note. In a loop of 2
    // seconds, a note of 0.3 seconds at 1.9 puts its last 8820 samples at the start.
    mix[(first + i) % mix.size()] += sample * level * voice.gain;
  }
}

void AddEchoes(Vec2 echo, std::vector<float>& mix) {
  // Echoes read from a copy, or each round would echo the earlier rounds too. A share of 0.5 gives
  // 0.5, 0.25, 0.125 and 0.0625.
  const std::vector<float> dry = mix;
  float level = 1;
  for (int round = 1; round <= ECHOES; round++) {
    level *= echo.y;
    const std::size_t delay = ToSamples(echo.x * static_cast<float>(round));
    for (std::size_t i = 0; i < dry.size(); i++) mix[(i + delay) % mix.size()] += dry[i] * level;
  }
}

bool IsAudible(Vec2 range) {
  return std::min(range.x, range.y) > 0 && std::max(range.x, range.y) <= MAX_FREQUENCY;
}
bool IsWithin(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

void SoundVoice::Validate(Validator& validator) const {
  validator.Require(
      IsAudible(pitch) && (lowPass == Vec2(0) || IsAudible(lowPass)) && IsWithin(highPass, 0, MAX_FREQUENCY),
      "frequencies must be above 0 and at most 16000");
  validator.Require(attack > 0 && length > attack, "a note's length must exceed its attack, and that 0");
  validator.Require(start >= 0 && step > 0 && fade >= 0, "start, step and fade cannot be negative");
  validator.Require(IsWithin(resonance, 0, 0.95f), "resonance runs from 0 to 0.95");
  validator.Require(NotesOf(*this), "notes are written like C4, F#3, Bb5, C4+E4, x, - and .");
}

void SoundRecipe::Validate(Validator& validator) const {
  validator.Require(IsWithin(Length(), RELEASE, MAX_SECONDS),
                    "a sound needs a note, and lasts two minutes at most");
  validator.Require(IsWithin(volume, 0, 1) && IsWithin(variation, 0, 0.5f),
                    "volume is at most 1, and variation 0.5");
  validator.Require(echo.x >= 0 && IsWithin(echo.y, 0, 1), "an echo is a delay and a share of at most 1");
}

float SoundRecipe::Length() const {
  if (loop > 0) return loop;
  float end = 0;
  for (const SoundVoice& voice : voices) {
    for (const Note& note : NotesOf(voice).value_or(std::vector<Note>()))
      end = std::max(end, note.start + note.length);
  }
  return end + echo.x * ECHOES;
}

std::vector<float> SoundRecipe::Synthesise() const {
  std::vector<float> mix(ToSamples(Length()));
  RandomSource noise;
  for (const SoundVoice& voice : voices) {
    // Throws if the notes cannot be read.
    const std::vector<Note> notes = NotesOf(voice).value();
    for (const Note& note : notes) AddNote(voice, note, noise, mix);
  }
  if (echo.y > 0) AddEchoes(echo, mix);

  // The floor keeps a silent mix from dividing by 0. Since the peak is scaled to `volume`, a
  // voice's gain matters only relative to the other voices.
  float peak = 1e-6f;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  for (float& sample : mix) sample *= volume / peak;
  return mix;
}

}  // namespace engine
