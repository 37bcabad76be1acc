// The logger's console: the latest lines in a panel that folds away. It lives on the template "LoggerCanvas".
#pragma once

#include <deque>

#include "engine/ui/Label.h"

namespace lark {

class QZPLoggerConsole : public Component {
public:
    void OnShowConsoleClicked();
    void OnMinimizeConsoleClicked();
    void OnShareClicked();

protected:
    void OnCreate() override;

private:
    void AddLine(const std::string& line);

    Handle<SceneObject> mPanel;
    Handle<Label> mList;
    std::deque<std::string> mLines;
};

}  // namespace lark
