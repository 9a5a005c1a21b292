#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The library of everything under content/. Each thing is loaded on first use, together with all that it
/// refers to, and kept until the application ends. A wrong file throws a `ContentError`; a name that has
/// no file gives null. docs/content.md describes the syntax.
class Content {
 public:
  /// The template content/templates/<path>.yaml, as its root object or a component on that.
  template <class T = SceneObject>
  static T* LoadTemplate(std::string_view path) {
    SceneObject* root = LoadTemplateRoot(path);
    if constexpr (std::is_same_v<T, SceneObject>) {
      return root;
    } else {
      return root ? root->GetComponent<T>() : nullptr;
    }
  }

  /// The asset of that name in its type's folder.
  template <class T>
  static T* LoadAsset(std::string_view name) {
    return dynamic_cast<T*>(LoadAsset(reflection::SourceOf<T>(), name));
  }
  static Asset* LoadAsset(const AssetSource& source, std::string_view name);

  /// Keeps an asset that was made at run time until the application ends.
  template <class T>
  static T& Adopt(std::unique_ptr<T> asset, std::string name = "") {
    return static_cast<T&>(AdoptAsset(std::move(asset), std::move(name)));
  }

  /// Reads any reflected value. References in it may name templates and assets.
  template <class T>
  static T Read(const DataNode& data) {
    T value{};
    Read(data, TypeOf<T>(), &value);
    return value;
  }
  static void Read(const DataNode& data, const TypeInfo& type, void* value);

  /// Builds a template from data that is in no file.
  static SceneObject& BuildTemplate(const DataNode& data, std::string name);
  /// The template whose children are the objects of content/scenes/<name>.yaml.
  static SceneObject* LoadSceneTemplate(std::string_view name);

  /// The parsed file, such as "theme.yaml". Throws when there is none.
  static const DataNode& Data(std::string_view file);
  static std::optional<std::filesystem::path> FindFile(std::string_view file);
  /// The whole file, such as "shaders/lit.vert". Throws when there is none.
  static std::string ReadText(std::string_view file);
  /// The files under a folder, at any depth, sorted, without the folder and the extension.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");
  /// "#rrggbb", a colour or rarity of the theme, or a colour of the palette, tried in that order.
  static std::optional<Color> FindColor(std::string_view name);

  /// Loads and validates every scene, template and asset, runs every `ContentCheck`, and lists what is wrong.
  static std::vector<std::string> CheckAll();

 private:
  static SceneObject* LoadTemplateRoot(std::string_view path);
  static Asset& AdoptAsset(std::unique_ptr<Asset> asset, std::string name);
};

/// A compact key of an object in content, such as `model:`. `expand` is given the whole object and returns
/// what the key stands for (components, children, a pose, other compact keys), over which the object's
/// own keys are then laid. Declare it at namespace scope in the module's .cpp.
class ObjectKey {
 public:
  /// `companions` are further keys that only `expand` reads. The components that a key stands for come
  /// before the object's own, by `order`, lowest first.
  ObjectKey(std::string_view key, DataNode (*expand)(const DataNode& object),
            std::vector<std::string_view> companions = {}, int order = 0);

  static const std::vector<const ObjectKey*>& All();

  std::string_view key;
  DataNode (*expand)(const DataNode& object);
  std::vector<std::string_view> companions;
  int order;
};

/// A check across files that `steelhold-check` runs, such as two tables that must agree. Declare it at
/// namespace scope. It complains through the validator or throws.
class ContentCheck {
 public:
  ContentCheck(std::string_view name, void (*check)(Validator&));

  static const std::vector<const ContentCheck*>& All();

  std::string_view name;
  void (*check)(Validator&);
};

}  // namespace engine
