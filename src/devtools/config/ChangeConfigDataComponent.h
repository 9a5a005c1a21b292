#pragma once

#include "engine/ui/Controls.h"
#include "foundation/Prelude.h"

namespace game {

struct ConfigKey;

/// Edits the live configuration for the rest of the run. Saving and resetting reload the scene. A value
/// that does not fit its key is logged and left as it was.
class ChangeConfigDataComponent : public Component {
 public:
  /// From a key's name to its value as text.
  using Values = OrderedMap<std::string, std::string>;

  void ChangeValue(std::string_view fieldName, std::string value) {
    fieldDataInfo[std::string(fieldName)] = std::move(value);
  }
  static void SetValues(const Values& values);

 protected:
  void WhenCreated() override;

 private:
  void Open();
  void AddRow(const ConfigKey& key, const std::string& value);
  void Close();

  /// The values when the editor was first opened, which a reset brings back.
  static inline Global<Values> fieldDataSave;

  Ref<Toggle> togglePrefab;
  Ref<TextInput> inputFieldPrefab;
  Ref<Label> labelPrefab;
  Ref<SceneObject> horizontalLayoutPrefab;
  Ref<SceneObject> contentRoot;
  /// The editor's panel.
  Ref<SceneObject> rootTransform;
  Ref<Button> showButton, closeButton, saveButton, resetButton;

  Values fieldDataInfo;

  STEELHOLD_FIELDS(ChangeConfigDataComponent, Component, togglePrefab, inputFieldPrefab, labelPrefab,
                   horizontalLayoutPrefab, contentRoot, closeButton, saveButton, resetButton, rootTransform,
                   showButton)
};

/// Asks the publisher for another version of the configuration, and reloads the scene.
class ChangeConfigVersion : public Component {
 protected:
  void WhenCreated() override;

 private:
  Ref<Dropdown> versionDropdown;
  Ref<Button> changeVersionButton;
  int amountOfVersion = 4;

  STEELHOLD_FIELDS(ChangeConfigVersion, Component, versionDropdown, changeVersionButton, amountOfVersion)
};

}  // namespace game
