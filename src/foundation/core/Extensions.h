#pragma once

#include <limits>

#include "foundation/Prelude.h"

namespace game {

struct AnimationInfo;

/// Small stateless helpers over numbers, vectors, texts, lists and scene objects. Whatever is random draws
/// from `Random()`, so a seed gives the same run.
class Extensions {
 public:
  /// Marks a component that `SetValues` and `AddValues` leave alone.
  static constexpr float KEEP = std::numeric_limits<float>::quiet_NaN();

  // ---- Numbers, texts and dates

  /// Rounds, halves to the even neighbour. The engine's plain `ToInt` truncates.
  static int ToInt(float value) { return RoundToInt(value); }
  /// These three give 0, or the earliest date, for a text that is no number.
  static int ToInt(std::string_view text);
  static float ToFloat(std::string_view text);
  static DateTime ToDateTime(std::string_view text, DateTime fallback = {});
  /// The stored form of a date: one 64-bit number, the kind in its top two bits and a local time as UTC.
  static std::string ToBinaryString(DateTime time);
  static bool IsEvenNumber(int number) { return (number & 1) == 0; }
  /// Within a millionth of the larger one, so only 0 is approximately 0.
  static bool Approximately(float a, float b);
  static bool Approximately(Vec2 a, Vec2 b);
  static bool Approximately(Vec3 a, Vec3 b);
  /// The parts that are whole numbers, in order.
  static std::vector<int> TryGetNumbersByString(std::string_view text, char separator, bool& isAllParsed);

  // ---- Vectors

  static Vec3 RandomAngle();
  static Vec2 ToVector2(Vec3 vector) { return {vector.x, vector.y}; }
  static Vec3 SetValues(Vec3 vector, float x = KEEP, float y = KEEP, float z = KEEP);
  static Vec3 AddValues(Vec3 vector, float x = KEEP, float y = KEEP, float z = KEEP);
  /// Turns +x towards +z, which is opposite to a positive yaw.
  static Vec3 RotatePointByYAxis(Vec3 point, float radians);
  static Vec3 Invert(Vec3 vector) { return 1.0f / vector; }
  /// Pixels as shares of the screen.
  static Vec2 ScreenToPoint(Vec2 pixels) { return pixels / Screen::Size(); }

  // ---- Lists

  template <class T, class Predicate>
  static bool Contains(const std::vector<T>& list, Predicate matches) {
    return std::any_of(list.begin(), list.end(), matches);
  }

  /// An empty list gives `T{}`.
  template <class T>
  static T RandomValue(const std::vector<T>& list) {
    return list.empty() ? T{} : list[RandomIndex(list.size())];
  }
  template <class T>
  static T RandomValue(std::vector<T>& list, bool isNeedRemove) {
    if (list.empty() || !isNeedRemove) return RandomValue(list);
    const auto place = list.begin() + RandomIndex(list.size());
    T picked = std::move(*place);
    list.erase(place);
    return picked;
  }

  /// In the order picked. Without repeats there are at most as many as the list holds.
  template <class T>
  static std::vector<T> RandomValues(std::vector<T> list, int count, bool canRepeat = false) {
    std::vector<T> picked;
    for (int i = 0; i < count && !list.empty(); i++) picked.push_back(RandomValue(list, !canRepeat));
    return picked;
  }
  /// A key that is drawn twice is there once.
  template <class Key, class Value>
  static OrderedMap<Key, Value> RandomValues(const OrderedMap<Key, Value>& map, int count,
                                             bool canRepeat = false) {
    OrderedMap<Key, Value> picked;
    for (auto& [key, value] : RandomValues(map.Entries(), count, canRepeat)) picked[key] = std::move(value);
    return picked;
  }

  template <class T>
  static std::vector<T> MixValues(const std::vector<T>& list) {
    return RandomValues(list, static_cast<int>(list.size()));
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n > 1; n--) std::swap(list[RandomIndex(n)], list[n - 1]);
  }

  /// Removes the first element equal to `value`; false when there is none.
  template <class T>
  static bool RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto place = std::find(list.begin(), list.end(), value);
    if (place == list.end()) return false;
    list.erase(place);
    return true;
  }
  /// Removes one occurrence of each excluded element, and returns those that were there.
  template <class T>
  static std::vector<T> RemoveSequence(std::vector<T>& list, std::vector<T> excluded) {
    std::vector<T> removed;
    for (T& value : excluded) {
      if (RemoveFirst(list, value)) removed.push_back(std::move(value));
    }
    return removed;
  }
  /// Removes the first element that equals the last.
  template <class T>
  static void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) RemoveFirst(list, list.back());
  }
  template <class T, class Source>
  static void AddRange(std::vector<T>& target, const Source& source) {
    target.insert(target.end(), source.begin(), source.end());
  }

  // ---- Scene objects

  /// Does nothing when it is gone.
  template <class T>
  static void DestroyGameObject(const Ref<T>& component) {
    if (component) ObjectOf(*component).Destroy();
  }
  /// The same, but also switches it off: what is destroyed stays until the frame ends, and would meanwhile
  /// hold its place in a layout and take touches.
  template <class T>
  static void Discard(const Ref<T>& component) {
    if (!component) return;
    ObjectOf(*component).SetActive(false);
    ObjectOf(*component).Destroy();
  }
  /// Discards each, and empties the list.
  template <class T>
  static void DiscardAll(std::vector<Ref<T>>& list) {
    for (const Ref<T>& component : std::exchange(list, {})) Discard(component);
  }
  /// Destroys their objects, last first, and empties the list.
  template <class T>
  static void DestroyAllFromScene(std::vector<Ref<T>>& list) {
    std::for_each(list.rbegin(), list.rend(), DestroyGameObject<T>);
    list.clear();
  }
  /// Tweens the world position, and the Euler angles and local scale if given. Calls back after the move.
  static void DoTransform(SceneObject& object, Vec3 position, std::optional<Vec3> degrees,
                          std::optional<Vec3> scale, const AnimationInfo& info, TweenId id,
                          Callback<> callback = {});
  /// `pivot` is in the parent's space. The ratio of the x scales moves it on every axis.
  static void ScaleAround(SceneObject& object, Vec3 pivot, Vec3 newScale);
  static bool IsInLayerMask(const SceneObject& object, LayerMask mask) {
    return mask.Contains(object.Layer());
  }

 private:
  static int RandomIndex(std::size_t size) { return Random().Range(0, static_cast<int>(size)); }
};

class GameObjectExtensions {
 public:
  static void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive);
};

}  // namespace game
