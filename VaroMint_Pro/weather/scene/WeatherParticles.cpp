#include "VaroMint_Pro/weather/scene/WeatherParticles.h"

#include <QRandomGenerator>

#include <cstdint>

namespace varomint {

namespace {

// Uniform in [low, high], both ends included: 53 random bits over the largest 53-bit value.
double uniform(QRandomGenerator& random, double low, double high) {
    constexpr std::uint64_t kMax = (std::uint64_t(1) << 53) - 1;
    const double unit = double(random.generate64() >> 11) / double(kMax);
    return low + (high - low) * unit;
}

}  // namespace

WeatherParticles WeatherParticles::generate() {
    return generate(*QRandomGenerator::system());
}

WeatherParticles WeatherParticles::generate(QRandomGenerator& random) {
    // Each field is drawn in its own statement so the order of the draws is fixed.
    const auto u = [&random](double low, double high) { return uniform(random, low, high); };
    WeatherParticles p;
    p.rain.reserve(kRainCount);
    for (int i = 0; i < kRainCount; ++i) {
        RainSeed s{};
        s.x = u(0, 1);
        s.speed = u(0.5, 1.4);
        s.phase = u(0, 1);
        p.rain.push_back(s);
    }
    p.snow.reserve(kSnowCount);
    for (int i = 0; i < kSnowCount; ++i) {
        SnowSeed s{};
        s.x = u(0, 1);
        s.speed = u(0.15, 0.4);
        s.phase = u(0, 1);
        s.drift = u(-1, 1);
        s.scale = u(0.2, 1.0);
        p.snow.push_back(s);
    }
    p.stars.reserve(kStarCount);
    for (int i = 0; i < kStarCount; ++i) {
        StarSeed s{};
        s.x = u(0.02, 0.98);
        s.y = u(0.05, 0.8);
        s.brightness = u(0.25, 1.0);
        s.twinkleSpeed = u(0.4, 2.0);
        s.phase = u(0, 1);
        p.stars.push_back(s);
    }
    p.clouds.reserve(kCloudCount);
    for (int i = 0; i < kCloudCount; ++i) {
        CloudSeed s{};
        s.x = u(0, 1);
        s.y = u(0.12, 0.55);
        s.scale = u(0.4, 1.0);
        s.phase = u(0, 1);
        p.clouds.push_back(s);
    }
    p.fogLayers.reserve(kFogCount);
    for (int i = 0; i < kFogCount; ++i) {
        FogSeed s{};
        s.x = u(0.1, 0.9);
        s.y = u(0.1, 0.9);
        s.scale = u(0.5, 1.2);
        s.speed = u(0.1, 0.3);
        s.phase = u(0, 1);
        p.fogLayers.push_back(s);
    }
    return p;
}

}  // namespace varomint
