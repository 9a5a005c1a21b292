// The game's windows.

#include "playtest/driver/Driver.h"
#include "playtest/driver/Vocabulary.h"
#include "shell/windows/WindowManager.h"

namespace playtest {
namespace {

using game::WindowManager;
using game::WindowType;

// Without a window manager no window counts as open, and neither does one that exists but is
// hidden.
bool IsOpen(WindowType type) {
  const game::BaseWindow* window =
      WindowManager::IsInstanceExist() ? WindowManager::Instance().FindWindow(type) : nullptr;
  return window && !window->IsHidden();
}

WindowType ReadType(Words& words) {
  const std::string name = words.Next();
  const auto type = engine::ParseEnum<WindowType>(name);
  if (!type) throw Failure("{} is no window type", name);
  return *type;
}

const Condition WINDOW("window", "TYPE", [](Driver& driver, Words& words) {
  driver.Game();
  std::string open;
  for (const WindowType type : engine::ValuesOf<WindowType>()) {
    // Each name brings its own leading space, so the list can be joined straight onto the message
    // below.
    if (IsOpen(type)) open += " " + engine::NameOf(type);
  }
  // The message lists all open windows whatever type was asked for, so a failed check shows what
  // was open instead.
  return Finding{IsOpen(ReadType(words)), open.empty() ? "no window is open" : "the open windows are" + open};
});

// For looking at a window without playing up to it. It gets no info of its own kind.
const Command OPEN("open", "TYPE", [](Driver& driver, Words& words) {
  driver.Game();
  const WindowType type = ReadType(words);
  // The manager is checked first, and the short circuit keeps Instance from being called when
  // there is none.
  if (!WindowManager::IsInstanceExist() || !WindowManager::Instance().ShowWindow(type)) {
    throw Failure("the window has no template, or is already open");
  }
});

}  // namespace
}  // namespace playtest
