#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Builds one template, or fills one asset or value, from data. Private to the content library. Everything
/// that is wrong throws a `ContentError`.
class ContentLoader {
 public:
  /// Makes the objects and their bare components. `Finish` fills them in; between the two the library
  /// lists the template, so that templates may refer to each other.
  SceneObject& BuildTree(const DataNode& written, std::string name);
  void Finish();

  /// The class that `data` names under `type`, or else `fallback`.
  static std::unique_ptr<Asset> MakeAsset(const DataNode& data, const ClassInfo* fallback);
  void FillAsset(Asset& asset, const DataNode& data);

  void Read(const DataNode& data, const TypeInfo& type, void* value);

 private:
  struct BuiltComponent {
    Component* component;
    std::string key;
    DataNode data;
  };

  SceneObject& Build(const DataNode& normalised, std::string name, SceneObject* parent, int depth);
  void AddComponents(SceneObject& object, const DataNode& data);
  static void Check(const Reflected& thing, const DataNode& data, std::string_view name);

  void ReadList(const DataNode& data, const TypeInfo& type, void* list);
  void ReadMap(const DataNode& data, const TypeInfo& type, void* map);
  void ReadFields(const DataNode& data, const TypeInfo& type, void* record);
  void ReadReference(const DataNode& data, const TypeInfo& type, void* reference);
  Asset& ReadAsset(const DataNode& data, const TypeInfo& type);
  SceneObject& FindObject(const DataNode& data, std::string_view path) const;
  SceneObject& RootOfFile(const std::string& file) const;
  bool IsCalled(const Component& component, std::string_view label) const;

  std::vector<BuiltComponent> components;
  /// The files whose root each object is.
  std::unordered_map<const SceneObject*, std::vector<std::string>> filesOf;
  /// The object whose component is being read; null outside a template.
  SceneObject* holder = nullptr;
};

}  // namespace engine
