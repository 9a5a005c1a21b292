/*
 * Drives two developer panels, one that edits configuration values and one that picks a
 * configuration version. Opening the editor builds a row for each key, and edits gather in
 * fieldDataInfo without touching the configuration until a save passes them to SetValues. A reset
 * passes the first snapshot through the same method. Both panels finish by reloading the active
 * scene.
 */
#include "devtools/config/ChangeConfigDataComponent.h"

#include "engine/host/Platform.h"
#include "engine/ui/Label.h"
#include "shell/config/ZorbelGameConfig.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(ChangeConfigDataComponent)
STEELHOLD_REGISTER(ChangeConfigVersion)

void ChangeConfigDataComponent::WhenCreated() {
  showButton->OnClick.Subscribe(this, &ChangeConfigDataComponent::Open);
  closeButton->OnClick.Subscribe(this, &ChangeConfigDataComponent::Close);
  saveButton->OnClick.Subscribe(this, [this] { SetValues(fieldDataInfo); });
  resetButton->OnClick.Subscribe(this, [] { SetValues(*fieldDataSave); });
}

void ChangeConfigDataComponent::Open() {
  rootTransform->SetActive(true);
  // The snapshot is static and outlives the scene reload, so only the first opening may fill it; a
  // later one would store edited values as the originals.
  const bool shouldSaveData = fieldDataSave->empty();
  std::vector<ConfigKey> keys = ConfigKey::All();
  std::ranges::sort(keys, {}, &ConfigKey::name);
  for (const ConfigKey& key : keys) {
    const std::string value = key.TextIn(ZorbelDefaultConfig::Config());
    AddRow(key, value);
    if (shouldSaveData) (*fieldDataSave)[std::string(key.name)] = value;
  }
}

void ChangeConfigDataComponent::AddRow(const ConfigKey& key, const std::string& value) {
  SceneObject& row = Instantiate(*horizontalLayoutPrefab, *contentRoot);
  row.SetName(std::string(key.name));
  Instantiate(*labelPrefab, row).SetText(std::string(key.name));

  if (key.kind == ConfigKey::Kind::Bool) {
    Toggle& toggle = Instantiate(*togglePrefab, row);
    // Silent, so that filling the row does not count as an edit.
    toggle.SetOn(value == "1", Notify::No);
    toggle.OnValueChanged.Subscribe(
        this, [this, name = key.name](bool isOn) { ChangeValue(name, isOn ? "1" : "0"); });
    return;
  }
  TextInput& input = Instantiate(*inputFieldPrefab, row);
  const bool isFloat = key.kind == ConfigKey::Kind::Float;
  // A float of 0.123456 shows as 0.1235. Only a change by the user stores text, so an untouched
  // row does not write the rounded figure back.
  input.SetText(isFloat ? FillPattern("{0:0.0000}", {ParseDouble(value).value_or(0)}) : value, Notify::No);
  input.OnValueChanged.Subscribe(
      this, [this, name = key.name](const std::string& text) { ChangeValue(name, text); });
}

void ChangeConfigDataComponent::Close() {
  // Edits that were not saved are dropped here, and the rows go because Open builds them afresh.
  fieldDataInfo.clear();
  for (SceneObject* row : contentRoot->Children()) row->Destroy();
  rootTransform->SetActive(false);
}

void ChangeConfigDataComponent::SetValues(const Values& values) {
  ZorbelGameConfig& config = ZorbelDefaultConfig::Config();
  for (const auto& [name, text] : values) {
    const ConfigKey* key = ConfigKey::Find(name);
    // Names without a key are passed over, and so are values that already match, which spares a
    // reset from writing keys that were left alone.
    if (!key || key->TextIn(config) == text) continue;
    if (const auto problem = key->TrySet(config, text))
      LogWarning("The value for \"{}\" was ignored: {}", name, *problem);
  }
  Scenes::Load(Scenes::Active());
}

void ChangeConfigVersion::WhenCreated() {
  std::vector<std::string> configVersions{std::string(Platform::VERSION)};
  // An amount of 4 gives the platform version, then the same with .1, .2 and .3 added.
  for (int i = 1; i < amountOfVersion; i++)
    configVersions.push_back(fmt::format("{}.{}", Platform::VERSION, i));
  const auto current = std::ranges::find(configVersions, ZorbelController::ZorbelVersion());
  // A current version that is not listed selects the first entry. The index is worked out before
  // the list is moved into the dropdown.
  const int selected =
      current == configVersions.end() ? 0 : static_cast<int>(current - configVersions.begin());
  versionDropdown->SetOptions(std::move(configVersions));
  versionDropdown->SetValue(selected, Notify::No);

  changeVersionButton->OnClick.Subscribe(this, [this] {
    ZorbelController::RequestConfigMigration(versionDropdown->SelectedText());
    Scenes::Load(Scenes::Active());
  });
}

}  // namespace game
