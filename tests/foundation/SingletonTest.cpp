/*
 * Checks how a shared manager or settings object is found, made and lost. Two probe classes carry
 * a `mark` that tells which source an instance came from: a scene object, a template or a settings
 * file. Tests write content files, restart so that these are read, and then ask for the instance.
 * Changing the scene shows which managers outlive it.
 */
#include "foundation/core/Singleton.h"

#include "foundation/core/PrefabLoader.h"
#include "support/EngineTest.h"

namespace game {

// Stands outside the unnamed namespace, as a test expects the object's name to contain
// "game::ProbeManager".
class ProbeManager : public Singleton<ProbeManager> {
 public:
  int mark = 0;

  STEELHOLD_FIELDS(ProbeManager, Singleton, mark)
};
STEELHOLD_REGISTER(ProbeManager)

class ProbeSettings : public ScriptableObjectSingleton<ProbeSettings> {
 public:
  int mark = 0;

  STEELHOLD_FIELDS(ProbeSettings, Asset, mark)
};
STEELHOLD_REGISTER(ProbeSettings)

namespace {

class SingletonTest : public EngineTest {
 protected:
  // The restart comes last, so the new registry is in force and no earlier instance remains when
  // the caller goes on.
  void WriteRegistry(const std::string& fields) {
    WriteContent("templates/Probe.yaml", "components: {ProbeManager: {mark: 7}}");
    WriteContent("settings/SingletonDefaultObjects.yaml", "type: SingletonDefaultObjects\n" + fields);
    Restart();
  }

  void ChangeScene() {
    WriteContent("scenes/Bare.yaml", "children: {Thing: {}}");
    Scenes::Load("Bare");
    RunFrames();
  }
};

TEST_F(SingletonTest, TheFirstCopyInTheSceneIsTheInstanceUntilItIsDestroyed) {
  EXPECT_FALSE(ProbeManager::IsInstanceExist());
  SceneObject& first = Spawn("components: {ProbeManager: {mark: 1}}");
  Spawn("components: {ProbeManager: {mark: 2}}");
  EXPECT_EQ(ProbeManager::Instance().mark, 1);

  first.Destroy();
  RunFrames();
  // The second copy is still in the scene, but it does not count until Instance() looks for it and
  // adopts it.
  EXPECT_FALSE(ProbeManager::IsInstanceExist());
  EXPECT_EQ(ProbeManager::Instance().mark, 2);
}

TEST_F(SingletonTest, AnUnlistedManagerIsMadeBareAndEndsWithItsScene) {
  // A Ref turns false when its object is destroyed, which the last check relies on.
  const Ref<ProbeManager> made = ProbeManager::Instance();
  EXPECT_EQ(made->Object().Name(), "game::ProbeManager(create automatics)");
  EXPECT_EQ(&ProbeManager::Instance(), made.Get());
  ChangeScene();
  EXPECT_FALSE(made);
}

TEST_F(SingletonTest, AListedManagerIsCopiedFromItsTemplateAndKeptIfTheEntrySaysSo) {
  for (const bool isKept : {true, false}) {
    // Doubled braces stand for single ones in the format string; the plain pair takes "true" or
    // "false".
    WriteRegistry(fmt::format("objects: [{{monoScript: $Probe, isNeedAddOnDontDestroy: {}}}]", isKept));
    EXPECT_EQ(ProbeManager::Instance().mark, 7);
    EXPECT_EQ(ProbeManager::Instance().Object().Name(), "Probe(Create from default list)");
    ChangeScene();
    EXPECT_EQ(ProbeManager::IsInstanceExist(), isKept);
  }
}

TEST_F(SingletonTest, SettingsComeFromTheRegistryOrElseFromTheFileNamedAfterTheClass) {
  // With no source at all, the search gives null, while Instance() throws.
  EXPECT_EQ(ProbeSettings::FindInstance(), nullptr);
  EXPECT_THROW(ProbeSettings::Instance(), ContentError);

  WriteContent("settings/ProbeSettings.yaml", "{type: ProbeSettings, mark: 1}");
  WriteContent("settings/Listed.yaml", "{type: ProbeSettings, mark: 2}");
  Restart();
  EXPECT_EQ(ProbeSettings::Instance().mark, 1);
  WriteRegistry("scriptableObjects: [Listed]");
  // The file named after the class still exists, so a mark of 2 shows that the registry goes
  // first.
  EXPECT_EQ(ProbeSettings::Instance().mark, 2);
}

TEST_F(SingletonTest, TemplatesLoadByWrappedAndPlainPaths) {
  const SceneObject* plain = PrefabLoader::LoadObject("ui/Button");
  ASSERT_NE(plain, nullptr);
  // The same pointer is expected, so both spellings must lead to one loaded template, not to two
  // copies.
  EXPECT_EQ(PrefabLoader::LoadObject("Assets/Resources/ui/Button.prefab"), plain);
  EXPECT_EQ(PrefabLoader::LoadObject("ui/Nothing"), nullptr);
}

}  // namespace
}  // namespace game
