/*
 * Runs the particle systems: the frame task ages the particles shared in the world, then advances
 * the systems, which age their own particles before they emit more. Release puts a new particle
 * either in a stream shared through WorldParticles or in the system's own. particleCount covers
 * both kinds and sharedCount the shared ones, so the difference is what the system still ages and
 * submits itself. Advance returns how many seconds can pass before there is more to do, so calls
 * that change the emission wake the system first.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/particles/ParticleMesh.h"
#include "engine/particles/WorldParticles.h"
#include "engine/scene/Application.h"
#include "engine/scene/RunningList.h"

namespace engine {

STEELHOLD_REGISTER(ParticleSystem)

namespace {

Global<WakingList<ParticleSystem>> runningSystems;

// Particles age before any more are let loose, so that new ones are drawn as they start.
const FrameTask ADVANCE_PARTICLES(Phase::Particles, [] {
  WorldParticles::AgeAll(Time::Delta());
  runningSystems->AdvanceAll();
});

// A short form for data: an object's effect becomes a components map with one ParticleSystem that
// has that effect.
const ObjectKey EFFECT_KEY("effect", [](const DataNode& object) {
  const DataNode fields = object.MakeMap({{"effect", object["effect"]}});
  return object.MakeMap({{"components", object.MakeMap({{"ParticleSystem", fields}})}});
});

Vec3 DirectionInCone(float halfAngle, RandomSource& random) {
  // Picking the cosine evenly, rather than the angle, spreads the directions evenly over the cap:
  // a half angle of 60 takes it from 1 down to 0.5.
  const float along = Lerp(1.0f, std::cos(Radians(halfAngle)), random.Value());
  const float across = std::sqrt(std::max(0.0f, 1 - along * along));
  const float around = random.Range(0.0f, 2 * PI);
  return {across * std::cos(around), across * std::sin(around), along};
}

Vec3 SwapYAndZ(Vec3 v) { return {v.x, v.z, v.y}; }

Vec3 PickDirection(const Emitter& emitter, float arc, RandomSource& random) {
  switch (emitter.shape) {
    case EmitterShape::Sphere:
      return random.OnUnitSphere();
    case EmitterShape::Dome:
      return SwapYAndZ(DirectionInCone(90, random));
    case EmitterShape::Fountain:
      return SwapYAndZ(DirectionInCone(emitter.angle, random));
    case EmitterShape::Jet:
      return DirectionInCone(emitter.angle, random);
    case EmitterShape::Rim:
    case EmitterShape::Area:
      break;
  }
  const float around = Radians(random.Range(0.0f, arc));
  return {-std::sin(around), 0, std::cos(around)};
}

/// Where a particle that leaves in that direction starts, for a radius of 1.
Vec3 PickOrigin(EmitterShape shape, Vec3 direction, RandomSource& random) {
  switch (shape) {
    case EmitterShape::Fountain:
      return SwapYAndZ(Vec3(random.InUnitCircle(), 0));
    case EmitterShape::Jet:
      return {random.InUnitCircle(), 0};
    case EmitterShape::Rim:
      return direction;
    default:
      // The root evens out an area: a quarter of the draws fall within half the radius, which
      // holds a quarter of the disc.
      return direction * std::sqrt(random.Value());
  }
}

}  // namespace

void ParticleSystem::ForEachUnder(const SceneObject& object, void (ParticleSystem::*step)()) {
  for (const auto& component : object.Components()) {
    if (auto* system = component->As<ParticleSystem>()) (system->*step)();
  }
  for (const SceneObject* child : object.Children()) ForEachUnder(*child, step);
}

void ParticleSystem::Play() { ForEachUnder(Object(), &ParticleSystem::StartEmitting); }
void ParticleSystem::Stop() { ForEachUnder(Object(), &ParticleSystem::StopEmitting); }
void ParticleSystem::Clear() { ForEachUnder(Object(), &ParticleSystem::DropParticles); }

ParticleSystem::~ParticleSystem() {
  // At the end of the program the globals may be gone before this system is, hence both tests.
  if (runningSystems.Exists()) runningSystems->Remove(*this);
  if (sharedCount > 0 && WorldParticles::AnyExist()) DropParticles();
}

void ParticleSystem::MoveToInterface() {
  runningSystems->Wake(*this);
  // Goes before ShareStreams, which replaces the pointers that the drop needs to reach shared
  // particles.
  DropParticles();
  isInInterface = true;
  ShareStreams();
  NoteOwnParticles();
}

void ParticleSystem::StartEmitting() {
  // A looping system that is already emitting carries on undisturbed, while a single run starts
  // its cycle over.
  if (!effect || (isEmitting && IsLooping())) return;
  runningSystems->Wake(*this);
  isEmitting = true;
  lastPosition.reset();
  BeginCycle();
}

void ParticleSystem::StopEmitting() { isEmitting = isFinishing = false; }

void ParticleSystem::BeginCycle() {
  cycleTime = 0;
  if (streams.size() != effect->Emitters().size()) {
    DropParticles();
    streams.resize(effect->Emitters().size());
    ShareStreams();
  }
  particleCount = sharedCount;
  for (Stream& stream : streams) {
    // The burst comes again in the new cycle, but what is owed stays, so a loop loses no fraction
    // of a particle.
    stream.hasBurst = false;
    particleCount += static_cast<int>(stream.particles.size());
  }
  NoteOwnParticles();
}

void ParticleSystem::DropParticles() {
  for (Stream& stream : streams) {
    stream.particles.clear();
    if (stream.shared && sharedCount > 0) stream.shared->DropOf(*this);
  }
  particleCount = sharedCount = 0;
  lastPosition.reset();
  NoteOwnParticles();
}

// Those on real time are left out too: the shared ones age on game time.
void ParticleSystem::ShareStreams() {
  for (std::size_t i = 0; i < streams.size(); i++) {
    const bool isLeftInWorld = !effect->Emitters()[i].attached && !isInInterface && !realTime;
    streams[i].shared = isLeftInWorld ? &WorldParticles::For(*effect, i) : nullptr;
  }
}

bool ParticleSystem::IsLooping() const { return loop.value_or(effect && effect->IsLooping()); }

float ParticleSystem::TotalOf(float Emitter::*rate) const {
  float total = 0;
  if (!effect) return total;
  for (const Emitter& emitter : effect->Emitters()) total += emitter.*rate;
  return total;
}

float ParticleSystem::RateOverTime() const { return TotalOf(&Emitter::rate) * timeRateScale; }
float ParticleSystem::RateOverDistance() const { return TotalOf(&Emitter::perMetre) * distanceRateScale; }

void ParticleSystem::SetRateOverTime(float rate) {
  runningSystems->Wake(*this);
  // Scales the emitters together and keeps their shares: rates of 10 and 30, asked for 20, get a
  // scale of 0.5, so 5 and 15. A total of zero leaves the scale alone, as there is nothing to
  // divide by.
  if (const float total = TotalOf(&Emitter::rate); total > 0) timeRateScale = std::max(0.0f, rate / total);
}

void ParticleSystem::SetRateOverDistance(float rate) {
  runningSystems->Wake(*this);
  if (const float total = TotalOf(&Emitter::perMetre); total > 0)
    distanceRateScale = std::max(0.0f, rate / total);
}

void ParticleSystem::WhenEnabled() {
  Renderer::WhenEnabled();
  runningSystems->Add(*this);
  if (autoPlay) StartEmitting();
}

void ParticleSystem::WhenDisabled() {
  Renderer::WhenDisabled();
  StopEmitting();
  DropParticles();
  runningSystems->Remove(*this);
}

float ParticleSystem::Advance(float seconds) {
  Age(seconds);
  if (isEmitting) Emit(seconds);
  NoteOwnParticles();
  const float wait = NextDue();
  // A system that waits is not told where it went meanwhile: nothing that it emits follows its way then.
  if (wait > 0) lastPosition.reset();
  return wait;
}

// Zero asks for the very next frame, and infinity means that nothing is due by itself.
float ParticleSystem::NextDue() const {
  // Its own particles age frame by frame; those in the world age without it.
  if (particleCount > sharedCount) return 0;
  if (!isEmitting) return INFINITY;
  float wait = effect->Duration() - cycleTime;
  for (std::size_t i = 0; i < streams.size(); i++) {
    const Emitter& emitter = effect->Emitters()[i];
    if (cycleTime < emitter.delay) {
      wait = std::min(wait, emitter.delay - cycleTime);
      continue;
    }
    // A burst still to come or a rate over distance needs a look at every frame, so neither allows
    // a wait.
    if (!streams[i].hasBurst || emitter.perMetre * distanceRateScale > 0) return 0;
    if (const float rate = emitter.rate * timeRateScale; rate > 0) {
      // The time until a whole particle is owed: at 4 a second with 0.2 owed, 0.8 / 4 = 0.2
      // seconds.
      wait = std::min(wait, (1 - streams[i].owed) / rate);
    }
  }
  return wait;
}

void ParticleSystem::Age(float seconds) {
  if (particleCount == sharedCount) return;
  for (Stream& stream : streams) {
    if (stream.particles.empty()) continue;
    for (Particle& particle : stream.particles) particle.age += seconds;
    particleCount -= static_cast<int>(std::erase_if(
        stream.particles, [](const Particle& particle) { return particle.age >= particle.life; }));
  }
}

void ParticleSystem::Emit(float seconds) {
  const Vec3 position = Object().DrawnPosition();
  // The first frame after a start has no last position and so no travel, which keeps a trail from
  // stretching back to an old place.
  const Vec3 travelled = position - lastPosition.value_or(position);
  lastPosition = position;
  cycleTime += seconds;
  for (std::size_t i = 0; i < streams.size(); i++) {
    const Emitter& emitter = effect->Emitters()[i];
    Stream& stream = streams[i];
    if (cycleTime < emitter.delay) continue;
    if (!std::exchange(stream.hasBurst, true)) Release(emitter, stream, emitter.burst, ZERO);
    // Fractions add up over the frames: a rate of 30 over 0.05 seconds adds 1.5, so one leaves and
    // 0.5 stays owed.
    stream.owed +=
        emitter.rate * timeRateScale * seconds + emitter.perMetre * distanceRateScale * Length(travelled);
    const int due = ToInt(stream.owed);
    // Just the fraction is kept, so particles that Release turns away at the limit are not made up
    // for later.
    stream.owed = Repeat(stream.owed, 1);
    Release(emitter, stream, due, travelled);
  }
  if (cycleTime < effect->Duration()) return;
  isEmitting = IsLooping();
  isFinishing = !isEmitting;
  if (isEmitting) BeginCycle();
}

// Those left behind are spread along the way just travelled, so that a fast rocket's smoke has no gaps.
void ParticleSystem::Release(const Emitter& emitter, Stream& stream, int count, Vec3 travelled) {
  if (count <= 0) return;
  // The limit counts shared particles too: with a limit of 100 and 95 out, 10 become 5. The result
  // can be negative, hence the second test.
  count = std::min(count, maxParticles - particleCount);
  if (count <= 0) return;
  particleCount += count;
  const Mat4& pose = Object().DrawnMatrix();
  const float scale = ScaleOf(pose);
  for (int i = 0; i < count; i++) {
    Particle particle = Launch(emitter);
    if (!emitter.attached && !isInInterface) {
      // For a count of 4 this runs 0.75, 0.5, 0.25, 0, so the last one starts at the present
      // place.
      const float behind = static_cast<float>(count - 1 - i) / static_cast<float>(count);
      particle.origin = Vec3(pose * Vec4(particle.origin, 1)) - travelled * behind;
      // The pose's scale is taken out of the direction and put into the speed and size instead, as
      // the particle is in the world from here on.
      particle.direction = Normalized(Vec3(pose * Vec4(particle.direction, 0)));
      particle.speed *= scale;
      particle.size *= scale;
    }
    if (stream.shared) {
      stream.shared->Add(*this) = particle;
      sharedCount++;
    } else {
      stream.particles.push_back(particle);
    }
  }
}

Particle ParticleSystem::Launch(const Emitter& emitter) const {
  RandomSource& random = CosmeticRandom();
  Particle particle;
  particle.direction = PickDirection(emitter, shapeArc.value_or(emitter.arc), random);
  // The interface has no ground: its rims and areas face the viewer.
  if (isInInterface && (emitter.shape == EmitterShape::Rim || emitter.shape == EmitterShape::Area)) {
    particle.direction = SwapYAndZ(particle.direction);
  }
  // Uses the direction after the swap, so in the interface a rim's or an area's origins lie in the
  // plane that faces the viewer.
  particle.origin = emitter.at + PickOrigin(emitter.shape, particle.direction, random) *
                                     shapeRadius.value_or(emitter.radius);
  // The pick is made even when startColor is set, as value_or's argument is worked out first, so
  // the emitter needs at least one colour.
  particle.colour =
      startColor.value_or(emitter.colours[random.Range(0, static_cast<int>(emitter.colours.size()))]);
  particle.life = emitter.life.Pick(random);
  particle.speed = emitter.speed.Pick(random);
  particle.size = emitter.size.Pick(random);
  particle.turn = emitter.turn.Pick(random);
  particle.spin = emitter.spin.Pick(random);
  return particle;
}

void ParticleSystem::Submit(DrawList& list) const {
  if (isInInterface || particleCount == sharedCount) return;
  ParticleMesh& mesh = ParticleMesh::Scratch();
  const Mat4& pose = Object().DrawnMatrix();
  for (std::size_t i = 0; i < streams.size(); i++) {
    if (streams[i].particles.empty()) continue;
    const Emitter& emitter = effect->Emitters()[i];
    // Must come before Prepare, which makes its room in whichever arrays are the target.
    mesh.BeginIn(list);
    mesh.Prepare(emitter, &list.GetView(), streams[i].particles.size());
    for (const Particle& particle : streams[i].particles) {
      if (emitter.attached) {
        // Attached particles are kept in the object's own space, so they take its present pose
        // here; the others got theirs in Release.
        mesh.AddInWorld(particle, pose, list);
      } else {
        mesh.AddInWorld(particle, list);
      }
    }
    mesh.SubmitTo(list, emitter.additive, {Vec3(pose[3]), sortingOrder});
  }
}

}  // namespace engine
