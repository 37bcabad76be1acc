/*
 * Queues requests for bundles and answers them when the native side reports the outcome.
 * DownloadBundle records the caller's action and starts the install; later the delegate turns a
 * native message into a DownloadResult, and Complete hands it to the actions waiting under that
 * bundle name.
 */
#include "publisher/facades/QZPOnDemandsResources.h"

#include "engine/assets/Bundle.h"

namespace lark {

void QZPOnDemandsResources::DownloadBundle(const std::string& bundleName, Finished downloadFinished, bool shouldLoad) {
    // Queued before the native call, so that an answer arriving during the call already finds its
    // item.
    _actionsList.push_back({bundleName, std::move(downloadFinished), shouldLoad});
    _impl.Call("installBundle", bundleName);
}

// A Java byte array crosses the bridge as a string of those bytes.
std::shared_ptr<Bundle> QZPOnDemandsResources::GetAssetBundle(const std::string& bundleName) {
    const JavaValue bytes = _impl.Call("getBundleData", bundleName);
    return bytes.IsNull() ? nullptr : Bundle::FromBytes(bytes.String(), bundleName);
}

void QZPOnDemandsResources::Complete(DownloadResult result) {
    // An action may ask for another download.
    const std::vector<DownloadItem> items = _actionsList;
    const auto matches = [&](const DownloadItem& item) { return item.bundleName == result.bundleName; };
    // Removed before any action runs, so that a new request for the same bundle made inside an
    // action stays queued for its own answer.
    std::erase_if(_actionsList, matches);
    for (const DownloadItem& item : items) {
        if (!matches(item)) continue;
        // The loaded bundle stays in result for the later items. With shouldLoad of false, true,
        // true, the first action gets no bundle, the second item loads it and the third shares it.
        if (result.success && item.shouldLoad && !result.assetBundle)
            result.assetBundle = GetAssetBundle(result.bundleName);
        CallIfSet(item.action, result);
    }
}

void QZPOnDemandsResources::OnDemandResourcesDelegate::OnCreate() {
    auto& facade = Shared<QZPOnDemandsResources>();
    AnswerJson(*this, "OnODRInstalled",
               "OnDemandResourcesDelegate::OnODRInstalled: ", [&facade](const JsonMessage& json) {
                   facade.Complete({true, json.Text("bundleName")});
               });
    AnswerJson(*this, "OnODRFailed", "OnDemandResourcesDelegate::OnODRFailed: ", [&facade](const JsonMessage& json) {
        facade.Complete({false, json.Text("bundleName"), int(json.Integer("errorCode"))});
    });
}

}  // namespace lark
