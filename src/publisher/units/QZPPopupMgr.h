// The native side's say in whether a popup of some source may show now. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"

namespace lark {

class QZPPopupMgr {
public:
    bool ShouldShow(const std::string& source) { return _impl.Call("shouldShow", source).Bool(); }
    void OnShown(const std::string& source) { _impl.Call("onShow", source); }
    void OnClosed(const std::string& source) { _impl.Call("onClose", source); }

private:
    QZPUnit _impl{"QZPPopupMgr", "getPopUpMgr"};
};

}  // namespace lark
