#pragma once

#include <vector>

class QRandomGenerator;

namespace varomint {

// The random parts of one weather scene, drawn once and kept while the scene lives. Positions
// are fractions of the scene's width and height (y downwards), phases fractions of a cycle.
struct WeatherParticles {
    struct RainSeed {
        double x, speed, phase;
    };
    struct SnowSeed {
        double x, speed, phase, drift, scale;
    };
    struct StarSeed {
        double x, y, brightness, twinkleSpeed, phase;
    };
    struct CloudSeed {
        double x, y, scale, phase;
    };
    struct FogSeed {
        double x, y, scale, speed, phase;
    };

    static constexpr int kRainCount = 40;
    static constexpr int kSnowCount = 35;
    static constexpr int kStarCount = 25;
    static constexpr int kCloudCount = 10;
    static constexpr int kFogCount = 8;

    std::vector<RainSeed> rain;
    std::vector<SnowSeed> snow;
    std::vector<StarSeed> stars;
    std::vector<CloudSeed> clouds;
    std::vector<FogSeed> fogLayers;

    // Fresh particles from the system's generator: every scene differs.
    static WeatherParticles generate();
    // The same from `random`, drawing rain, snow, stars, clouds and fog in that order and each
    // seed's fields in their declared order, every one uniformly from its closed range.
    static WeatherParticles generate(QRandomGenerator& random);
};

}  // namespace varomint
