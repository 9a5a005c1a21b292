/*
 * Finds files in the content folders, parses them, and keeps the trees and assets made from them
 * in one library, so that asking again gives the same object. ContentLoader does the building and
 * comes back here for whatever a file refers to. A file's tree or asset is therefore entered in
 * the library before its references are read, and taken out again if that throws. CheckAll sends
 * the content down these same paths and gathers the errors instead of stopping at the first.
 */
#include "engine/assets/Content.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/Preloading.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Library {
  // Data() hands out references into this map, which stay valid as it grows because a std::map
  // does not move its nodes.
  std::map<std::string, DataNode, std::less<>> data;
  // These point at trees without owning them, and one may still be loading.
  std::map<std::string, SceneObject*, std::less<>> trees;
  std::map<std::string, Asset*, std::less<>> assetsByFile;
  // This owns the assets. The vector may move its pointers as it grows, but the assets stay where
  // they are.
  std::vector<std::unique_ptr<Asset>> assets;
};
Global<Library> library;

// These two are filled before `main`, and constant from then on.
std::vector<const ObjectKey*>& ObjectKeys() {
  // A local static exists from the first call on, so keys declared in other source files can
  // register whatever the order in which those are initialised.
  static std::vector<const ObjectKey*> keys;
  return keys;
}
std::vector<const ContentCheck*>& ContentChecks() {
  static std::vector<const ContentCheck*> checks;
  return checks;
}

const std::vector<fs::path>& Folders() { return Application::Current().Options().contentFolders; }

fs::path RequireFile(std::string_view file) {
  const auto path = Content::FindFile(file);
  if (!path) throw ContentError(fmt::format("content/{}:1: the file is missing", file));
  return *path;
}

SceneObject* LoadTree(std::string_view folder, std::string_view path) {
  const std::string file = fmt::format("{}/{}.yaml", folder, path);
  // While a tree is being finished, a reference back to it ends here and gets the unfinished root.
  if (const auto known = library->trees.find(file); known != library->trees.end()) return known->second;
  if (!Content::FindFile(file)) return nullptr;

  const DataNode& data = Content::Data(file);
  if (data.Has("abstract")) data["abstract"].Fail("an abstract template can only be extended");
  ContentLoader loader;
  // The root is named after the last part of the path: in `enemies/tank` the slash is at 7, so the
  // name starts at 8 and is `tank`. Without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  SceneObject& root = loader.BuildTree(data, std::string(path.substr(path.rfind('/') + 1)));
  // This must come before Finish, which follows references. Two templates that name each other
  // would otherwise build one another without end.
  library->trees[file] = &root;
  try {
    loader.Finish();
  } catch (...) {
    // Without this, the next request would be given the half-read tree instead of the error.
    library->trees.erase(file);
    throw;
  }
  return &root;
}

// Looks at the parsed data first, since LoadTree treats an abstract template as an error.
void LoadUnlessAbstract(const std::string& path) {
  if (!Content::Data("templates/" + path + ".yaml").Has("abstract")) LoadTree("templates", path);
}

/// The class of an asset file that names none: the one called like the file, or the only one of its folder.
const ClassInfo* UsualClass(std::string_view folder, std::string_view name) {
  // Classes with a `load` of their own are left out, as their assets are not made from a YAML file
  // here.
  const auto isOfFolder = [folder](const ClassInfo* type) {
    return type && type->assetSource && type->assetSource->folder == folder && !type->assetSource->load;
  };
  if (isOfFolder(ClassInfo::Find(name))) return ClassInfo::Find(name);
  std::vector<const ClassInfo*> types = ClassInfo::All();
  std::erase_if(types, std::not_fn(isOfFolder));
  // With several candidates there is no usual class, and MakeAsset then insists on a `type`.
  return types.size() == 1 ? types[0] : nullptr;
}

