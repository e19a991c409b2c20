#pragma once
#include "platform/input/Device.h"

namespace nl::test {

// Plays the test on another device (a phone that tilts, one steered by touch), and puts the
// device's services back afterwards.
class DeviceControlsScope {
public:
    explicit DeviceControlsScope(Device::Controls controls) : saved_(Device::backend()) {
        Device::backend().controls = [controls] { return controls; };
    }
    ~DeviceControlsScope() { Device::backend() = saved_; }
    DeviceControlsScope(const DeviceControlsScope&) = delete;
    DeviceControlsScope& operator=(const DeviceControlsScope&) = delete;

private:
    Device::Backend saved_;
};

}  // namespace nl::test
