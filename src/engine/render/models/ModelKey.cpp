// The `model:` key of an object in content: a renderer for the whole model, and an object for each named
// bone.

#include "engine/assets/Content.h"
#include "engine/render/models/Recipe.h"

namespace engine {
namespace {

// Writes the object's keys as one name in the form that BuildModel splits up again, such as `tree
// a=b theme=c`.
std::string MeshNameOf(const DataNode& object) {
  std::string name = object["model"].Text();
  for (const auto& [from, to] : object["paint"].Entries()) name += fmt::format(" {}={}", from, to.Text());
  if (object["theme"]) name += " theme=" + object["theme"].Text();
  return name;
}

// Nests the flat list of bones into maps, one level for each call.
DataNode ChildrenOf(int parent, const std::vector<MeshBone>& bones, const DataNode& key) {
  const auto numbers = [&](Vec3 vector) { return key.MakeNumbers({vector.x, vector.y, vector.z}); };
  std::vector<DataNode::Entry> children;
  // A bone is added after its parent, so the search can start just past it.
  for (int index = parent + 1; index < std::ssize(bones); index++) {
    const MeshBone& bone = bones[index];
    if (bone.parent != parent) continue;
    children.emplace_back(bone.name, key.MakeMap({{"at", numbers(bone.position)},
                                                  {"turn", numbers(ToEuler(bone.rotation))},
                                                  {"scale", numbers(bone.scale)},
                                                  {"children", ChildrenOf(index, bones, key)}}));
  }
  return key.MakeMap(std::move(children));
}

DataNode ExpandModel(const DataNode& object) {
  const DataNode& key = object["model"];
  const std::string name = MeshNameOf(object);
  std::optional<MeshData> model;
  try {
    model = BuildModel(name);
  } catch (const ContentError& error) {
    // Reports the error at the object's key, where the model was asked for.
    key.Fail(error.what());
  }
  if (!model) key.Fail(fmt::format("there is no model '{}'", key.Text()));

  // The mesh goes by the full name, paint and theme included, so the renderer asks for the same
  // model that was built here.
  DataNode renderer = key.MakeMap({{"mesh", key.MakeText(name)}});
  if (object["material"]) renderer = renderer.With("materials", key.MakeList({object["material"]}));
  // Bone 0 is the root, which this object itself stands for, so the children are the bones right
  // under it.
  return key.MakeMap({{"components", key.MakeMap({{"MeshRenderer", renderer}})},
                      {"children", ChildrenOf(0, model->bones, key)}});
}

// Builds each listed model by its bare name, without paint or theme, and drops the result, as only
// the errors matter.
void CheckRecipes(Validator& validator) {
  for (const std::string& name : Content::List("models")) {
    try {
      BuildModel(name);
    } catch (const ContentError& error) {
      validator.Require(false, error.what());
    }
  }
}

const ObjectKey MODEL("model", &ExpandModel, {"paint", "theme", "material"});
const ContentCheck RECIPES("model recipes", &CheckRecipes);

}  // namespace
}  // namespace engine
