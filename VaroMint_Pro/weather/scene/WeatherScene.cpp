#include "VaroMint_Pro/weather/scene/WeatherScene.h"

#include "VaroMint_Pro/weather/scene/WeatherSource.h"

#include <QLinearGradient>
#include <QPainter>

namespace varomint {

namespace {

LoopedSceneView::Placeholder skyGradient(WeatherCategory category) {
    return [palette = weatherPalette(category)](QPainter& p, const QRectF& rect) {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, palette.top);
        g.setColorAt(1, palette.bottom);
        p.fillRect(rect, g);
    };
}

}  // namespace

WeatherScene::WeatherScene(platform::WeatherCondition condition, bool isDay, QWidget* parent,
                           platform::Platform* platform, ParticleSource particles)
    : LoopedSceneView(nullptr, skyGradient(weatherCategory(condition, isDay)), parent, platform),
      condition_(condition), isDay_(isDay), category_(weatherCategory(condition, isDay)),
      particleSource_(particles ? std::move(particles) : ParticleSource([] { return WeatherParticles::generate(); })) {}

void WeatherScene::showEvent(QShowEvent* event) {
    if (!particles_) {
        particles_ = particleSource_();
        setSource(std::make_shared<const WeatherSource>(category_, *particles_));
    }
    LoopedSceneView::showEvent(event);
}

}  // namespace varomint
