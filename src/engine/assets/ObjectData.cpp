/*
 * Turns written object data into plain data by merging it in layers. `Normalise` goes through a
 * whole file once, rewrites override paths as nested children and marks each object that the file
 * defines. `Resolve` then takes one object: it merges it over the templates that it extends, and
 * lays the result over what its compact keys stand for. `Children` lists the children of that
 * result, and needs the marks to refuse a change to an object that nothing defines. Normalised
 * templates are kept in a cache that all calls share.
 */
#include "engine/assets/ObjectData.h"

#include <map>

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine::object_data {
namespace {

/// No file can hold this key, since `#` starts a comment.
constexpr std::string_view DEFINED = "#defined";
/// Written on a child that is meant to stand beside an inherited one of a name so like its own.
constexpr std::string_view NEW = "new";
// The keys that may be left once an object is resolved. `extends`, `override` and the compact keys
// are used up by then, so one that is missing here is reported as unknown.
constexpr std::string_view PLAIN_KEYS[] = {DEFINED, NEW,     "abstract", "active",     "layer",   "at",
                                           "turn",  "scale", "repeat",   "components", "children"};
constexpr int MAX_DEPTH = 32;

Global<std::map<std::string, DataNode>> normalisedFiles;

// Works from the leaves up. The children of an object are definitions even inside an override,
// whereas the target of an override gets no mark, because some other layer has to define it.
DataNode NormaliseObject(const DataNode& written, bool isDefinition) {
  // A removal is a bare word without entries, and has to stay one for `Children` to recognise it.
  if (IsRemoved(written)) return written;
  DataNode object = written.MakeMap(written.Entries()).Without("override");
  if (isDefinition) object = object.With(DEFINED, written.MakeText("true"));

  std::vector<DataNode::Entry> children;
  for (const auto& [name, child] : written["children"].Entries()) {
    if (name.find('/') != std::string::npos)
      child.Fail("a child's name holds no '/'; use `override` for a path");
    children.emplace_back(name, NormaliseObject(child, true));
  }
  if (!children.empty()) object = object.With("children", written["children"].MakeMap(std::move(children)));

  for (const auto& [path, change] : written["override"].Entries()) {
    DataNode nested = NormaliseObject(change, false);
    const auto names = Split(path, '/');
    // Wraps the change from the last name outwards: `Hull/Door` with `{active: false}` becomes
    // `{children: {Hull: {children: {Door: {active: false}}}}}`. The objects on the way get no
    // mark either.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      nested = change.MakeMap({{"children", change.MakeMap({{std::string(*name), nested}})}});
    }
    object = object.MakeMap(object.MergedWith(nested).Entries());
  }
  return object;
}

// The reference points into the cache and stays valid while further templates are added, since a
// map does not move its elements. `Inherit` depends on this when it recurses with a base in hand.
const DataNode& BaseOf(const DataNode& extends) {
  const std::string file = "templates/" + extends.Text() + ".yaml";
  if (const auto known = normalisedFiles->find(file); known != normalisedFiles->end()) return known->second;
  if (!Content::FindFile(file)) extends.Fail(fmt::format("there is no template '{}'", extends.Text()));
  // The right side is evaluated first, so a template that fails to load leaves no empty entry
  // behind. `abstract` is dropped because it describes the template itself and not the objects
  // that extend it.
  return (*normalisedFiles)[file] = Normalise(Content::Data(file)).Without("abstract");
}

/// Whether two names tell apart objects that are numbered, such as "Lane1" and "Lane2".
bool DifferOnlyInDigits(std::string_view a, std::string_view b) {
  const auto letters = [](std::string_view name) {
    std::string kept(name);
    std::erase_if(kept, [](char letter) { return (letter >= '0' && letter <= '9') || letter == ' '; });
    return kept;
  };
  return letters(a) == letters(b);
}

/// A child that an object adds beside an inherited one is most often a slip of the pen in the name of the
/// one that it meant to change, and would silently stand as a second object.
void CheckAddedChildren(const DataNode& inherited, const DataNode& written) {
  // Walks both trees in step and descends only where a name occurs in both, since only there can a
  // deeper child be misspelt.
  if (!inherited.IsMap() || !written.IsMap()) return;
  const DataNode& inheritedChildren = inherited["children"];
  if (!inheritedChildren.IsMap() || !written["children"].IsMap()) return;
  for (const auto& [name, child] : written["children"].Entries()) {
    if (inheritedChildren.Has(name)) {
      CheckAddedChildren(inheritedChildren[name], child);
      continue;
    }
    // Anything but a map, such as a removal, adds no object.
    if (!child.IsMap() || (child.Has(NEW) && child[NEW].Bool())) continue;
    for (const auto& [known, unused] : inheritedChildren.Entries()) {
      // Short names of different things are often a letter or two apart, such as "Track" and "Wreck".
      const int tolerance = std::min(name.size(), known.size()) < 8 ? 1 : 2;
      if (EditDistance(name, known) > tolerance || DifferOnlyInDigits(name, known)) continue;
      child.Fail(
          fmt::format("'{}' is added beside the inherited '{}'; correct the name to change that one, or "
                      "write `new: true` in it",
                      name, known));
    }
  }
}

// Recurses to the furthest base and merges on the way back, so the nearer layer wins. If A extends
// B and B extends C, `files` receives B, then C, and the data is C, under B, under A.
DataNode Inherit(const DataNode& object, std::vector<std::string>& files, int depth) {
  const DataNode& extends = object["extends"];
  if (!extends) return object;
  // A circle of templates would recurse for ever. The limit also refuses an honest chain of more
  // than 33 links.
  if (depth > MAX_DEPTH) extends.Fail(fmt::format("'{}' extends itself", extends.Text()));
  const DataNode& base = BaseOf(extends);
  files.push_back(base.File());
  const DataNode inherited = Inherit(base, files, depth + 1);
  // This has to come before the merge, after which inherited and added children can no longer be
  // told apart.
  CheckAddedChildren(inherited, object);
  return inherited.MergedWith(object.Without("extends"));
}

// `object` stays whole, so that each key's expansion can read its companions, while `own` loses
// the keys that are dealt with. An expansion may itself extend templates or use compact keys,
// hence the recursion.
DataNode Expand(const DataNode& written, std::vector<std::string>& files, int depth) {
  if (depth > MAX_DEPTH) written.Fail("a compact key stands for itself");
  const DataNode object = Inherit(written, files, 0);
  DataNode implied, own = object;
  for (const ObjectKey* key : ObjectKey::All()) {
    if (!object.Has(key->key)) continue;
    // A compact key that is written as `remove` implies nothing, but is still taken out below.
    if (!IsRemoved(object[key->key])) {
      implied = implied.MergedWith(Expand(NormaliseObject(key->expand(object), false), files, depth + 1));
    }
    own = own.Without(key->key);
    for (const std::string_view companion : key->companions) own = own.Without(companion);
  }
  // What is written out in full wins over what a compact key implies.
  return implied.MergedWith(own);
}

/// A component that `replaces` another takes over its place and its fields.
DataNode ApplyReplacements(const DataNode& components) {
  std::vector<DataNode::Entry> entries;
  // Entries are handled in order, so a component can only replace one that stands before it. With
  // Body, Wheel, Lamp and then a Tyre that replaces Wheel, the result is Body, Tyre, Lamp.
  for (const auto& [name, fields] : components.Entries()) {
    if (!fields.IsMap() || !fields.Has("replaces")) {
      entries.emplace_back(name, fields);
      continue;
    }
    const DataNode& oldName = fields["replaces"];
    const auto old = std::ranges::find(entries, oldName.Text(), &DataNode::Entry::first);
    if (old == entries.end()) oldName.Fail(fmt::format("there is no '{}' to replace", oldName.Text()));
    *old = {name, old->second.MergedWith(fields.Without("replaces"))};
  }
  return components.MakeMap(std::move(entries));
}

// Adds numbered copies of a child, either evenly spaced by a map of `count` and `step`, or one for
// each change in a list.
void AddRepeats(const std::string& name, const DataNode& child, std::vector<DataNode::Entry>& children) {
  const DataNode& repeat = child["repeat"];
  std::vector<DataNode> changes;
  if (repeat.IsMap()) {
    repeat.AllowOnly({"count", "step"});
    const Vec3 start = child["at"] ? Content::Read<Vec3>(child["at"]) : ZERO;
    const Vec3 step = Content::Read<Vec3>(repeat["step"]);
    // The first copy stands at the start itself: from x = 1 with a step of 2, three copies stand
    // at 1, 3 and 5. A count of 0 or less makes none.
    for (int i = 0, count = repeat.Required("count").Int(); i < count; i++) {
      const Vec3 at = start + step * static_cast<float>(i);
      changes.push_back(repeat["step"] ? repeat.MakeNumbers({at.x, at.y, at.z}) : repeat.MakeMap());
    }
  } else {
    changes = repeat.Items();
  }
  for (std::size_t i = 0; i < changes.size(); i++) {
    // A list within the list is short for a position. Names count from 1, so `Post` becomes `Post
    // 1`, `Post 2` and so on. The change is normalised here because `NormaliseObject` does not
    // look inside `repeat`; the mark comes from the child.
    const DataNode change = changes[i].IsList() ? changes[i].MakeMap({{"at", changes[i]}}) : changes[i];
    children.emplace_back(fmt::format("{} {}", name, i + 1),
                          child.Without("repeat").MergedWith(NormaliseObject(change, false)));
  }
}

}  // namespace

