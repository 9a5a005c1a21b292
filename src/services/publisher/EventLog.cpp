/*
 * Writes each analytics call as a line of JSON to a file in the given folder, and erases those
 * files on request. Record converts the arguments and hands the finished line to Append, which
 * moves a full file aside before writing.
 */
#include "services/publisher/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json ToJson(int number) { return number; }
Json ToJson(std::string_view text) { return text; }
// Absent data becomes null, which keeps it distinct from an empty object.
Json ToJson(const CustomData& data) {
  if (!data) return nullptr;
  Json object = Json::object();
  for (const auto& [key, value] : *data) object[key] = value;
  return object;
}

}  // namespace

void EventLog::Record(std::string_view call, std::initializer_list<AnalyticsValue> arguments) {
  if (folder.empty()) return;
  Json line{{"call", call}, {"args", Json::array()}};
  for (const AnalyticsValue& argument : arguments) {
    line["args"].push_back(std::visit([](const auto& value) { return ToJson(value); }, argument));
  }
  // Invalid UTF-8 is replaced here, where the default handler would throw.
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void EventLog::Append(const std::string& line) {
  const fs::path file = folder / FILE_NAME;
  std::error_code problem;
  const std::uintmax_t size = fs::file_size(file, problem);
  // On the first write there is no file, so problem is set and the rename is skipped.
  if (!problem && size + line.size() > capBytes) fs::rename(file, folder / PREVIOUS_FILE_NAME, problem);

  // The flag is only set once a write has failed, because && stops early on success.
  if (!(std::ofstream(file, std::ios::app) << line << std::flush) && !std::exchange(hasWarned, true)) {
    engine::LogWarning("{} cannot be written.", file.string());
  }
}

void EventLog::Forget() {
  if (folder.empty()) return;
  for (const std::string_view name : {FILE_NAME, PREVIOUS_FILE_NAME}) {
    std::error_code problem;
    fs::remove(folder / name, problem);
    if (problem) engine::LogWarning("{} cannot be erased: {}.", (folder / name).string(), problem.message());
  }
}

}  // namespace services
