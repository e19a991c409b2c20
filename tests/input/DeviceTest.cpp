#include "platform/input/Device.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace nl::test {
namespace {

TEST(DeviceServices, RequestsReachTheEngineAndThePlatform) {
    Device::Backend saved = Device::backend();
    int rumbles = 0;
    bool awake = false;
    Device::backend().vibrate = [&] { ++rumbles; };
    Device::backend().keepScreenAwake = [&](bool on) { awake = on; };
    {
        Engine engine;
        Device& device = *engine.system<Device>();
        Device::vibrate();
        Device::vibrate();
        Device::setKeepScreenAwake(true);
        EXPECT_EQ(device.vibrationCount(), 2);
        EXPECT_TRUE(device.screenKeptAwake());
        EXPECT_FALSE(device.quitRequested());
        Device::quit();
        EXPECT_TRUE(device.quitRequested());
    }
    EXPECT_EQ(rumbles, 2);
    EXPECT_TRUE(awake);
    Device::vibrate();  // without an engine: still the platform's
    EXPECT_EQ(rumbles, 3);
    Device::backend() = saved;
}

}  // namespace
}  // namespace nl::test
