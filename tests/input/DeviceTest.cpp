/*
 * Checks that each engine's Device counts its own requests while passing them on to one backend
 * shared by the process.
 */
#include "platform/input/Device.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace nl::test {
namespace {

TEST(DeviceServices, RequestsReachTheEngineAndThePlatform) {
    // A copy, put back at the end because the callbacks below capture this test's locals by
    // reference and must not be called after it returns.
    Device::Backend saved = Device::backend();
    int rumbles = 0;
    bool awake = false;
    Device::backend().vibrate = [&] { ++rumbles; };
    Device::backend().keepScreenAwake = [&](bool on) { awake = on; };
    {
        Engine engine;
        Device& device = *engine.system<Device>();
        device.vibrate();
        device.vibrate();
        device.setKeepScreenAwake(true);
        EXPECT_EQ(device.vibrationCount(), 2);
        EXPECT_TRUE(device.screenKeptAwake());
        EXPECT_FALSE(device.quitRequested());
        device.quit();
        EXPECT_TRUE(device.quitRequested());
    }
    EXPECT_EQ(rumbles, 2);
    EXPECT_TRUE(awake);
    {
        Engine next;  // the platform's backend is the process's, for every engine
        next.system<Device>()->vibrate();
        EXPECT_EQ(next.system<Device>()->vibrationCount(), 1);
    }
    // Two from the first engine and one from the second, whose own count started again from zero.
    EXPECT_EQ(rumbles, 3);
    Device::backend() = saved;
}

}  // namespace
}  // namespace nl::test
