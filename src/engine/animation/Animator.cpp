/*
 * Moves animators through their controllers' states once a frame and writes the resulting poses to
 * the bones. Advance first takes transitions, then moves the playbacks on and collects their
 * events, then blends the layers into each bone, and fires the events last. Prepare must have
 * built the layers and parameter values before any of that. The flag transitionsDue links the
 * parts: parameter changes, new states and ended clips set it, and the next frame tests the
 * transitions.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Application.h"
#include "engine/scene/RunningList.h"

namespace engine {

// The rest pose is the object's local pose at the moment of construction, so a bone should be
// bound before anything moves it.
struct Animator::Bone {
  Bone(SceneObject& object, AnimatorKey key)
      : object(object), key(key), rest{object.LocalPosition(), object.LocalRotation(), object.LocalScale()} {}

  /// Asks for the bone's object, whose flags and local pose a write reads, and for its handle's slot,
  /// without waiting for them. The address is a hint only: it is never read through.
  void FetchAhead() const {
    object.Identity().FetchAhead();
    __builtin_prefetch(object.Address());
    __builtin_prefetch(static_cast<const char*>(object.Address()) + 64);
  }

  /// A channel that was driven until now is written once more, which brings it to rest. A bone that
  /// neither the clips in play nor those before them key is not even looked at.
  void Write(const BoneOffset& offset, BoneChannels channels) {
    // When a clip that moves the bone gives way to one that only turns it, driven.move is still
    // true for one more write, whose zero offset restores the rest position.
    const bool moves = channels.move || driven.move, turns = channels.turn || driven.turn;
    const bool scales = channels.scale || driven.scale;
    driven = channels;
    if (!moves && !turns && !scales) return;
    if (SceneObject* target = object.Get()) {
      // The offset is in the bone's own axes, so the rest rotation turns it into the parent's
      // before it is added.
      if (moves) target->SetLocalPosition(rest.move + rest.turn * offset.move);
      if (turns) target->SetLocalRotation(rest.turn * offset.turn);
      if (scales) target->SetLocalScale(rest.scale * offset.scale);
    }
  }

  Ref<SceneObject> object;
  AnimatorKey key;
  BoneOffset rest;
  BoneChannels driven;
};

struct Animator::Playback {
  const AnimationClip::Track* TrackOf(AnimatorKey bone) const {
    return clip ? clip->FindTrack(bone) : nullptr;
  }

  int state = 0;
  const AnimationClip* clip = nullptr;
  float progress = 0;
  // False until the first Run, which then includes an event at time 0.
  bool hasBegun = false;
  bool hasEnded = false;
};

struct Animator::Layer {
  /// The track of each bone in one playback's clip, looked up again only when that clip changes.
  struct Tracks {
    void Find(const Playback& playback, const std::vector<Bone>& bones) {
      // After Forget the sizes differ if there are bones, so even a null clip refills the table,
      // with nulls. Pose indexes it by bone and needs that size.
      if (clip == playback.clip && tracks.size() == bones.size()) return;
      clip = playback.clip;
      tracks.resize(bones.size());
      for (std::size_t i = 0; i < bones.size(); i++) tracks[i] = playback.TrackOf(bones[i].key);
    }
    void Forget() {
      clip = nullptr;
      tracks.clear();
    }

    const AnimationClip* clip = nullptr;
    std::vector<const AnimationClip::Track*> tracks;
  };

  // The tables swap along with the playbacks, so the state being left keeps the tracks already
  // found for it. There is room for one earlier state: entering another in mid-fade drops the
  // older one at once. With 0 seconds there is no fade.
  void Enter(int state, float seconds) {
    previous = std::exchange(current, Playback{state});
    std::swap(previousTracks, currentTracks);
    currentTracks.Forget();
    fadeSeconds = fadeLeft = seconds;
  }
  bool IsFading() const { return fadeLeft > 0; }

  Playback current, previous;
  Tracks currentTracks, previousTracks;
  float fadeSeconds = 0, fadeLeft = 0;
};

STEELHOLD_REGISTER(Animator)

namespace {

constexpr AnimatorKey OWN_OBJECT(".");

Global<RunningList<Animator>> runningAnimators;

const FrameTask ADVANCE_ANIMATORS(Phase::Animators, [] { runningAnimators->AdvanceAll(); });

// Lets an object's data name a controller under the short key "animator", which is expanded into
// an Animator component with that controller.
const ObjectKey ANIMATOR_KEY("animator", [](const DataNode& object) {
  const DataNode fields = object.MakeMap({{"controller", object["animator"]}});
  return object.MakeMap({{"components", object.MakeMap({{"Animator", fields}})}});
});

// Adds the track's channels to those already set. Without a track it returns the rest offset and
// leaves the channels as they are.
BoneOffset SampleInto(BoneChannels& channels, const AnimationClip::Track* track, float progress) {
  if (!track) return {};
  channels.move |= track->channels.move;
  channels.turn |= track->channels.turn;
  channels.scale |= track->channels.scale;
  return track->Sample(progress);
}

}  // namespace

// Defined here because Bone and Layer, which the vectors hold, are complete types only in this
// file.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetFloat(AnimatorKey parameter, float value) {
  if (!controller || !std::isfinite(value)) return;
  Prepare();
  const int index = controller->FindParameter(parameter);
  // An unchanged value leaves transitionsDue alone, so setting the same parameter every frame does
  // not cause the transitions to be tested again.
  if (index < 0 || values[index] == value) return;
  values[index] = value;
  transitionsDue = true;
}

float Animator::GetFloat(AnimatorKey parameter) const {
  const int index = controller ? controller->FindParameter(parameter) : -1;
  if (index < 0) return 0;
  // Before Prepare has run there are no values yet, so the controller's initial one is given.
  return values.empty() ? controller->Parameters()[index].initial : values[index];
}

void Animator::Play(AnimatorKey state, float fadeSeconds) {
  Prepare();
  // The first layer that has the state takes it. Without a controller there are no layers, so the
  // loop is skipped and the error is logged.
  for (std::size_t i = 0; i < layers.size(); i++) {
    if (const int index = controller->Layers()[i].FindState(state); index >= 0) {
      layers[i].Enter(index, fadeSeconds);
      transitionsDue = true;
      return;
    }
  }
  LogError("The animator of {} was asked for a state that it does not have", Object().Path());
}

bool Animator::IsInState(AnimatorKey state) const {
  for (std::size_t i = 0; i < layers.size(); i++) {
    if (controller->Layers()[i].State(layers[i].current.state).key == state) return true;
  }
  return false;
}

void Animator::SetClipSet(Ref<ClipSet> newClipSet) {
  clipSet = newClipSet;
  BindClips();
}

void Animator::ReplaceClip(Ref<AnimationClip> original, Ref<AnimationClip> replacement) {
  replacedClips[original] = replacement;
  BindClips();
}

void Animator::WhenCreated() { Prepare(); }

void Animator::WhenEnabled() { runningAnimators->Add(*this); }

void Animator::WhenDisabled() {
  // Both a disabled component and a deactivated object lead here. In the first case the object is
  // still active and nothing is reset.
  if (!Object().IsActive()) Restart();
}

// A copy of a live object is caught in mid-motion, so it takes the rest pose from its source.
void Animator::WhenCopied(const Component& source) {
  const auto& original = static_cast<const Animator&>(source);
  if (original.bones.empty()) return;
  // Taken over before Prepare, so that the bones named by replacement clips are bound as well.
  replacedClips = original.replacedClips;
  Prepare();
  for (std::size_t i = 0; i < std::min(bones.size(), original.bones.size()); i++) {
    // Rest poses are matched by position in the list, which holds only while the names agree. From
    // the first difference on, bones keep the pose they were bound with.
    if (bones[i].key != original.bones[i].key) break;
    bones[i].rest = original.bones[i].rest;
    // Tells the copy which channels were in motion, so that it can bring them back to rest.
    bones[i].driven = original.bones[i].driven;
  }
}

void Animator::Prepare() {
  // Layers exist once this has run with a controller that has some, which makes further calls
  // cheap.
  if (!layers.empty()) return;
  Restart();
  BindClips();
}

void Animator::Restart() {
  // Empty channels bring back to rest whatever was driven and leave the other channels alone.
  for (Bone& bone : bones) bone.Write({}, {});
  values.clear();
  layers.clear();
  dueEvents.clear();
  transitionsDue = true;
  if (!controller) return;
  for (const auto& parameter : controller->Parameters()) values.push_back(parameter.initial);
  layers.resize(controller->Layers().size());
}

// Can run again when clips are replaced: soughtBones remembers the names already searched for, so
// bones are added without binding a name twice, and those already bound keep their rest pose.
void Animator::BindClips() {
  if (!controller) return;
  for (Layer& layer : layers) {
    layer.currentTracks.Forget();
    layer.previousTracks.Forget();
  }
  for (const AnimatorLayer& layer : controller->Layers()) {
    for (const auto& [name, state] : layer.states) {
      const AnimationClip* clip = ClipFor(state.clip);
      if (!clip) continue;
      for (const AnimationClip::Track& track : clip->Tracks()) {
        if (std::find(soughtBones.begin(), soughtBones.end(), track.bone) != soughtBones.end()) continue;
        soughtBones.push_back(track.bone);
        if (track.bone == OWN_OBJECT) bones.emplace_back(Object(), OWN_OBJECT);
        BindBones(Object(), track.bone);
      }
    }
  }
}

// Every object of that name is bound, as each of a tower's looks has its own barrel. What lies under
// another animator, such as a car's driver, is that one's.
void Animator::BindBones(SceneObject& parent, AnimatorKey key) {
  for (SceneObject* child : parent.Children()) {
    // The child itself is tested before its animator is, so an object with an animator of its own
    // can be a bone here while its children cannot.
    if (AnimatorKey(child->Name()) == key) bones.emplace_back(*child, key);
    if (!child->GetComponent<Animator>()) BindBones(*child, key);
  }
}

const AnimationClip* Animator::ClipFor(Ref<AnimationClip> original) const {
  // A single replacement comes first, then the clip set, then the original. A null replacement
  // falls through to the next.
  if (const auto replacement = replacedClips.ValueOr(original)) return replacement.Get();
  return (clipSet ? clipSet->Clips().ValueOr(original, original) : original).Get();
}

void Animator::Advance(float seconds) {
  if (speed == 0) return;
  // Each bone's object lies elsewhere in memory, and is asked for a few bones ahead: the first while the
  // states move on.
  constexpr std::size_t FETCH_AHEAD = 3;
  for (std::size_t i = 0; i < std::min(FETCH_AHEAD, bones.size()); i++) bones[i].FetchAhead();
  Prepare();
  // Before Run, so a state entered now already moves in this frame. A clip that ends in Run is
  // acted on in the next one.
  TakeTransitions();
  const float elapsed = seconds * speed;
  for (std::size_t i = 0; i < layers.size(); i++) {
    Layer& layer = layers[i];
    const AnimatorLayer& rules = controller->Layers()[i];
    layer.fadeLeft = std::max(0.0f, layer.fadeLeft - elapsed);
    Run(layer.current, rules, elapsed, true);
    // The state being left keeps moving during the fade but raises no events.
    if (layer.IsFading()) Run(layer.previous, rules, elapsed, false);
    // Must follow Run, which sets the playback's clip.
    layer.currentTracks.Find(layer.current, bones);
    if (layer.IsFading()) layer.previousTracks.Find(layer.previous, bones);
  }
  for (std::size_t i = 0; i < bones.size(); i++) {
    if (i + FETCH_AHEAD < bones.size()) bones[i + FETCH_AHEAD].FetchAhead();
    Pose(i);
  }
  // Last, because a handler may deactivate the object, and Restart then clears the layers that the
  // loops above walk through.
  FireEvents();
}

// What a transition tests is the parameters, the state it leaves and whether that state's clip has ended.
// Until one of those changes, the transitions that held none last time hold none now.
void Animator::TakeTransitions() {
  // The flag is cleared first, so a transition taken below can set it again. A layer takes at most
  // one transition a frame, and a chain goes on in the next.
  if (!std::exchange(transitionsDue, false)) return;
  for (std::size_t i = 0; i < layers.size(); i++) {
    const AnimatorTransition* transition = ChooseTransition(layers[i], controller->Layers()[i]);
    if (!transition) continue;
    for (const AnimatorCondition& condition : transition->when) {
      // A used trigger is reset at once, so the layers after this one no longer see it in the same
      // pass.
      if (controller->Parameters()[condition.parameterIndex].isTrigger) values[condition.parameterIndex] = 0;
    }
    layers[i].Enter(transition->stateIndex, transition->fade);
    transitionsDue = true;
  }
}

// Transitions from any state come before those of the current state, and within a list the first
// that holds wins.
const AnimatorTransition* Animator::ChooseTransition(const Layer& layer, const AnimatorLayer& rules) const {
  for (const AnimatorTransition& transition : rules.fromAny) {
    // Without a trigger, a transition into the current state is passed over. Otherwise a condition
    // that stays true would start the state afresh again and again.
    if (CanTake(transition, layer) &&
        (transition.stateIndex != layer.current.state || UsesTrigger(transition))) {
      return &transition;
    }
  }
  for (const AnimatorTransition& transition : rules.State(layer.current.state).next) {
    if (CanTake(transition, layer)) return &transition;
  }
  return nullptr;
}

bool Animator::CanTake(const AnimatorTransition& transition, const Layer& layer) const {
  // A transition without conditions waits for the clip's end, as all_of over an empty list is
  // true.
  if ((transition.atEnd || transition.when.empty()) && !layer.current.hasEnded) return false;
  return std::all_of(transition.when.begin(), transition.when.end(), [&](const AnimatorCondition& condition) {
    return condition.HoldsFor(values[condition.parameterIndex]);
  });
}

bool Animator::UsesTrigger(const AnimatorTransition& transition) const {
  return std::any_of(transition.when.begin(), transition.when.end(), [&](const AnimatorCondition& condition) {
    return controller->Parameters()[condition.parameterIndex].isTrigger;
  });
}

void Animator::Run(Playback& playback, const AnimatorLayer& rules, float seconds, bool withEvents) {
  const AnimatorState& state = rules.State(playback.state);
  // Looked up on each run, so a replaced clip takes effect while its state goes on.
  playback.clip = ClipFor(state.clip);
  if (!playback.clip) {
    // A state without a clip counts as ended at once, so transitions that wait for the end can
    // leave it.
    if (!playback.hasEnded) transitionsDue = playback.hasEnded = true;
    return;
  }
  const float rate = state.speed * (state.speedParameterIndex < 0 ? 1 : values[state.speedParameterIndex]);
  // At most one cycle a frame, which bounds the events that a runaway speed can raise.
  const float reached = playback.progress + Clamp01(seconds * rate / playback.clip->Length());
  const bool wraps = reached >= 1 && playback.clip->IsLooping();
  if (withEvents) {
    CollectEvents(*playback.clip, playback.hasBegun ? playback.progress : -1, reached);
    // The start of the next cycle is a second range, and -1 lets it include an event at time 0.
    if (wraps) CollectEvents(*playback.clip, -1, reached - 1);
  }
  playback.hasBegun = true;
  // A looping clip stays marked as ended after its first cycle, so the flag is raised once for
  // each entry into the state.
  if (reached >= 1 && !playback.hasEnded) transitionsDue = playback.hasEnded = true;
  playback.progress = wraps ? reached - 1 : std::min(reached, 1.0f);
}

void Animator::CollectEvents(const AnimationClip& clip, float from, float to) {
  for (const ClipEvent& event : clip.Events()) {
    const float progress = event.time / clip.Length();
    // The lower bound is excluded and the upper included, so an event exactly where one frame
    // stops is not collected again by the next.
    if (progress > from && progress <= to) dueEvents.push_back(&event);
  }
}

// A handler that deactivates the object empties the list, and so cancels the events still due.
void Animator::FireEvents() {
  while (!dueEvents.empty()) {
    const ClipEvent& event = *dueEvents.front();
    // Removed before its handlers run, as they may clear the list. The reference points to the
    // clip's own event, not into the list.
    dueEvents.erase(dueEvents.begin());
    for (SceneObject* object = &Object(); object; object = object->Parent()) {
      if (Operation::Send(*object, event.call)) break;
    }
    // Raised even if no object up the chain had the operation.
    OnClipEvent.Raise(event);
  }
}

// Layers add up instead of replacing one another: moves are summed, turns and scales multiplied. A
// layer whose clips do not key the bone is left out.
void Animator::Pose(std::size_t index) {
  BoneOffset total;
  BoneChannels channels;
  for (const Layer& layer : layers) {
    const AnimationClip::Track* entering = layer.currentTracks.tracks[index];
    const AnimationClip::Track* leaving = layer.IsFading() ? layer.previousTracks.tracks[index] : nullptr;
    if (!entering && !leaving) continue;
    BoneOffset offset = SampleInto(channels, entering, layer.current.progress);
    if (layer.IsFading()) {
      // The weight is that of the state being left: with 0.15 of 0.2 seconds to go it still has
      // three quarters. If one of the two has no track, the bone fades from or to its rest pose.
      offset = Lerp(offset, SampleInto(channels, leaving, layer.previous.progress),
                    layer.fadeLeft / layer.fadeSeconds);
    }
    total = {total.move + offset.move, total.turn * offset.turn, total.scale * offset.scale};
  }
  // Called even when no channel is set, since a bone released in this frame still needs the write
  // that brings it to rest.
  bones[index].Write(total, channels);
}

}  // namespace engine