/// Gathers complaints, each once: a wrong file is met again through all that refer to it.
struct Complaints {
  void Try(std::string_view subject, const std::function<void()>& load) {
    try {
      load();
    } catch (const ContentError& error) {
      // A ContentError already says where it happened. Other exceptions do not, so they get the
      // subject in front.
      Add(error.what());
    } catch (const std::exception& error) {
      Add(fmt::format("{}: {}", subject, error.what()));
    }
  }
  void Add(std::string complaint) {
    if (std::find(all.begin(), all.end(), complaint) == all.end()) all.push_back(std::move(complaint));
  }

  std::vector<std::string> all;
};

void CheckAssets(Complaints& complaints) {
  std::set<std::string_view> plainFolders;
  for (const ClassInfo* type : ClassInfo::All()) {
    if (!type->assetSource) continue;
    const AssetSource& source = *type->assetSource;
    // Classes that share a folder and have no `load` would list the same files, so the folder is
    // gone through once. A class with its own `load` is tried regardless.
    if (!source.load && !plainFolders.insert(source.folder).second) continue;
    for (const std::string_view extension : {".yaml", ".svg"}) {
      for (const std::string& name : Content::List(source.folder, extension)) {
        complaints.Try(fmt::format("{}/{}", source.folder, name), [&] { Content::LoadAsset(source, name); });
      }
    }
  }
}

}  // namespace

SceneObject* Content::LoadTemplateRoot(std::string_view path) { return LoadTree("templates", path); }
SceneObject* Content::LoadSceneTemplate(std::string_view name) { return LoadTree("scenes", name); }

// The result is not entered in the library, so each call builds a new tree.
SceneObject& Content::BuildTemplate(const DataNode& data, std::string name) {
  ContentLoader loader;
  SceneObject& root = loader.BuildTree(data, std::move(name));
  loader.Finish();
  return root;
}

Asset* Content::LoadAsset(const AssetSource& source, std::string_view name) {
  // A source with its own `load` is given the bare name and decides on the file itself, so its key
  // has no extension.
  const std::string file = fmt::format("{}/{}{}", source.folder, name, source.load ? "" : ".yaml");
  if (const auto known = library->assetsByFile.find(file); known != library->assetsByFile.end())
    return known->second;

  if (source.load) {
    std::unique_ptr<Asset> asset = source.load(name);
    // A null result is not remembered, so the source is asked again next time.
    return asset ? library->assetsByFile[file] = &AdoptAsset(std::move(asset), std::string(name)) : nullptr;
  }
  if (!FindFile(file)) return nullptr;
  const DataNode& data = Data(file);
  Asset& asset =
      AdoptAsset(ContentLoader::MakeAsset(data, UsualClass(source.folder, name)), std::string(name));
  // As with trees, the entry comes before the fields are read, so that an asset that leads back to
  // itself finds this object.
  library->assetsByFile[file] = &asset;
  try {
    ContentLoader().FillAsset(asset, data);
  } catch (...) {
    // Only the entry goes, so the next request reads the file anew. The object itself stays in
    // `assets`.
    library->assetsByFile.erase(file);
    throw;
  }
  return &asset;
}

void PreloadTemplates(std::string_view folder) {
  for (const std::string& name : Content::List(fmt::format("templates/{}", folder))) {
    // List leaves out the folder, so it is put back: in folder `ui`, templates/ui/menu.yaml is
    // listed as `menu` and loaded as `ui/menu`.
    Guarded({}, [&] { LoadUnlessAbstract(fmt::format("{}/{}", folder, name)); });
  }
}

const std::vector<std::unique_ptr<Asset>>& AllLoadedAssets() { return library->assets; }

Asset& Content::AdoptAsset(std::unique_ptr<Asset> asset, std::string name) {
  asset->path = std::move(name);
  return *library->assets.emplace_back(std::move(asset));
}

void Content::Read(const DataNode& data, const TypeInfo& type, void* value) {
  ContentLoader().Read(data, type, value);
}

const DataNode& Content::Data(std::string_view file) {
  if (const auto known = library->data.find(file); known != library->data.end()) return known->second;
  // A missing file throws before anything is stored, so it is looked for again on the next call.
  return library->data.emplace(file, DataNode::ReadFile(RequireFile(file))).first->second;
}

