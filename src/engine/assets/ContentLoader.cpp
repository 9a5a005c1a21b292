/*
 * Builds object trees and assets out of parsed content. A tree takes two stages: BuildTree makes
 * the objects and attaches their components, setting the components' data aside in `components`,
 * and Finish reads that data once every object exists that a path could name. Read goes through a
 * value by its TypeInfo and calls itself for the parts of lists, maps and records. References lead
 * to other objects of the tree, found from `holder` and `filesOf`, or back to Content, which may
 * start another loader.
 */
#include "engine/assets/ContentLoader.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/ObjectData.h"
#include "engine/assets/PlainValues.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Kind = TypeInfo::Kind;

// The root is at depth 0, so objects 64 levels below it still build and the next level fails. A
// template that contains itself would otherwise never end.
constexpr int MAX_DEPTH = 64;

bool IsNone(const DataNode& data) { return data.IsScalar() && data.Text() == "none"; }

// Puts all problems into one message, because Fail throws and nothing after it would be heard.
void Report(const Validator& validator, const DataNode& data, std::string_view subject) {
  if (!validator.problems.empty())
    data.Fail(fmt::format("{}: {}", subject, fmt::join(validator.problems, "; ")));
}

// Searches the whole subtree, each child before its own children. The object it starts from is not
// considered.
void CollectNamed(const SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
  for (SceneObject* child : object.Children()) {
    if (child->Name() == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

/// One step of a path: null when nothing has that name.
SceneObject* Step(SceneObject& from, std::string_view name, const DataNode& data) {
  if (name.empty() || name == ".") return &from;
  if (name == "..") return from.Parent();
  // What Find gives wins outright. Only without it is the whole subtree searched, and there two
  // objects of the same name are an error rather than a silent choice.
  if (SceneObject* child = from.Find(name)) return child;
  std::vector<SceneObject*> found;
  CollectNamed(from, name, found);
  if (found.size() > 1)
    data.Fail(fmt::format("'{}' could be {} or {}", name, found[0]->Path(), found[1]->Path()));
  return found.empty() ? nullptr : found[0];
}

}  // namespace

SceneObject& ContentLoader::BuildTree(const DataNode& written, std::string name) {
  SceneObject& root = Build(object_data::Normalise(written), std::move(name), nullptr, 0);
  // Marks the root as the start of its own file, which is where RootOfFile stops for paths written
  // in that file.
  filesOf[&root].push_back(written.File());
  return root;
}

SceneObject& ContentLoader::Build(const DataNode& normalised, std::string name, SceneObject* parent,
                                  int depth) {
  if (depth > MAX_DEPTH) normalised.Fail("this template contains itself");
  SceneObject& object = World::Current().NewObject(std::move(name), parent, true);
  // Resolve is handed this object's list of files. The [] also makes an entry for every object,
  // without which the at() in RootOfFile would throw.
  const DataNode data = object_data::Resolve(normalised, filesOf[&object]);
  if (data["active"]) object.SetActive(data["active"].Bool());
  if (data["layer"]) object.SetLayer(ReadLayer(data["layer"]));
  if (data["at"]) object.SetLocalPosition(Content::Read<Vec3>(data["at"]));
  if (data["turn"]) object.SetLocalEuler(Content::Read<Vec3>(data["turn"]));
  if (data["scale"]) object.SetLocalScale(Content::Read<Vec3>(data["scale"]));
  // Components are added before the children are built, so `components` lists a parent's before
  // those of its children, and Finish goes in that order.
  AddComponents(object, data["components"]);
  for (const auto& [childName, child] : object_data::Children(data))
    Build(child, childName, &object, depth + 1);
  return object;
}

void ContentLoader::AddComponents(SceneObject& object, const DataNode& data) {
  for (const auto& [key, fields] : data.Entries()) {
    if (object_data::IsRemoved(fields)) continue;
    // What follows the dot only tells components of one class apart: `Light.left` is a `Light`.
    // Without a dot, npos keeps the whole key.
    const std::string name = key.substr(0, key.find('.'));
    const ClassInfo* type = ClassInfo::Find(name);
    // Assets are registered among the same classes, but cannot be attached to an object.
    if (!type || type->assetSource) fields.Fail(fmt::format("there is no component '{}'", name));
    Component& component = World::Attach(object, *type);
    if (fields.Has("enabled")) component.SetEnabled(fields["enabled"].Bool());
    // `enabled` has been dealt with, and is taken out because ReadFields refuses a key that is no
    // field of the class.
    components.push_back({&component, key, fields.Without("enabled")});
  }
}

void ContentLoader::Finish() {
  for (const BuiltComponent& built : components) {
    // Relative paths in this component's fields start from its object.
    holder = &built.component->Object();
    // ReadFields takes a void*, which forgets the type, so components and assets are both passed
    // as Reflected*.
    ReadFields(built.data, built.component->Class().Type(), static_cast<Reflected*>(built.component));
  }
  // A loop of its own, so that WhenLoaded can rely on the fields of every component in the tree,
  // not only on those read before it.
  for (const BuiltComponent& built : components) {
    try {
      static_cast<Reflected*>(built.component)->WhenLoaded();
    } catch (const std::logic_error& error) {
      // A logic_error knows nothing of the content, so it is raised again at the component's data,
      // with its key and path.
      built.data.Fail(fmt::format("{} on {}: {}", built.key, built.component->Object().Path(), error.what()));
    }
  }
  // Comes last, since Validate may judge what WhenLoaded worked out, as AnimatorController does
  // with its indices.
  for (const BuiltComponent& built : components) {
    Check(*built.component, built.data, built.key + " on " + built.component->Object().Path());
  }
}

void ContentLoader::Check(const Reflected& thing, const DataNode& data, std::string_view name) {
  Validator validator;
  try {
    thing.Validate(validator);
  } catch (const std::logic_error& error) {
    // The exception joins the problems found before it was thrown, so that these are reported too.
    validator.problems.emplace_back(error.what());
  }
  Report(validator, data, name);
}

std::unique_ptr<Asset> ContentLoader::MakeAsset(const DataNode& data, const ClassInfo* fallback) {
  // A written `type` wins over the fallback, even where it is wrong, so that a misspelt one is
  // reported and not passed over.
  const ClassInfo* type = data.Has("type") ? ClassInfo::Find(data["type"].Text()) : fallback;
  if (!type || !type->assetSource) {
    if (!data.Has("type")) data.Fail("'type' is missing");
    data["type"].Fail(fmt::format("there is no kind of asset '{}'", data["type"].Text()));
  }
  return std::unique_ptr<Asset>(static_cast<Asset*>(type->make().release()));
}

// Does for one asset what Finish does for a tree, in the same order: fields, WhenLoaded, Validate.
// `type` is taken out because it chose the class and is no field of it.
void ContentLoader::FillAsset(Asset& asset, const DataNode& data) {
  ReadFields(data.Without("type"), asset.Class().Type(), static_cast<Reflected*>(&asset));
  asset.WhenLoaded();
  Check(asset, data, asset.Class().name);
}

void ContentLoader::Read(const DataNode& data, const TypeInfo& type, void* value) {
  // A key with nothing after it leaves the value as it was, usually its default. To clear an
  // optional or a reference, `none` has to be written.
  if (data.IsNull()) return;
  switch (type.kind) {
    case Kind::List:
      return ReadList(data, type, value);
    case Kind::Map:
      return ReadMap(data, type, value);
    case Kind::Optional:
      // An optional is treated as a list of at most one: size 0 empties it, and size 1 gives it an
      // element to read into.
      type.resize(value, IsNone(data) ? 0 : 1);
      if (!IsNone(data)) Read(data, type.elementType(), type.elementAt(value, 0));
      return;
    case Kind::Record:
      return ReadFields(data, type, value);
    case Kind::Reference:
      return ReadReference(data, type, value);
    default:
      return ReadPlainValue(data, type, value);
  }
}

void ContentLoader::ReadList(const DataNode& data, const TypeInfo& type, void* list) {
  // A list of one may be written without its brackets.
  const std::vector<DataNode> items = data.IsList() ? data.Items() : std::vector{data};
  // Emptying the list first makes every element start from its defaults. Resizing alone would keep
  // old elements, whose fields would show through wherever the data leaves them out.
  type.resize(list, 0);
  type.resize(list, items.size());
  for (std::size_t i = 0; i < items.size(); i++) Read(items[i], type.elementType(), type.elementAt(list, i));
}

void ContentLoader::ReadMap(const DataNode& data, const TypeInfo& type, void* map) {
  type.resize(map, 0);
  for (const auto& [key, value] : data.Entries()) {
    if (object_data::IsRemoved(value)) continue;
    // Counts what is in the map so far, not the entries gone through, since removed ones are
    // skipped.
    const std::size_t index = type.size(map);
    type.resize(map, index + 1);
    // The key is read like any value, so it need not be a string.
    Read(value.MakeText(key), type.keyType(), type.keyAt(map, index));
    Read(value, type.elementType(), type.elementAt(map, index));
  }
}

void ContentLoader::ReadFields(const DataNode& data, const TypeInfo& type, void* record) {
  // Lets a type accept a short form: `not Grounded` for an AnimatorCondition becomes the fields
  // parameter Grounded, test Equal and value 0.
  const DataNode fields = type.expandData ? type.expandData(data) : data;
  for (const auto& [key, value] : fields.Entries()) {
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      std::vector<std::string_view> names;
      for (const FieldInfo& known : type.fields) names.push_back(known.name);
      // The known names are listed with those most like the written key first, as it is probably a
      // misspelling.
      value.Fail(fmt::format("{} has no field '{}'; it has: {}", type.Name(), key,
                             fmt::join(NearestFirst(key, std::move(names)), ", ")));
    }
    Read(value, field->type(), field->In(record));
  }
  // Checks the record as a whole, after all its fields have been read.
  if (type.validate) {
    Validator validator;
    type.validate(record, validator);
    Report(validator, data, type.Name());
  }
}

void ContentLoader::ReadReference(const DataNode& data, const TypeInfo& type, void* reference) {
  if (IsNone(data)) {
    type.pointAt(reference, nullptr);
  } else if (type.assetSource) {
    Asset& asset = ReadAsset(data, type);
    // pointAt refuses an asset of another class, which can happen where several classes share a
    // folder.
    if (!type.pointAt(reference, &asset)) data.Fail(fmt::format("'{}' is no {}", asset.Path(), type.Name()));
  } else {
    const auto parts = Split(data.Text(), '#');
    SceneObject& object = FindObject(data, parts[0]);
    // Without a `#`, the object itself is tried first, then its components in order until one fits
    // the reference's type. With `Door#left`, only a component called `left` will do.
    if (parts.size() == 1 && type.pointAt(reference, &object)) return;
    for (const auto& component : object.Components()) {
      if ((parts.size() == 1 || IsCalled(*component, parts[1])) && type.pointAt(reference, component.get()))
        return;
    }
    data.Fail(fmt::format("'{}' ({}) has no {}", data.Text(), object.Path(), type.Name()));
  }
}

Asset& ContentLoader::ReadAsset(const DataNode& data, const TypeInfo& type) {
  if (data.IsScalar()) {
    Asset* asset = Content::LoadAsset(*type.assetSource, data.Text());
    if (!asset) data.Fail(fmt::format("there is no '{}' in {}/", data.Text(), type.assetSource->folder));
    return *asset;
  }
  // Data written in place makes an asset of its own, without a name and shared with no other
  // reference. Its class is that of the reference unless a `type` is given.
  Asset& asset = Content::Adopt(MakeAsset(data, ClassInfo::Find(type.Name())));
  // A new loader has no holder, so inside such an asset a path to an object must be a `$`
  // template.
  ContentLoader().FillAsset(asset, data);
  return asset;
}

SceneObject& ContentLoader::FindObject(const DataNode& data, std::string_view path) const {
  if (path.starts_with('$')) {
    SceneObject* root = Content::LoadTemplate(path.substr(1));
    if (!root) data.Fail(fmt::format("there is no template '{}'", path.substr(1)));
    return *root;
  }
  if (!holder) data.Fail(fmt::format("only a template can be named here, as '${}'", path));

  const auto names = Split(path, '/');
  // The first name is looked for from the holder and, failing that, from the root of the file it
  // was written in; a leading `/` goes straight to that root. The other names follow from whatever
  // the first one found, so `Arm/Hand` does not go back to the root when the nearer `Arm` has no
  // `Hand`.
  SceneObject* object = path.starts_with('/') ? nullptr : Step(*holder, names[0], data);
  if (!object) object = Step(RootOfFile(data.File()), names[0], data);
  for (std::size_t i = 1; object && i < names.size(); i++) object = Step(*object, names[i], data);
  if (!object || (names[0] == ".." && !holder->Parent())) {
    data.Fail(fmt::format("'{}' leads nowhere from {}", path, holder->Path()));
  }
  return *object;
}

// Climbs to the nearest object that the file contributed to. When one template sits inside
// another, a path from the inner file thus starts at the inner template's root and not at that of
// the whole tree.
SceneObject& ContentLoader::RootOfFile(const std::string& file) const {
  for (SceneObject* object = holder; object; object = object->Parent()) {
    const auto& files = filesOf.at(object);
    if (std::find(files.begin(), files.end(), file) != files.end()) return *object;
  }
  return holder->Root();
}

bool ContentLoader::IsCalled(const Component& component, std::string_view label) const {
  for (const BuiltComponent& built : components) {
    // A component with the key `Light.left` answers to `Light.left` and to `left`, and one with
    // the key `Light` to `Light`.
    if (built.component == &component) return built.key == label || Split(built.key, '.').back() == label;
  }
  // Components of a `$` template were built by another loader, so their keys are not known here
  // and the class name has to do.
  return component.Class().name == label;
}

}  // namespace engine
