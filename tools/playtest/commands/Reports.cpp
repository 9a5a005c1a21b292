// Pictures, and JSON lines about how the game stands.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/gl/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InterfaceProbe.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/StateHash.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

using engine::InterfaceProbe;
using engine::RoundToInt;
using engine::SceneObject;
using Json = nlohmann::ordered_json;

void Print(const Json& line) {
  std::puts(line.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
  std::fflush(stdout);
}

/// Left, bottom, width and height in canvas pixels.
Json CanvasRect(engine::Rect screenRect) {
  const engine::Vec4 rect = engine::Vec4(screenRect.min, screenRect.Size()) / InterfaceProbe::PixelsPerUnit();
  return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.z), RoundToInt(rect.w)};
}

double ResidentMegabytes() {
  long totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

void AddPoses(StateHash& hash, const std::vector<SceneObject*>& objects) {
  for (const SceneObject* object : objects) {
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
  if (!type) throw Failure("there is no class \"{}\"", name);
  driver.Game();
  const auto count =
      std::ranges::count_if(engine::FindAll<engine::Component>(),
                            [type](const auto& component) { return &component->Class() == type; });
  return Finding{count == engine::ToInt(words.Number()), fmt::format("there are {} of {}", count, name)};
});

const Command SHOT("shot", "NAME", [](Driver& driver, Words& words) {
  const std::filesystem::path file = driver.Options().pictureFolder / (words.Next() + ".png");
  std::filesystem::create_directories(file.parent_path());
  driver.TakePicture().WritePng(file);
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

const Command STATS("stats", "", [](Driver& driver, Words&) {
  driver.TakePicture();
  const engine::gl::DrawStats drawn = engine::gl::Device::Current().stats;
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