std::optional<fs::path> Content::FindFile(std::string_view file) {
  // Names also come from the store and the configuration, and must not lead out of the content.
  if (file.starts_with('/') || file.find("..") != std::string_view::npos) return std::nullopt;
  // The folders are tried in order, so a file in an earlier one hides its namesake in a later one.
  for (const fs::path& folder : Folders()) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    if (fs::is_regular_file(folder / file, ignored)) return folder / file;
  }
  return std::nullopt;
}

std::string Content::ReadText(std::string_view file) {
  std::ostringstream text;
  text << std::ifstream(RequireFile(file)).rdbuf();
  return text.str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  // The set sorts the names and merges a file that several content folders have.
  std::set<std::string> names;
  for (const fs::path& root : Folders()) {
    std::error_code absent;
    // A content folder without this subfolder gives an empty range rather than an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      if (entry.path().extension() != extension) continue;
      // generic_string writes forward slashes on every platform, as the names in content do.
      names.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
    }
  }
  return {names.begin(), names.end()};
}

std::optional<Color> Content::FindColor(std::string_view name) {
  if (name.starts_with('#')) return Color::FromHex(name);
  const DataNode& theme = Data("theme.yaml");
  // All three tables are fetched before the first is tried, so palette.yaml is read even for a
  // colour of the theme.
  for (const DataNode* table : {&theme["colors"], &theme["rarity"], &Data("palette.yaml")["colours"]}) {
    if (table->Has(name)) return Color::FromHex((*table)[name].Text());
  }
  return std::nullopt;
}

// The theme is read a table at a time, wherever a colour, a font or a border is wanted, so a misspelt table
// would only look like a missing entry.
const ContentCheck THEME("theme", [](Validator&) {
  Content::Data("theme.yaml")
      .AllowOnly({"canvas", "colors", "rarity", "font", "text", "spacing", "nine_slice", "tintable", "soft"});
});

std::vector<std::string> Content::CheckAll() {
  Complaints complaints;
  // Some errors are logged and not thrown. The listener adds those to the complaints for as long
  // as this function runs.
  const LogListener loggedErrors([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) complaints.Add(std::string(message));
  });

  CheckAssets(complaints);
  for (const std::string& path : List("templates")) {
    complaints.Try("templates/" + path, [&] { LoadUnlessAbstract(path); });
  }
  for (const std::string& name : List("scenes"))
    complaints.Try("scenes/" + name, [&] { LoadSceneTemplate(name); });
  for (const ContentCheck* check : ContentCheck::All()) {
    Validator validator;
    complaints.Try(check->name, [&] { check->check(validator); });
    // The validator lives outside Try, so problems noted before a check threw are still listed.
    for (const std::string& problem : validator.problems)
      complaints.Add(fmt::format("{}: {}", check->name, problem));
  }
  return complaints.all;
}

ObjectKey::ObjectKey(std::string_view key, DataNode (*expand)(const DataNode&),
                     std::vector<std::string_view> companions, int order)
    : key(key), expand(expand), companions(std::move(companions)), order(order) {
  // Keys of equal order are sorted by name, so the list does not depend on which source file was
  // initialised first.
  const auto isEarlier = [](const ObjectKey* a, const ObjectKey* b) {
    return std::tie(a->order, a->key) < std::tie(b->order, b->key);
  };
  ObjectKeys().insert(std::upper_bound(ObjectKeys().begin(), ObjectKeys().end(), this, isEarlier), this);
}

const std::vector<const ObjectKey*>& ObjectKey::All() { return ObjectKeys(); }

ContentCheck::ContentCheck(std::string_view name, void (*check)(Validator&)) : name(name), check(check) {
  // The list keeps the address, so a check must live as long as the program, as one at namespace
  // scope does.
  ContentChecks().push_back(this);
}

const std::vector<const ContentCheck*>& ContentCheck::All() { return ContentChecks(); }

}  // namespace engine
