/*
 * Keeps a short queue of log lines, fed by the shared logger's event, and redraws the whole label
 * from it at each new line.
 */
#include "publisher/screens/QZPLoggerConsole.h"

#include <fmt/format.h>

#include "publisher/support/QZPLogger.h"

namespace lark {
namespace {

constexpr size_t kLinesShown = 14;

}  // namespace

void QZPLoggerConsole::OnCreate() {
    mPanel = Object().Find("LoggerParent/Panel");
    mList = mPanel->Find("VerticalListView")->Get<Label>();
    Shared<QZPLogger>().onAddMessage.Subscribe(this, &QZPLoggerConsole::AddLine);
}

void QZPLoggerConsole::AddLine(const std::string& line) {
    mLines.push_back(line);
    // A call adds a single line, so dropping a single one holds the cap: the fifteenth line pushes
    // out the first.
    if (mLines.size() > kLinesShown) mLines.pop_front();
    mList->text = fmt::to_string(fmt::join(mLines, "\n"));
}

void QZPLoggerConsole::OnShowConsoleClicked() {
    Log::Info("QZPLog::OnShowConsoleClicked");
    mPanel->SetActive(true);
}

void QZPLoggerConsole::OnMinimizeConsoleClicked() {
    Log::Info("QZPLog::OnMinimizeConsoleClicked");
    mPanel->SetActive(false);
}

void QZPLoggerConsole::OnShareClicked() {
    Log::Info("QZPLog::OnShareClicked");
    Shared<QZPLogger>().FlushBuffer();
}

}  // namespace lark
