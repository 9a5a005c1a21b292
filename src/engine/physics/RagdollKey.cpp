// The object key `ragdoll: soldier`, which gives the bones of a model the bodies, capsules and joints that
// content/ragdolls/soldier.yaml lists. They start kinematic and without collisions.

#include "engine/assets/Content.h"

namespace engine {
namespace {

DataNode BoneObject(const DataNode& bone) {
  bone.AllowOnly({"capsule", "joint"});
  const DataNode& capsule = bone.Required("capsule");
  // Stated outright, so that it also reads true while the collider is off.
  const DataNode body =
      bone.MakeMap({{"isKinematic", bone.MakeText("true")}, {"centreOfMass", capsule.Required("centre")}});
  DataNode components = bone.MakeMap(
      {{"RigidBody", body}, {"CapsuleCollider", capsule.With("enabled", bone.MakeText("false"))}});
  if (bone.Has("joint")) components = components.With("Joint", bone["joint"]);
  return bone.MakeMap({{"components", components}});
}

DataNode ExpandRagdoll(const DataNode& object) {
  const DataNode& name = object["ragdoll"];
  const std::string file = "ragdolls/" + name.Text() + ".yaml";
  if (!Content::FindFile(file)) name.Fail("there is no " + file);
  const DataNode& ragdoll = Content::Data(file);
  ragdoll.AllowOnly({"components", "everyBone", "bones"});

  std::vector<DataNode::Entry> bones;
  for (const auto& [path, bone] : ragdoll.Required("bones").Entries()) {
    bones.emplace_back(path, BoneObject(bone).MergedWith(ragdoll["everyBone"]));
  }
  return ragdoll.Without("everyBone").Without("bones").With("override", ragdoll.MakeMap(std::move(bones)));
}

const ObjectKey RAGDOLL("ragdoll", &ExpandRagdoll, {}, 1);

}  // namespace
}  // namespace engine
