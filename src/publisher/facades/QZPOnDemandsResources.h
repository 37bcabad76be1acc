// Bundles that the native side installs when they are first wanted. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"

namespace lark {

// Declared and not defined here, which is enough for the shared pointers below; code that uses a
// bundle needs its own include.
class Bundle;

class QZPOnDemandsResources {
public:
    struct DownloadResult {
        bool success = false;
        std::string bundleName;
        // Filled from the message on failure; a success leaves it 0.
        int errorCode = 0;
        // Stays null on failure, and on success until some waiting item has asked for loading.
        std::shared_ptr<Bundle> assetBundle;
    };
    using Finished = std::function<void(const DownloadResult&)>;

    struct OnDemandResourcesDelegate : Component {
        void OnCreate() override;
    };

    void DownloadBundle(const std::string& bundleName, Finished downloadFinished, bool shouldLoad);
    bool IsBundleInstalled(const std::string& bundleName) { return _impl.Call("isBundleInstalled", bundleName).Bool(); }
    std::shared_ptr<Bundle> GetAssetBundle(const std::string& bundleName);

private:
    struct DownloadItem {
        std::string bundleName;
        Finished action;
        bool shouldLoad;
    };

    void Complete(DownloadResult result);

    // Requests still waiting, in the order they were made. The same bundle may stand here several
    // times, and one answer serves them all.
    std::vector<DownloadItem> _actionsList;
    QZPUnit _impl{"QZPOnDemandsResources", "getOnDemandResources"};
};

}  // namespace lark
