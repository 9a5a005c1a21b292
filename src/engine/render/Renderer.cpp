/*
 * Keeps the list of enabled renderers and, for each renderer, its materials. Enabling appends to
 * the list and leaving moves the last entry into the gap, so both take constant time and every
 * renderer must know its own index. A slot's own copy is owned in `ownCopies` and also referred to
 * from `materials`, so reading a slot needs only the latter.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Global.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

struct Listed {
  std::vector<Renderer*> all;
  /// Of each in `all`, in the same place.
  std::vector<std::uint8_t> idle;
};

Global<Listed> running;

}  // namespace

STEELHOLD_REGISTER(Renderer)

const std::vector<Renderer*>& Renderer::All() { return running->all; }
const std::vector<std::uint8_t>& Renderer::Idle() { return running->idle; }

Renderer::Renderer() = default;
// Unlist does nothing the second time, so a renderer that was disabled before can pass through
// here too.
Renderer::~Renderer() { Unlist(); }

int Renderer::MaterialCount() const { return std::max(static_cast<int>(materials.size()), 1); }

Material& Renderer::GetMaterial(int slot) const {
  Material* material = slot >= 0 && slot < std::ssize(materials) ? materials[slot].Get() : nullptr;
  return material ? *material : DefaultMaterial();
}

Material& Renderer::OwnMaterial(int slot) {
  if (slot < std::ssize(ownCopies) && ownCopies.at(slot)) return *ownCopies[slot];
  std::unique_ptr<Material> copy = GetMaterial(slot).Copy();
  // This must come before the copy is stored: it sizes `ownCopies` to reach the slot, and would
  // drop a copy that is not yet in `materials`.
  SetMaterial(*copy, slot);
  return *(ownCopies[slot] = std::move(copy));
}

void Renderer::SetMaterial(Material& material, int slot) {
  std::vector<Ref<Material>> changed = materials;
  // Setting slot 2 of an empty list leaves slots 0 and 1 without a material, so they draw with the
  // default.
  if (slot >= std::ssize(changed)) changed.resize(slot + 1);
  changed.at(slot) = material;
  SetMaterials(changed);
}

std::vector<Ref<Material>> Renderer::Materials() const {
  std::vector<Ref<Material>> all;
  for (int slot = 0; slot < MaterialCount(); slot++) all.emplace_back(GetMaterial(slot));
  return all;
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& newMaterials) {
  materials = newMaterials;
  // An own copy lives on if it is handed back, in whichever slot.
  std::vector<std::unique_ptr<Material>> kept(materials.size());
  for (auto& copy : ownCopies) {
    const auto slot = std::find(materials.begin(), materials.end(), Ref(copy.get()));
    if (copy && slot != materials.end()) kept[slot - materials.begin()] = std::move(copy);
  }
  ownCopies = std::move(kept);
}

void Renderer::WhenEnabled() {
  listIndex = static_cast<int>(running->all.size());
  running->all.push_back(this);
  running->idle.push_back(isIdle);
}

void Renderer::WhenDisabled() { Unlist(); }

// Makes a fresh copy wherever the source has its own, so that changing one renderer's material
// does not change the other's.
void Renderer::WhenCopied(const Component& source) {
  const auto& sourceCopies = static_cast<const Renderer&>(source).ownCopies;
  for (int slot = 0; slot < std::ssize(sourceCopies); slot++) {
    if (sourceCopies[slot]) OwnMaterial(slot);
  }
}

Material& Renderer::DefaultMaterial() const { return Material::Default(); }

void Renderer::SetIdle(bool nowIdle) {
  // Remembered even while unlisted, since WhenEnabled enters it in the list.
  isIdle = nowIdle;
  if (listIndex >= 0) running->idle[listIndex] = nowIdle;
}

void Renderer::Unlist() {
  // At shutdown the list may be gone before the last renderer is.
  if (listIndex < 0 || !running.Exists()) return;
  // With A, B, C listed, removing A leaves C, B. If this is itself the last, it is written over
  // itself, so its index may be cleared only at the end.
  Renderer* last = running->all.back();
  running->all[listIndex] = last;
  running->idle[listIndex] = running->idle.back();
  last->listIndex = listIndex;
  running->all.pop_back();
  running->idle.pop_back();
  listIndex = -1;
}

}  // namespace engine
