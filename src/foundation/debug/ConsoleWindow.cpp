/*
 * Turns a copy of the captured log into rows once, when the window is created, and shows a pressed
 * row's texts in the window's own two labels. A row knows nothing of the window: it raises an
 * event, to which the window subscribes as it makes the row. Entries logged later get no row.
 */
#include "foundation/debug/ConsoleWindow.h"

#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"

namespace game {

STEELHOLD_REGISTER(ConsoleItem)

void ConsoleItem::SetUp(QUORConsole::Log log) {
  currentLog = std::move(log);
  roundImage->SetTint(dotColors.ValueOr(currentLog.type, WHITE));
  messageText->SetText(currentLog.GetTruncatedMessage());
  stacktraceText->SetText(currentLog.GetTruncatedStackTrace());
  // A single entry shows no number: a count of 1 gives an empty label, 2 gives "2".
  countText->SetText(currentLog.duplicateCount > 1 ? std::to_string(currentLog.duplicateCount) : "");
}

void ConsoleItem::WhenPointerDown(const PointerEvent&) {
  OnChoose.Raise(currentLog.stackTrace, currentLog.GetTruncatedMessage());
}

STEELHOLD_REGISTER(ConsoleWindow)

void ConsoleWindow::WhenCreated() {
  FillScrollView();
  closeButton->OnClick.Subscribe(this, [this] { Object().Destroy(); });
  clearButton->OnClick.Subscribe(this, &ConsoleWindow::Clear);
}

void ConsoleWindow::FillScrollView() {
  for (QUORConsole::Log& log : QUORConsole::Logs()) {
    ConsoleItem& item = Instantiate(*consoleItemPrefab, *content);
    // Logs() returned a copy, so moving out of it leaves the console's own entries whole.
    item.SetUp(std::move(log));
    item.OnChoose.Subscribe(this, &ConsoleWindow::NewItem_OnChoose);
    consoleItems.emplace_back(item);
  }
}

void ConsoleWindow::NewItem_OnChoose(const std::string& stacktraceMessage, const std::string& bodyMessage) {
  stacktraceText->SetText(stacktraceMessage);
  messageText->SetText(bodyMessage);
}

void ConsoleWindow::Clear() {
  // Rows and stored entries go together, or the next window would list the old ones again.
  Extensions::DestroyAllFromScene(consoleItems);
  QUORConsole::ClearLogs();
}

}  // namespace game
