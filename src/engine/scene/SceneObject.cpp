#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
  const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
  return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

/// `ComposeMatrix(position, rotation, scale)`, put under `above` when there is one as the product of two
/// matrices whose last rows are 0 0 0 1. The local matrix is never built: each of its columns goes into the
/// product as it is worked out, by the same operations in the same order, so the result is the same to the
/// bit. A scale of one, which most objects have, multiplies nothing, since that would leave every value as
/// it is.
Mat4 ComposeUnder(const Mat4* above, Vec3 position, Quat rotation, Vec3 scale) {
  glm::mat3 axes = glm::mat3_cast(rotation);
  if (scale != ONE) {
    axes[0] *= scale.x;
    axes[1] *= scale.y;
    axes[2] *= scale.z;
  }
  if (!above) return {Vec4(axes[0], 0), Vec4(axes[1], 0), Vec4(axes[2], 0), Vec4(position, 1)};
  const Mat4& a = *above;
  const auto turn = [&a](Vec3 v) { return a[0] * v.x + a[1] * v.y + a[2] * v.z; };
  return {turn(axes[0]), turn(axes[1]), turn(axes[2]), turn(position) + a[3]};
}

bool IsUsable(bool isFinite, const SceneObject& object, std::string_view what) {
  if (!isFinite) LogError("{}: a {} that is not a number was ignored", object.Path(), what);
  return isFinite;
}

}  // namespace

// Six cache lines, of which a walk down the tree reads the first and a refresh the first three.
static_assert(sizeof(SceneObject) <= 384);

template <class T>
void SceneObject::NoteWrite(BlendChannel channel, T& before, const T& current) {
  if (!Time::IsInStep()) {
    blendChannels &= ~channel;
    return;
  }
  if (blendStep != Time::StepCount()) {
    blendStep = Time::StepCount();
    blendChannels = 0;
  }
  if (!(blendChannels & channel)) {
    blendChannels |= channel;
    before = current;
  }
}

bool SceneObject::IsBlending(BlendChannel channel) const {
  return (blendChannels & channel) && blendStep == Time::StepCount();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = World::Current().NewObject(std::move(name), parent, false);
  World::Current().RefreshActivity(object);
  return object;
}

