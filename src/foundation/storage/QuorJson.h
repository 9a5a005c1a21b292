#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Turns records, lists and maps into the JSON that the store and the remote configuration hold, and back.
/// It works on the fields that `STEELHOLD_RECORD` lists, in that order. The text is not standard JSON: a
/// numeric map key has no quotes. Enumerations are numbers, and an empty `std::optional` or
/// `std::shared_ptr` field is left out. Reading never throws: unreadable text is logged as an error and
/// gives the default.
class QuorJson {
 public:
  template <class T>
  static std::string ToJson(const T& value) {
    return ToJson(TypeOf<T>(), &value);
  }
  static std::string ToJson(const TypeInfo& type, const void* value);

  /// The default is also what empty text, `null` and a value of another kind give. A field that the text
  /// lacks, or holds a value of another kind for, keeps its initialiser.
  template <class T>
  static T GetFromJson(std::string_view json, T defaultValue = {}) {
    T value{};
    if (GetFromJsonByType(json, TypeOf<T>(), &value)) return value;
    return defaultValue;
  }
  /// Reads into a fresh value. False when the caller should use its default; `value` may then be half read.
  static bool GetFromJsonByType(std::string_view json, const TypeInfo& type, void* value);
  /// The same, but logs nothing: it gives what is wrong with the text, or nothing.
  static std::string TryRead(std::string_view json, const TypeInfo& type, void* value);
};

/// A JSON text that is read when its value is first needed.
template <class T>
class JsonValue {
 public:
  JsonValue(std::string json, T defaultValue, bool isConvertOnStart = false)
      : json(std::move(json)), currentValue(std::move(defaultValue)) {
    if (isConvertOnStart) Value();
  }

  const T& Value() {
    if (!std::exchange(isJsonConverted, true)) currentValue = QuorJson::GetFromJson(json, currentValue);
    return currentValue;
  }

 private:
  std::string json;
  T currentValue;
  bool isJsonConverted = false;
};

}  // namespace game
