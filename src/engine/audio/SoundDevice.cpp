/*
 * Plays clips through a fixed set of OpenAL sources, one for each channel. Opening connects to the
 * device and queues every clip for synthesis on a worker thread, which hands the samples back
 * through futures. `Start` uploads a clip's samples when they are first needed and ready, then
 * claims a channel, which `Update` adjusts until `Stop` or `Release` gives it up. The OpenAL calls
 * stay off the worker, which only computes samples.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <unistd.h>

#include <cstdio>

#include "engine/assets/Content.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::size_t CHANNELS = 32;
/// Seconds within which one clip is not started twice.
constexpr float MIN_REPEAT = 0.045f;

// A sample of 1 becomes 32000, a little below the limit of 32767, so samples must stay within
// about -1.02 to 1.02 to fit.
std::vector<std::int16_t> ToWholeSamples(const std::vector<float>& samples) {
  std::vector<std::int16_t> whole(samples.size());
  std::ranges::transform(samples, whole.begin(),
                         [](float sample) { return static_cast<std::int16_t>(sample * 32000); });
  return whole;
}

/// Gives what is written to the terminal during the call, which the terminal does not see. The system's sound
/// libraries complain there about each device that they try, and have no common way to be told not to.
std::string Overhear(const std::function<void()>& call) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
  // Keeps a second handle on the real terminal, to restore it afterwards. Without a temporary file
  // the call still runs, but is not overheard.
  const int terminal = file ? dup(STDERR_FILENO) : -1;
  if (terminal >= 0) dup2(fileno(file.get()), STDERR_FILENO);
  call();
  if (terminal < 0) return "";
  dup2(terminal, STDERR_FILENO);
  close(terminal);

  // The duplicated descriptor shares its offset with the file, so the current position is the
  // number of bytes written. A failed `ftell` gives -1, which counts as none.
  std::string text(std::max(0L, std::ftell(file.get())), '\0');
  std::rewind(file.get());
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  return text;
}

}  // namespace

struct SoundDevice::Connection {
  ~Connection() {
    // A context has to be released before it is destroyed, and destroyed before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // Must be declared before `context`, whose initialiser uses it.
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  std::unique_ptr<Connection> connection;
  const std::string complaints = Overhear([&] { connection = std::make_unique<Connection>(); });
  if (!complaints.empty()) LogInfo("The sound libraries say:\n{}", complaints);
  if (!connection->context || !alcMakeContextCurrent(connection->context)) {
    LogInfo("There is no sound device, so the game is silent");
    return nullptr;
  }
  auto opened = std::make_unique<SoundDevice>(std::move(connection));
  opened->SynthesiseAllClips();
  return opened;
}

// The connection's context must already be current, because the sources are created in it.
SoundDevice::SoundDevice(std::unique_ptr<Connection> connection)
    : connection(std::move(connection)), channels(CHANNELS) {
  for (ChannelState& channel : channels) alGenSources(1, &channel.source);
}

SoundDevice::~SoundDevice() {
  // Sources go first, as OpenAL refuses to delete a buffer that is still attached to one. After
  // this body the members go in reverse order: the worker is stopped and joined first, and the
  // connection closes last.
  for (const ChannelState& channel : channels) alDeleteSources(1, &channel.source);
  for (const auto& [id, clip] : clips) alDeleteBuffers(1, &clip.buffer);
}

void SoundDevice::SynthesiseAllClips() {
  std::vector<const AudioClip*> all;
  for (const std::string& name : Content::List(AudioClip::CONTENT_FOLDER)) {
    all.push_back(Content::LoadAsset<AudioClip>(name));
  }
  // The short ones first: music may come in late, but a click may not.
  std::ranges::stable_sort(all, {}, &AudioClip::Length);

  std::vector<std::packaged_task<Samples()>> tasks;
  for (const AudioClip* clip : all) {
    // The task shares ownership of the recipe, so the worker never touches the clip itself.
    tasks.emplace_back([recipe = clip->Recipe()] { return ToWholeSamples(recipe->Synthesise()); });
    clips[clip->Identity()].samples = tasks.back().get_future();
  }
  synthesiser = std::jthread([tasks = std::move(tasks)](const std::stop_token& stop) mutable {
    for (auto& task : tasks) {
      // When the device closes, the tasks that have not begun are skipped, so the join waits for
      // one clip at most.
      if (!stop.stop_requested()) task();
    }
  });
}

bool SoundDevice::Upload(LoadedClip& clip) {
  // Asks without waiting, so a frame never stalls here. `get` leaves the future invalid, so each
  // clip is uploaded once, and from then on its buffer alone answers.
  if (clip.samples.valid() && clip.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    const Samples samples = clip.samples.get();
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), SoundRecipe::SAMPLE_RATE);
  }
  return clip.buffer != 0;
}

std::optional<SoundDevice::Channel> SoundDevice::FreeChannel() const {
  for (Channel channel = 0; channel < channels.size(); channel++) {
    // A released channel may still be ringing out, so it also has to have stopped playing before
    // it is used again.
    if (channels[channel].isTaken) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(channels[channel].source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) return channel;
  }
  return std::nullopt;
}

std::optional<SoundDevice::Channel> SoundDevice::Start(const AudioClip& clip, float position,
                                                       const Settings& settings) {
  LoadedClip& loaded = clips[clip.Identity()];
  // After a start at 2.00 seconds, one at 2.03 is refused and one at 2.05 is not. The initial
  // `lastStart` of -1 lets a clip start even at time 0.
  if (!Upload(loaded) || Time::RealNow() - loaded.lastStart < MIN_REPEAT) return std::nullopt;
  const auto channel = FreeChannel();
  if (!channel) return std::nullopt;

  loaded.lastStart = Time::RealNow();
  ChannelState& state = channels[*channel];
  // Marked as paused so that `Update` below sees a change and starts the source, unless the
  // settings ask for a pause.
  state.isTaken = state.isPaused = true;
  // Drawn once for each start and kept for later updates: a variation of 0.05 gives a factor
  // between 0.95 and 1.05.
  state.detune = 1 + clip.Recipe()->variation * CosmeticRandom().Range(-1.0f, 1.0f);
  alSourcei(state.source, AL_BUFFER, static_cast<ALint>(loaded.buffer));
  alSourcef(state.source, AL_SEC_OFFSET, position);
  Update(*channel, settings);
  return channel;
}

void SoundDevice::Update(Channel channel, const Settings& settings) {
  ChannelState& state = channels[channel];
  alSourcef(state.source, AL_GAIN, settings.volume);
  alSourcei(state.source, AL_LOOPING, settings.isLooping ? AL_TRUE : AL_FALSE);
  // The mixer reports a pitch of 0 or below as a pause, and OpenAL accepts only positive ones, so
  // the last good pitch stays.
  if (!settings.isPaused) alSourcef(state.source, AL_PITCH, settings.pitch * state.detune);
  // Acts only on a change, because `alSourcePlay` on a source that is playing would start it over.
  if (std::exchange(state.isPaused, settings.isPaused) != settings.isPaused) {
    (settings.isPaused ? alSourcePause : alSourcePlay)(state.source);
  }
}

void SoundDevice::Stop(Channel channel) {
  alSourceStop(channels[channel].source);
  Release(channel);
}

void SoundDevice::Release(Channel channel) { channels[channel].isTaken = false; }

// Halts the whole device and leaves each channel's own pause as it was.
void SoundDevice::SetSuspended(bool isSuspended) {
  (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(connection->device);
}

}  // namespace engine
