// Pictures, and JSON lines about how the game stands.

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/gl/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InterfaceProbe.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Memory.h"
#include "playtest/driver/StateHash.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

using engine::InterfaceProbe;
using engine::RoundToInt;
using engine::SceneObject;
using Json = nlohmann::ordered_json;

// Signed, because std::min needs both its arguments to be of one type and std::ssize returns a
// signed one.
constexpr std::ptrdiff_t WORST_FRAMES = 5;

// An indent of -1 keeps each object on one line. Bytes that are not valid UTF-8 are replaced,
// where the default handler would throw, and the flush lets a reader at the other end of a pipe
// see the line at once.
void Print(const Json& line) {
  std::puts(line.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
  std::fflush(stdout);
}

/// Left, bottom, width and height in canvas pixels.
Json CanvasRect(engine::Rect screenRect) {
  // Dividing by the scale turns screen pixels into canvas pixels: at 2 to the unit, a width of 200
  // is reported as 100.
  const engine::Vec4 rect = engine::Vec4(screenRect.min, screenRect.Size()) / InterfaceProbe::PixelsPerUnit();
  return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.z), RoundToInt(rect.w)};
}

// Walks the tree depth first, each parent before its children. Poses are local, so moving a parent
// changes its own entry and not those of everything beneath it.
void AddPoses(StateHash& hash, const std::vector<SceneObject*>& objects) {
  for (const SceneObject* object : objects) {
    // This skips the whole branch, as the children are only reached further down in the loop.
    if (!object->IsActive()) continue;
    hash.Add(object->LocalPosition());
    hash.Add(object->LocalRotation());
    hash.Add(object->LocalScale());
    AddPoses(hash, object->Children());
  }
}

const StateHash::Source POSES("poses", "", [](StateHash& hash) { AddPoses(hash, SceneObject::Roots()); });

/// How many components of exactly that class are on active objects.
const Condition COUNT("count", "CLASS NUMBER", [](Driver& driver, Words& words) {
  const std::string name = words.Next();
  const engine::ClassInfo* type = engine::ClassInfo::Find(name);
  // An unknown class fails here, so that a misspelt name does not pass for a count of 0.
  if (!type) throw Failure("there is no class \"{}\"", name);
  driver.Game();
  const auto count =
      std::ranges::count_if(engine::FindAll<engine::Component>(),
                            [type](const auto& component) { return &component->Class() == type; });
  return Finding{count == engine::ToInt(words.Number()), fmt::format("there are {} of {}", count, name)};
});

const Command SHOT("shot", "NAME", [](Driver& driver, Words& words) {
  const std::filesystem::path file = driver.Options().pictureFolder / (words.Next() + ".png");
  // The name may contain folders: `menu/open` is written as open.png in a folder menu, which has
  // to exist before the picture is written.
  std::filesystem::create_directories(file.parent_path());
  driver.TakePicture().WritePng(file);
});

/// Cuts to the virtual camera on that root object, which may be inactive, and stops every other one.
const Command CAMERA("camera", "NAME", [](Driver& driver, Words& words) {
  driver.Game();
  const std::string name = words.Next();
  const auto& roots = SceneObject::Roots();
  // Both the name and the camera must match, so a root of the same name without a camera is passed
  // over.
  const auto chosen = std::ranges::find_if(roots, [&](const SceneObject* root) {
    return root->Name() == name && root->GetComponent<engine::VirtualCamera>();
  });
  // Fails before any camera has been touched, so a wrong name leaves the view as it was.
  if (chosen == roots.end()) throw Failure("no root object \"{}\" holds a virtual camera", name);
  // All are switched off before the chosen one is switched on. The other way round, the loop could
  // switch the chosen one off again.
  for (const auto& camera : engine::FindAll<engine::VirtualCamera>()) camera->Object().SetActive(false);
  (*chosen)->SetActive(true);
});

const Command DRAW("draw", "on|off", [](Driver& driver, Words& words) {
  driver.SetDrawing(words.OneOf({"on", "off"}) == "on");
});

const Command UI("ui", "", [](Driver& driver, Words&) {
  driver.Game();
  for (const engine::SeenElement& element : InterfaceProbe::VisibleElements()) {
    Print({{"path", element.object->Path()},
           {"text", element.text},
           {"rect", CanvasRect(element.rect)},
           {"pressable", element.isPressable},
           {"clipped", element.isClipped}});
  }
});

/// What the frames since the last report cost, leaving out the rasteriser's own threads.
const Command FRAMES("frames", "LABEL", [](Driver& driver, Words& words) {
  std::vector<float> costs = driver.TakeFrameCosts();
  // The median below indexes into the list, so it must not be empty.
  if (costs.empty()) throw Failure("no frame has run");
  // With the dearest first, the worst frames are simply the front of the list.
  std::ranges::sort(costs, std::greater());
  // Rounds up, so 16.2 counts as 17. The values are then whole, and turning them into int below
  // cuts nothing off.
  for (float& cost : costs) cost = std::ceil(cost);
  const std::vector<int> worst(costs.begin(), costs.begin() + std::min(std::ssize(costs), WORST_FRAMES));
  // With an even number of frames the median is the lower of the middle two: for 20, 17, 9 and 8
  // it is 9.
  Print({{"label", words.Phrase()},
         {"frames", costs.size()},
         {"medianMs", RoundToInt(costs[costs.size() / 2])},
         {"worstMs", worst}});
});

const Command STATS("stats", "", [](Driver& driver, Words&) {
  // The picture itself is dropped. It is taken for the drawing behind it, whose counts are read
  // straight afterwards.
  driver.TakePicture();
  const engine::gl::DrawStats drawn = engine::gl::Device::Current().stats;
  // The hash is printed as text of sixteen hex digits, because many JSON readers keep numbers as
  // doubles and would lose the low bits of a 64-bit one.
  Print({{"frame", engine::Time::FrameCount()},
         {"objects", SceneObject::LiveCount()},
         {"tweens", engine::Tweens::LiveCount()},
         {"bodies", engine::Physics::BodyCount()},
         {"drawCalls", drawn.drawCalls},
         {"triangles", drawn.triangles},
         {"rssMb", ResidentMegabytes()},
         {"stateHash", fmt::format("{:016x}", StateHash::OfGame())}});
});

}  // namespace
}  // namespace playtest
