// The core's two implementations.
#include "publisher/core/QZPCore.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "publisher/facades/QZPPrivacySettings.h"
#include "publisher/facades/QZPRateUs.h"
#include "publisher/support/QZPUtils.h"

namespace lark {

// Reaches the Java side through two objects: the communication interface, fetched once in the
// constructor, and the service manager, fetched from it when first needed. Setup and
// GetPackageInfo go through Communicate, and the other Java queries go through the service
// manager.
class QZPCore::AndroidImpl final : public IQZPInternalService {
public:
    AndroidImpl() {
        Log::Info("QZPCore::AndroidImpl created");
        const JavaRef type = Shared<Java>().Class("com.drovane.qzplugins.qzpcore.QZPCommunicationInterface");
        if (!type) Log::Error("QZPCore::AndroidImpl: could not find class of native android service manager.");
        _communicationObject = CallChain(type, {"getInstance"}).Object();
    }

    void Setup() override {
        Log::Info("QZPCore::AndroidImpl::Setup");
        Communicate("Setup", "setup");
    }

    bool OnBackPressed() override {
        Log::Info("QZPCore::AndroidImpl:OnBackPressed");
        // Both sides have to hear of the press, so the rate-us result is taken first and the Java
        // call stands on the left of the ||. With the operands swapped, a press handled by rate-us
        // would never reach Java.
        const bool rateUs = Shared<QZPRateUs>().HandleAndroidBackPressed();
        return Ask({"onBackPressed"}).Bool() || rateUs;
    }

    bool IsConnectedToTheInternet() override {
        return Ask({"getConnectivityManager", "isConnectedToTheInternet"}).Bool();
    }
    bool IsRemoteConfigExistAndEnabled() override { return Ask({"getRemoteConfig", "isEnabled"}).Bool(); }
    int64_t GetSessionNumber() override { return Ask({"getSessionMgr", "getSessionNumber"}).Long(); }
    JavaRef GetServiceJavaObject(const char* serviceGetMethod) override { return Ask({serviceGetMethod}).Object(); }
    JavaRef GetCurrentActivity() override { return Ask({"getActivity"}).Object(); }
    std::string GetPackageInfo() override { return Communicate("GetPackageInfo", "getPackageInfo").String(); }

    JavaRef GetServiceManager() override {
        // Kept once found. While it is missing, each call tries again and logs an error that tells
        // which of the two objects is absent.
        if (!_serviceManager) _serviceManager = CallChain(_communicationObject, {"getServiceManager"}).Object();
        if (!_serviceManager) {
            Log::Error("QZPCore::AndroidImpl:GetServiceJavaObject could not get instance of {}.",
                       _communicationObject ? "native android service manager" : "QZPCommunicationInterface");
        }
        return _serviceManager;
    }

    std::optional<std::string> GetConfigurationJson(const std::string& serviceName) override {
        const JavaRef all = Ask({"getQzpConfiguration"}).Object();
        const JavaValue text =
            CallChain(all ? all->Call("getConfiguration", serviceName).Object() : nullptr, {"toString"});
        // A null Java result becomes nullopt, so a caller can tell a missing configuration from an
        // empty text.
        return text.IsNull() ? std::nullopt : std::optional(text.String());
    }

private:
    // Calls the methods one after another, each on the result of the one before:
    // getConnectivityManager on the service manager, then isConnectedToTheInternet on what that
    // returned.
    JavaValue Ask(std::initializer_list<const char*> methods) { return CallChain(GetServiceManager(), methods); }

    // The operation name is only for the log. A missing interface is logged and the chain is still
    // called, so the caller gets whatever value that gives.
    JavaValue Communicate(const char* operation, const char* method) const {
        if (!_communicationObject)
            Log::Error("QZPCore::AndroidImpl:{} could not get instance of QZPVantaMainActivity.", operation);
        return CallChain(_communicationObject, {method});
    }

    JavaRef _serviceManager, _communicationObject;
};

// Stands in where there is no Java side. Its Java getters return null, so code that asks for those
// objects has to accept that.
class QZPCore::EditorImpl final : public IQZPInternalService {
public:
    // Raises the consent signal before Setup returns, so whoever needs it has to be listening by
    // then.
    void Setup() override { Shared<QZPPrivacySettings>().TriggerOnConsentModeReady(); }
    bool OnBackPressed() override { return Shared<QZPRateUs>().HandleAndroidBackPressed(); }
    bool IsConnectedToTheInternet() override { return true; }
    bool IsRemoteConfigExistAndEnabled() override { return false; }
    int64_t GetSessionNumber() override { return 0; }
    JavaRef GetServiceJavaObject(const char*) override { return nullptr; }
    JavaRef GetCurrentActivity() override { return nullptr; }
    JavaRef GetServiceManager() override { return nullptr; }
    std::string GetPackageInfo() override { return {}; }
    std::optional<std::string> GetConfigurationJson(const std::string& serviceName) override {
        // Builds the path from the service's name, so "banners" reads
        // qzp/configurations/banners.json.
        return QZPUtils::ReadStreamingAssetsFile("qzp/configurations/" + serviceName + ".json");
    }
};

// The choice is made on first use and kept: Android gets the Java version and every other platform
// falls through to the second test. Later calls find _impl set and skip both.
IQZPInternalService& QZPCore::Impl() {
    if (!_impl && Shared<Application>().IsAndroid()) _impl = std::make_unique<AndroidImpl>();
    if (!_impl) _impl = std::make_unique<EditorImpl>();
    return *_impl;
}

}  // namespace lark