DataNode Normalise(const DataNode& written) { return NormaliseObject(written, true); }

DataNode Resolve(const DataNode& object, std::vector<std::string>& files) {
  DataNode resolved = Expand(object, files, 0);
  // The check has to wait for `Expand`, as compact keys are legal until then. A companion whose
  // compact key is absent is left over and fails here, unless it is a plain key too.
  for (const auto& [key, value] : resolved.Entries()) {
    if (std::find(std::begin(PLAIN_KEYS), std::end(PLAIN_KEYS), key) == std::end(PLAIN_KEYS)) {
      value.Fail(fmt::format("an object has no key '{}'", key));
    }
  }
  if (!resolved["components"]) return resolved;
  // Replacing comes after all merging, so that an object can replace a component that it inherits.
  return resolved.With("components", ApplyReplacements(resolved["components"]));
}

std::vector<DataNode::Entry> Children(const DataNode& resolved) {
  std::vector<DataNode::Entry> children;
  for (const auto& [name, child] : resolved["children"].Entries()) {
    const auto repeated = std::find_if(children.begin(), children.end(),
                                       [&name = name](const auto& entry) { return entry.first == name; });
    // A name can come up again when an entry such as `Post 2` changes one copy of a repeated
    // `Post`. The entry has to stand after the repeated child, whose copies do not exist before.
    if (repeated != children.end()) {
      repeated->second = repeated->second.MergedWith(child);
    } else if (child.Has("repeat")) {
      AddRepeats(name, child, children);
    } else {
      children.emplace_back(name, child);
    }
  }
  // Removals go before the check below, since they carry no mark. Removing a child that does not
  // exist is therefore no error.
  std::erase_if(children, [](const auto& entry) { return IsRemoved(entry.second); });
  for (const auto& [name, child] : children) {
    if (!child.Has(DEFINED)) child.Fail(fmt::format("there is no object '{}' to override", name));
  }
  return children;
}

bool IsRemoved(const DataNode& entry) { return entry.IsScalar() && entry.Text() == "remove"; }

}  // namespace engine::object_data
