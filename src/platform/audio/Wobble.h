#pragma once
#include <cmath>

namespace nl {

// A slow sine wave (vibrato, tremolo) by turning a unit vector a fixed angle each sample; in
// double, the drift over the longest note is far below hearing.
class Wobble {
public:
    Wobble(float hertz, float sampleRate) : Wobble(2.0 * 3.14159265358979 * hertz / sampleRate) {}
    float sine() const { return static_cast<float>(y_); }
    float cosine() const { return static_cast<float>(x_); }
    void next() {
        double x = x_ * c_ - y_ * s_;
        y_ = x_ * s_ + y_ * c_;
        x_ = x;
    }

private:
    explicit Wobble(double radiansPerSample)
        : c_(std::cos(radiansPerSample)), s_(std::sin(radiansPerSample)) {}
    double c_, s_, x_ = 1, y_ = 0;
};

}  // namespace nl
