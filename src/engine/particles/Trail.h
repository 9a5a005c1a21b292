#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon that its object leaves behind, on game time: a shell's streak or a wheel's track. Disabling
/// it drops the ribbon, so a pooled object never draws a line from where it last was.
class Trail : public Renderer {
 public:
  struct Point {
    Vec3 position;
    float age = 0;
    /// No ribbon leads to it from the point before.
    bool isStart = false;
  };

  /// While it does not emit, what it has left fades as usual.
  bool IsEmitting() const { return emitting; }
  void SetEmitting(bool isEmitting) { emitting = isEmitting; }
  void Clear();
  void SetColor(Color newColour) { colour = newColour; }

  /// Moves it on by that many seconds. The engine calls this once a frame.
  void Advance(float seconds);
  bool UsesRealTime() const { return false; }

  void Submit(DrawList& list) const override;
  /// Oldest first.
  const std::vector<Point>& Points() const { return points; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Validate(Validator& validator) const override;

 private:
  void Extend(Vec3 position);

  float time = 0.25f;  // seconds that a point lasts
  float width = 0.2f;
  float endWidth = 0;
  Color colour;
  float alpha = 1;
  /// The metres between its corners.
  float spacing = 0.3f;
  /// How far its corners stray, for lightning.
  float jitter = 0;
  /// Lies on the ground instead of facing the camera.
  bool flat = false;
  bool emitting = true;

  std::vector<Point> points;
  bool isJoined = false;
  bool isListed = false;

  template <class>
  friend class RunningList;

  STEELHOLD_FIELDS(Trail, Renderer, time, width, endWidth, colour, alpha, spacing, jitter, flat, emitting)
};

}  // namespace engine
