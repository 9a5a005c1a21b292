#pragma once

#include "foundation/debug/QUORConsole.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

/// One row of the console window.
class ConsoleItem : public Component {
 public:
  /// Raised at a press, with the entry's stack trace and its message.
  Event<const std::string&, const std::string&> OnChoose;

  void SetUp(QUORConsole::Log log);

 protected:
  void WhenPointerDown(const PointerEvent&) override;

 private:
  Ref<Image> roundImage;
  Ref<Label> messageText;
  Ref<Label> stacktraceText;
  Ref<Label> countText;
  OrderedMap<LogType, Color> dotColors;

  QUORConsole::Log currentLog;

  STEELHOLD_FIELDS(ConsoleItem, Component, roundImage, messageText, stacktraceText, countText, dotColors)
};

/// Shows the log as it was when the window was made, for a developer on the device. It is a plain copy of the
/// template debug/ConsoleWindow under some canvas, and its close button destroys it.
class ConsoleWindow : public Component {
 protected:
  void WhenCreated() override;

 private:
  void FillScrollView();
  void NewItem_OnChoose(const std::string& stacktraceMessage, const std::string& bodyMessage);
  void Clear();

  Ref<ConsoleItem> consoleItemPrefab;
  Ref<SceneObject> content;
  Ref<Label> stacktraceText;
  Ref<Label> messageText;
  Ref<Button> closeButton;
  Ref<Button> clearButton;

  std::vector<Ref<ConsoleItem>> consoleItems;

  STEELHOLD_FIELDS(ConsoleWindow, Component, consoleItemPrefab, content, stacktraceText, messageText,
                   closeButton, clearButton)
};

}  // namespace game
