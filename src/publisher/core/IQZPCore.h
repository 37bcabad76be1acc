// What the plug-in core asks of its implementation, which is native on a device and offline elsewhere.
#pragma once

#include <optional>

#include "engine/system/Java.h"

namespace lark {

class IQZPCore {
public:
    virtual ~IQZPCore() = default;
    virtual void Setup() = 0;
    virtual bool OnBackPressed() = 0;
    virtual bool IsConnectedToTheInternet() = 0;
    virtual bool IsRemoteConfigExistAndEnabled() = 0;
    virtual int64_t GetSessionNumber() = 0;
};

class IQZPCoreInternal {
public:
    virtual ~IQZPCoreInternal() = default;
    virtual JavaRef GetServiceJavaObject(const char* serviceGetMethod) = 0;
    virtual JavaRef GetCurrentActivity() = 0;
    virtual JavaRef GetServiceManager() = 0;
    virtual std::string GetPackageInfo() = 0;
    virtual std::optional<std::string> GetConfigurationJson(const std::string& serviceName) = 0;
};

class IQZPInternalService : public IQZPCore, public IQZPCoreInternal {};

}  // namespace lark
