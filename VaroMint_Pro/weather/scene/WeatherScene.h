#pragma once

#include "VaroMint_Pro/ui/LoopedSceneView.h"
#include "VaroMint_Pro/weather/scene/WeatherCategory.h"
#include "VaroMint_Pro/weather/scene/WeatherParticles.h"

#include "Platform/weather/WeatherCondition.h"

#include <functional>
#include <optional>

namespace varomint {

// The animated sky behind the weather tile and panel: the looped scene of a condition's
// category, over a plain gradient of its two colours until the frames are rendered. Its
// particles are drawn when it is first shown and kept for its life, so a new condition or day
// flag takes a new scene. [main]
class WeatherScene : public LoopedSceneView {
    Q_OBJECT

public:
    using ParticleSource = std::function<WeatherParticles()>;

    // `particles` defaults to WeatherParticles::generate (fresh for every scene).
    WeatherScene(platform::WeatherCondition condition, bool isDay, QWidget* parent = nullptr,
                 platform::Platform* platform = nullptr, ParticleSource particles = {});

    static WeatherCategory category(platform::WeatherCondition condition, bool isDay) {
        return weatherCategory(condition, isDay);
    }
    WeatherCategory category() const { return category_; }
    platform::WeatherCondition condition() const { return condition_; }
    bool isDay() const { return isDay_; }
    // None until the scene has been shown.
    const std::optional<WeatherParticles>& particles() const { return particles_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::WeatherCondition condition_;
    bool isDay_;
    WeatherCategory category_;
    ParticleSource particleSource_;
    std::optional<WeatherParticles> particles_;
};

}  // namespace varomint
