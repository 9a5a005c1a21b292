/*
 * Finds, parses and keeps the settings. The first call of Current loads them and later calls
 * return the same object, so an edit made while the game runs has no effect. Keys are matched
 * against a table of member pointers, and an error anywhere in the file gives back the defaults,
 * not the part read so far.
 */
#include "services/ServiceSettings.h"

#include <algorithm>

#include "engine/core/DataNode.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

namespace services {
namespace {

// A new setting needs a row here as well as its member: a key without a row makes the whole file
// be ignored.
constexpr std::pair<std::string_view, std::string ServiceSettings::*> FIELDS[] = {
    {"applicationKey", &ServiceSettings::applicationKey},
    {"applicationSecret", &ServiceSettings::applicationSecret},
    {"storePageUrl", &ServiceSettings::storePageUrl},
    {"supportUrl", &ServiceSettings::supportUrl},
    {"socialPageUrl", &ServiceSettings::socialPageUrl},
    {"configSource", &ServiceSettings::configSource},
    {"developerTools", &ServiceSettings::developerTools}};

engine::Global<std::optional<ServiceSettings>> current;

ServiceSettings Read(const std::filesystem::path& file) {
  ServiceSettings settings;
  const engine::DataNode document = engine::DataNode::ReadFile(file);
  for (const auto& [key, value] : document.Entries()) {
    const auto* field = std::ranges::find(FIELDS, key, [](const auto& entry) { return entry.first; });
    if (field == std::end(FIELDS)) value.Fail("unknown key");
    if (value) settings.*field->second = value.Text();
  }
  return settings;
}

ServiceSettings Load() {
  const std::filesystem::path& folder = engine::Application::Current().Options().configFolder;
  const std::filesystem::path file = folder / ServiceSettings::FILE_NAME;
  // An empty folder must be ruled out, or the bare file name would be looked up in the working
  // directory. With the error code, a path that cannot be examined counts as no file instead of
  // throwing.
  if (std::error_code ignored; folder.empty() || !std::filesystem::exists(file, ignored)) return {};
  try {
    return Read(file);
  } catch (const std::exception& error) {
    // What follows "file:line" may quote a value.
    const std::string_view message = error.what();
    // "services.yaml:3: unknown key" is logged as "services.yaml:3".
    engine::LogWarning("{}: ignored, since it is not a map from known settings to texts.",
                       message.substr(0, message.find(": ")));
    return {};
  }
}

}  // namespace

const ServiceSettings& ServiceSettings::Current() {
  if (!*current) *current = Load();
  return **current;
}

}  // namespace services
