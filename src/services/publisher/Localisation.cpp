/*
 * Looks up the game's texts by key in two tables, the current language's and the English one
 * behind it. Both are read from the content files by ReadTable and kept in one global, which
 * ChangeLanguage updates and Text searches. A content check goes through the listed languages with
 * the same reading code.
 */
#include "services/publisher/Localisation.h"

#include <map>

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/host/Platform.h"

namespace services {
namespace {

using engine::Content;
using engine::DataNode;
using Table = std::map<std::string, DataNode, std::less<>>;

constexpr std::string_view ENGLISH_CODE = "en";

const std::vector<DataNode>& LanguageCodes() { return Content::Data("languages.yaml").Items(); }

template <class Visit>
void ForEachText(std::string_view code, Visit visit) {
  const std::string folder = fmt::format("texts/{}", code);
  for (const std::string& name : Content::List(folder)) {
    for (const auto& [key, text] : Content::Data(fmt::format("{}/{}.yaml", folder, name)).Entries())
      visit(key, text);
  }
}

// The first text for a key wins, since emplace leaves an existing entry alone. CheckLanguage
// relies on this to find duplicates.
Table ReadTable(std::string_view code) {
  Table table;
  ForEachText(code, [&](const std::string& key, const DataNode& text) { table.emplace(key, text); });
  return table;
}

struct Tables {
  Table english = ReadTable(ENGLISH_CODE);
  Table translated;
  int language = Localisation::ENGLISH;
};

engine::Global<Tables> tables;

void CheckLanguage(std::string_view code, engine::Validator& validator) {
  const Table table = ReadTable(code);
  ForEachText(code, [&](const std::string& key, const DataNode& text) {
    const std::string where = fmt::format("{}: \"{}\"", text.Where(), key);
    validator.Require(text.IsScalar(), where + " is not a text");
    // The table holds the first place of a key, so a second one differs in Where and is reported.
    validator.Require(table.at(key).Where() == text.Where(), where + " is also at " + table.at(key).Where());
    validator.Require(Localisation::Has(key), where + " has no English text");
  });
}

const engine::ContentCheck CHECK_TEXTS("texts", [](engine::Validator& validator) {
  for (const DataNode& code : LanguageCodes()) CheckLanguage(code.Text(), validator);
});

}  // namespace

std::string Localisation::Text(std::string_view key, const std::vector<engine::PatternValue>& values) {
  // Translated comes first, so English only fills the gaps.
  for (const Table* table : {&tables->translated, &tables->english}) {
    if (const auto found = table->find(key); found != table->end())
      return engine::FillPattern(found->second.Text(), values);
  }
  engine::LogError("There is no text for the key \"{}\".", key);
  return std::string(key);
}

bool Localisation::Has(std::string_view key) { return tables->english.contains(key); }

int Localisation::CurrentLanguage() { return tables->language; }

void Localisation::ChangeLanguage(int language) {
  // An index outside the list falls back to English, which also keeps the lookup below in range.
  if (language < 0 || language >= std::ssize(LanguageCodes())) language = ENGLISH;
  tables->language = language;
  // English needs no second copy: with an empty table each lookup falls through to the English
  // one.
  tables->translated = language == ENGLISH ? Table() : ReadTable(LanguageCodes()[language].Text());
}

int Localisation::SystemLanguage() {
  const std::vector<DataNode>& codes = LanguageCodes();
  // The position in the list is the language's number, so reordering languages.yaml renumbers
  // them.
  const auto found = std::ranges::find(codes, engine::Platform::SystemLanguage(), &DataNode::Text);
  return found == codes.end() ? ENGLISH : static_cast<int>(found - codes.begin());
}

}  // namespace services
