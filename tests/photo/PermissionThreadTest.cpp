// ./test runs this under the thread sanitizer too. It draws nothing, so that no GL driver's threads take part.
#include <thread>

#include "device/Device.h"
#include "engine/scene/Component.h"
#include "engine/system/Java.h"
#include "photo/PermissionReceiver.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

class Asker : public Component, public PermissionReceiver {
public:
    explicit Asker(int& grants) : PermissionReceiver({AndroidPermissionsWrapper::kCamera}), mGrants(grants) {}

protected:
    void LateUpdate() override { mGrants += TakeGrant(); }

private:
    int& mGrants;
};

using PermissionThread = WorldTest;

TEST_F(PermissionThread, AnAnswerFromAnotherThreadCountsOnceOrIsDroppedWithItsReceiver) {
    // A Java side that leaves the answering to this test.
    InstallDevice();
    Shared<Java>()
        .DefineClass("com.drovane.hubsdk.core.utils.permissions.AndroidPermissionsWrapper")
        .Define(Java::kConstructor, [](const JavaArgs&) {
            auto silent = std::make_shared<JavaObject>("AndroidPermissionsWrapper");
            silent->Define("requestPermissions", [](const JavaArgs&) {});
            return silent;
        });
    AndroidPermissionsWrapper& wrapper = *AndroidPermissionsWrapper::Instance();

    // The frames run on while the answers come, unlike with the desktop's device, which waits for its thread.
    const std::jthread answering([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            wrapper.OnRequestPermissionsResult("android.permission.CAMERA;true");
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    for (int round = 0; round < 200; ++round) {
        int grants = 0;
        auto& asker = CreateObject().Add<Asker>(grants);
        asker.RequestCameraPermissions();
        if (round % 2 == 0) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (grants == 0 && std::chrono::steady_clock::now() < deadline) Frames();
            Frames(20);
            ASSERT_EQ(grants, 1);
        }
        asker.Object().Destroy();
        Frames();
    }
}

}  // namespace
}  // namespace lark
