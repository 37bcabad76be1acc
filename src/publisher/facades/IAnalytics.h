// What QZPAnalytics asks of its implementation. The answers given here are those of one without a native side.
#pragma once

#include <vector>

#include "publisher/support/PublisherTypes.h"
#include "publisher/support/QZPJson.h"

namespace lark {

// The pure methods are the ones both implementations answer themselves; the defaults are replaced
// only by AndroidImpl. A new method with a default therefore needs no change in EditorImpl.
class IAnalytics {
public:
    using Keys = std::vector<std::string>;

    // QZPAnalytics owns its implementation through a pointer to this class, so deleting it has to
    // reach the derived destructor.
    virtual ~IAnalytics() = default;
    virtual void LogEvent(int64_t targets, const std::string& eventName, const QZPValue& eventParams, bool timed,
                          bool qzpInternal) = 0;
    virtual void EndLogEvent(const std::string& eventName, const QZPValue& eventParams) = 0;
    virtual void AddExtras(const QZPValue& extras) {}
    virtual void RemoveExtras(const Keys& keys) {}
    // The result is not the value, which arrives later through the facade's delegate.
    virtual bool GetRemoteValue(const std::string& key, double timeoutInSecs) { return false; }
    virtual std::string GetRemoteStringSync(const std::string& key) { return {}; }
    virtual bool GetRemoteDictionary(const Keys& keys, double timeoutInSecs) { return false; }
    virtual bool IsRemoteFetchComplete() { return false; }
    virtual std::string GetFirebaseInstanceId() { return {}; }
    virtual std::string GetCurrentConfig() = 0;
    virtual void DdnaIsReady(bool isReady, const std::string& userId) = 0;
    // Returns nothing, because the geo code is handed to the facade's stored callback.
    virtual void GetGeo() = 0;
    virtual std::string GetAdditionalParams() = 0;
    virtual void SetUserProperties(const TextMap& properties) = 0;
};

}  // namespace lark
