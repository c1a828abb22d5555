#pragma once

#include "VaroMint_Pro/ui/LoopedScene.h"
#include "VaroMint_Pro/weather/scene/WeatherCategory.h"
#include "VaroMint_Pro/weather/scene/WeatherParticles.h"

class QPainter;

namespace varomint {

// Draws one frame of a weather sky into `painter` (points, origin top left): the category's
// gradient, then its sun, stars, clouds, mist, lightning, rain or snow. A pure function of its
// arguments, safe on any thread; `time` is in seconds, `progress` the loop's fraction in [0, 1).
void drawWeatherFrame(QPainter& painter, WeatherCategory category, const WeatherParticles& particles, double width,
                      double height, double time, double progress);

// What the looped-scene host renders for one weather sky. Two sources are equal when their
// categories are: new particles alone never render the loop again.
class WeatherSource final : public LoopedSceneSource {
public:
    WeatherSource(WeatherCategory category, WeatherParticles particles);

    WeatherCategory category() const { return category_; }
    const WeatherParticles& particles() const { return particles_; }

    int fps() const override;
    double loopDuration() const override;
    double maxPixelDimension() const override { return 160; }
    void drawFrame(QPainter& painter, double width, double height, double time, double progress) const override;
    bool equals(const LoopedSceneSource& other) const override;

private:
    WeatherCategory category_;
    WeatherParticles particles_;
};

}  // namespace varomint
