/*
 * Turns a source, either a URL or a file name, into a set of text overrides and a segment number.
 * The constructor picks the route and starts any request at once; Take later collects the result
 * from the server's future or reads the file. Both routes end in Parse, whose exceptions become a
 * warning and a fallback document. A usable server answer is also written to the cache, which is
 * read back when a later answer fails.
 */
#include "services/publisher/ConfigSource.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Application.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view SEGMENT_KEY = "segment";
/// Writing a value back as text is recursive, so a hostile document could overflow the stack.
constexpr int MAX_DEPTH = 64;
/// Keys are found by linear search.
constexpr int MAX_KEYS = 1000;

std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  return value.dump();
}

ConfigDocument Parse(const std::string& text) {
  // The parser calls this while it builds, so either limit stops a document early. Top-level keys
  // come at depth 1: the 1000th passes, the 1001st throws, and nested keys are not counted.
  const auto limit = [keys = 0](int depth, Json::parse_event_t event, Json&) mutable {
    if (depth > MAX_DEPTH) throw std::runtime_error("it is nested too deeply");
    if (depth == 1 && event == Json::parse_event_t::key && ++keys > MAX_KEYS) {
      throw std::runtime_error("it has too many keys");
    }
    return true;
  };
  // With exceptions off, a syntax error yields a discarded value, which the object test then
  // rejects.
  const Json json = Json::parse(text, limit, false);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");

  ConfigDocument document;
  for (const auto& entry : json.items()) {
    if (entry.key() == SEGMENT_KEY) {
      // Going through text makes 3 and "3" the same segment.
      document.segment = engine::ParseInt(TextOf(entry.value())).value_or(0);
    } else if (!entry.value().is_null()) {
      document.overrides[entry.key()] = TextOf(entry.value());
    }
  }
  return document;
}

ConfigDocument ReadFile(const fs::path& file) {
  try {
    // A missing file makes file_size throw, so it ends in the warning below.
    if (fs::file_size(file) > ConfigSource::MAX_BYTES) throw std::runtime_error("it is too large");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("it cannot be opened");
    return Parse({std::istreambuf_iterator(stream), {}});
  } catch (const std::exception& problem) {
    engine::LogWarning("The configuration in {} is ignored: {}.", file.string(), problem.what());
    return {};
  }
}

}  // namespace

ConfigSource::ConfigSource(const std::string& source) {
  const engine::ApplicationOptions& options = engine::Application::Current().Options();
  if (source.find("://") != std::string::npos) {
    answer = SendHttp({.url = source, .timeout = TIMEOUT, .maxResponseBytes = MAX_BYTES});
    if (!options.dataFolder.empty()) cache = options.dataFolder / CACHE_NAME;
  } else if (!source.empty()) {
    file = options.configFolder / source;
  }
}

bool ConfigSource::IsReady() const {
  return !answer.valid() || answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ConfigDocument ConfigSource::Take() {
  // Getting the answer empties the future, so a second call would return an empty document.
  if (answer.valid()) return TakeAnswer();
  return file.empty() ? ConfigDocument() : ReadFile(file);
}

ConfigDocument ConfigSource::TakeAnswer() {
  try {
    const HttpResponse response = answer.get();
    if (!response.IsOk()) throw std::runtime_error(response.problem);
    // Parsing comes before caching, so an unusable answer cannot replace the last good one.
    ConfigDocument document = Parse(response.body);
    Cache(response.body);
    return document;
  } catch (const std::exception& problem) {
    engine::LogWarning("The server gave no usable configuration: {}.", problem.what());
    std::error_code ignored;
    return fs::exists(cache, ignored) ? ReadFile(cache) : ConfigDocument();
  }
}

void ConfigSource::Cache(const std::string& text) const {
  if (cache.empty()) return;
  // Writing beside the cache and then renaming keeps the old copy whole if the write fails
  // halfway.
  const fs::path written = fs::path(cache) += ".new";
  std::error_code problem;
  const bool isWritten = !(std::ofstream(written, std::ios::binary) << text << std::flush).fail();
  if (isWritten) fs::rename(written, cache, problem);
  if (!isWritten || problem) engine::LogWarning("{} cannot be written.", cache.string());
}

}  // namespace services
