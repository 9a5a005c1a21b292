#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Material;

/// Base of all that cameras see in the world. While it is active and enabled, each camera whose mask holds
/// its layer asks it to `Submit`. A subclass that overrides the enabled or disabled hook calls this one's.
class Renderer : public Component {
 public:
  /// The active and enabled ones, in an order that is the same in every run.
  static const std::vector<Renderer*>& All();
  /// Beside `All`, whether each has nothing to submit for now, so that a list can pass over it unread.
  static const std::vector<std::uint8_t>& Idle();

  Renderer();
  ~Renderer() override;

  /// Must not change how the game plays: it is not called while nothing is drawn.
  virtual void Submit(DrawList& list) const = 0;
  /// Asks for the memory that `Submit` will read, without waiting for it. A list calls it a few renderers
  /// ahead of their turn, as what they read lies all over memory.
  virtual void FetchAhead() const {}
  /// Puts on the device what it will need, so that its first frame does not stall.
  virtual void WarmUp() const {}

  /// At least 1.
  int MaterialCount() const;
  /// What the slot is drawn with: its own copy if it has one, else the shared material.
  Material& GetMaterial(int slot = 0) const;
  /// The slot's own copy, made on first use. Changing it changes no other renderer.
  Material& OwnMaterial(int slot = 0);
  /// Drops the slot's own copy.
  void SetMaterial(Material& material, int slot = 0);
  std::vector<Ref<Material>> Materials() const;
  void SetMaterials(const std::vector<Ref<Material>>& newMaterials);

  /// Among transparent things, the higher order is drawn later whatever its distance.
  int sortingOrder = 0;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenCopied(const Component& source) override;
  /// For a slot that has no material.
  virtual Material& DefaultMaterial() const;
  /// Tells the lists that `Submit` would add nothing until this is called again, or that it would. A new one
  /// has something to submit.
  void SetIdle(bool idle);

 private:
  void Unlist();

  std::vector<Ref<Material>> materials;
  std::vector<std::unique_ptr<Material>> ownCopies;
  int listIndex = -1;
  bool isIdle = false;

  STEELHOLD_FIELDS(Renderer, Component, materials, sortingOrder)
};

}  // namespace engine