const std::vector<SceneObject*>& SceneObject::Roots() { return World::Current().Roots(); }
int SceneObject::LiveCount() { return World::Current().LiveCount(); }

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::ReleaseComponents() {
  // One at a time, so that a destructor never meets a freed neighbour in the list.
  while (!components.empty()) {
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayer(int newLayer) {
  if (std::exchange(layer, newLayer) == newLayer) return;
  for (const auto& component : components) component->WhenLayerChanged();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(isActiveSelf, active) == active) return;
  MarkStructureChanged();
  World::Current().RefreshActivity(*this);
}

void SceneObject::Destroy(float delay) {
  if (isTemplate) throw std::logic_error("the template " + Path() + " cannot be destroyed");
  World::Current().Doom(*this, delay);
}

bool SceneObject::IsDoomed() const { return isDoomed || (parent && parent->IsDoomed()); }

void SceneObject::KeepAcrossScenes() {
  SetParent(nullptr);
  isKept = true;
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (newParent == parent) return;
  if (newParent && (newParent->IsUnder(*this) || newParent->isTemplate != isTemplate)) {
    throw std::logic_error(Path() + " cannot be put under " + newParent->Path());
  }
  if (keep == Keep::WorldPose) {
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    localPosition = newParent ? newParent->ToLocalPoint(position) : position;
    localRotation = newParent ? Inverse(newParent->Rotation()) * rotation : rotation;
    // Under a parent that is scaled to nothing, the scale to come back to is the object's own.
    const Vec3 parentScale = newParent ? newParent->WorldScale() : ONE;
    if (parentScale.x * parentScale.y != 0) localScale = DivideOrZero(scale, parentScale);
  }

  World& world = World::Current();
  MarkStructureChanged();
  if (auto* siblings = world.SiblingsOf(*this)) std::erase(*siblings, this);
  parent = newParent;
  if (auto* siblings = world.SiblingsOf(*this)) siblings->push_back(this);
  MarkStructureChanged();
  SnapDrawnPose();
  MarkPoseChanged();
  for (const auto& component : components) component->WhenReparented(keep);
  NotifyParentChanged();
  world.RefreshActivity(*this);
}

void SceneObject::NotifyParentChanged() {
  for (const auto& component : components) component->WhenParentChanged();
  for (SceneObject* child : children) child->NotifyParentChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
  for (SceneObject* child : children) {
    if (SceneObject* found = child->name == descendantName ? child : child->FindDescendant(descendantName)) {
      return found;
    }
  }
  return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
  const auto* siblings = World::Current().SiblingsOf(*this);
  return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin())
                  : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = World::Current().SiblingsOf(*this);
  if (!siblings) return;
  std::erase(*siblings, this);
  siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
  MarkStructureChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::MarkStructureChanged() {
  for (SceneObject* object = this; object; object = object->parent) object->structureVersion++;
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
  Component& component = World::Attach(*this, type);
  World::Current().Refresh(component);
  return component;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (position == localPosition || !IsUsable(IsFinite(position), *this, "position")) return;
  NoteWrite(MOVES, positionBefore, localPosition);
  localPosition = position;
  MarkPoseChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  const float sqrLength = glm::dot(rotation, rotation);
  if (rotation == localRotation || !IsUsable(std::isfinite(sqrLength), *this, "rotation")) return;
  NoteWrite(TURNS, rotationBefore, localRotation);
  localRotation = std::abs(sqrLength - 1) < 1e-5f ? rotation : glm::normalize(rotation);
  MarkPoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale == localScale || !IsUsable(IsFinite(scale), *this, "scale")) return;
  NoteWrite(SCALES, scaleBefore, localScale);
  localScale = scale;
  MarkPoseChanged();
}

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != ZERO) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::ToLocalPoint(Vec3 world) const {
  const Vec3 inParent = parent ? parent->ToLocalPoint(world) : world;
  return DivideOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::RefreshWorld() const {
  MakeInPlace(worldMatrix, [&] {
    return ComposeUnder(parent ? &parent->WorldMatrix() : nullptr, localPosition, localRotation, localScale);
  });
  worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
  isWorldStale = false;
  poseVersion++;
}

void SceneObject::MarkPoseChanged() {
  // Nothing below a stale object can be fresh, since refreshing works from the top down. A blended drawn
  // pose is kept for its frame only, and so is fresh just while its frame lasts.
  if (isWorldStale && isDrawnStale && drawnFrame != Time::FrameCount()) return;
  isWorldStale = isDrawnStale = true;
  drawnFrame = -1;
  const int frame = Time::FrameCount();
  for (SceneObject* child : children) {
    if (!child->isWorldStale || !child->isDrawnStale || child->drawnFrame == frame) child->MarkPoseChanged();
  }
}

const Mat4& SceneObject::DrawnMatrix() const {
  if (!isDrawnStale) return WorldMatrix();
  if (drawnFrame == Time::FrameCount()) return drawnMatrix;

  const Mat4* above = parent ? &parent->DrawnMatrix() : nullptr;
  const bool moves = IsBlending(MOVES), turns = IsBlending(TURNS);
  const bool scales = IsBlending(SCALES);
  isDrawnBlended = moves || turns || scales || (parent && parent->isDrawnBlended);
  if (!isDrawnBlended) {
    isDrawnStale = false;
    return WorldMatrix();
  }

  // A blended pose stays stale: it is kept for this frame, and what moves in the next one is blended
  // afresh, so a step's write into a moving tree need not go down to every object in it.
  const float blend = Time::StepBlend();
  // What `MakeInPlace` does, spelled out: through it the compiler no longer draws this function's first
  // lines into its callers, which cost 0.015 M instructions more than the copy saves.
  ::new (&drawnMatrix)
      Mat4(ComposeUnder(above, moves ? Lerp(positionBefore, localPosition, blend) : localPosition,
                        turns ? Lerp(rotationBefore, localRotation, blend) : localRotation,
                        scales ? Lerp(scaleBefore, localScale, blend) : localScale));
  // Inside a step the blend is still the last frame's, so the result is not worth keeping.
  drawnFrame = Time::IsInStep() ? -1 : Time::FrameCount();
  return drawnMatrix;
}

Mat4 SceneObject::DrawnMatrixUnder(const Mat4& above, bool& blended) const {
  if (!blended || !isDrawnStale || drawnFrame == Time::FrameCount() ||
      IsBlending(static_cast<BlendChannel>(MOVES | TURNS | SCALES))) {
    return DrawnMatrix(blended);
  }
  return ComposeUnder(&above, localPosition, localRotation, localScale);
}

Quat SceneObject::DrawnRotation() const {
  const Quat local =
      IsBlending(TURNS) ? Lerp(rotationBefore, localRotation, Time::StepBlend()) : localRotation;
  return parent ? parent->DrawnRotation() * local : local;
}

void SceneObject::SnapDrawnPose() {
  if (!IsBlending(static_cast<BlendChannel>(MOVES | TURNS | SCALES))) return;
  blendChannels = 0;
  MarkPoseChanged();
}

}  // namespace engine
