#include "VaroMint_Pro/weather/tile/WeatherWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/scene/WeatherScene.h"
#include "VaroMint_Pro/weather/tile/WeatherRefreshSchedule.h"
#include "VaroMint_Pro/weather/tile/WeatherTemperatureText.h"
#include "VaroMint_Pro/weather/tile/WeatherTileText.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackGeometry.h"

#include <QGraphicsOpacityEffect>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>

#include <cmath>

namespace varomint {

namespace {

QString sceneIdentity(const std::optional<WeatherSnapshot>& snapshot) {
    const WeatherCondition condition = snapshot ? snapshot->condition : WeatherCondition::clear;
    const bool isDay = snapshot ? snapshot->isDay : true;
    return platform::weatherConditionRawValue(condition) + u'-' +
           (isDay ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace

WeatherWidgetContent::WeatherWidgetContent(QSizeF size, bool isVertical, WeatherSettings settings, QWidget* parent,
                                           platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      size_(size),
      isVertical_(isVertical),
      settings_(std::move(settings)),
      fade_(platform_) {
    setObjectName(QStringLiteral("weatherWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    text_ = new WeatherTileText(this);
    updateScene();
    layoutParts();
}

WeatherWidgetContent::~WeatherWidgetContent() { stopRefreshing(); }

QString WeatherWidgetContent::formatTemperature(double celsius, WeatherTemperatureUnit unit) {
    return weatherTemperatureText(celsius, showsFahrenheit(unit, platform::Platform::current().localizer()));
}

QString WeatherWidgetContent::refreshIdentity(const WeatherSettings& s) {
    return (s.useCurrentLocation ? QStringLiteral("true") : QStringLiteral("false")) + u'-' +
           shortestNumberText(s.locationLat) + u',' + shortestNumberText(s.locationLon);
}

void WeatherWidgetContent::setSettings(WeatherSettings settings) {
    const bool restart = refreshIdentity(settings) != refreshIdentity(settings_);
    settings_ = std::move(settings);
    layoutParts();
    if (restart && refreshTask_) {
        stopRefreshing();
        startRefreshing();
    }
}

QString WeatherWidgetContent::temperatureText() const {
    return snapshot_ ? formatTemperature(snapshot_->temperature, settings_.temperatureUnit) : QString();
}

QString WeatherWidgetContent::highText() const {
    return snapshot_ ? formatTemperature(snapshot_->highTemperature, settings_.temperatureUnit) : QString();
}

QString WeatherWidgetContent::lowText() const {
    return snapshot_ ? formatTemperature(snapshot_->lowTemperature, settings_.temperatureUnit) : QString();
}

bool WeatherWidgetContent::isRefreshing() const { return refreshTask_ && !refreshTask_->isDone(); }

platform::Task<bool> WeatherWidgetContent::refresh() { return refreshIn(QPointer(this), settings_); }

platform::Task<void> WeatherWidgetContent::refreshLoop() { return loopIn(QPointer(this), settings_); }

platform::Task<bool> WeatherWidgetContent::refreshIn(QPointer<WeatherWidgetContent> tile, WeatherSettings settings) {
    const WeatherResult<WeatherClient::ResolvedLocation> place = co_await WeatherClient::resolveLocation(
        settings.useCurrentLocation, settings.locationLat, settings.locationLon, settings.locationName);
    if (!place) co_return false;
    const double latitude = place->latitude, longitude = place->longitude;
    if (WeatherClient::hasFreshForecast(latitude, longitude)) {
        if (const std::optional<WeatherForecastData> cached = WeatherClient::cachedForecastData(latitude, longitude)) {
            if (!(co_await platform::isCancelled()) && tile) tile->showSnapshot(cached->current, true);
            co_return true;
        }
    }
    const WeatherClient::ForecastResult fetched = co_await WeatherClient::fetchForecast(latitude, longitude);
    if (fetched) {
        // Stored even when the tile has gone meanwhile: the next view of this place needs no request.
        WeatherClient::storeForecast(*fetched, place->name, latitude, longitude);
        if (!(co_await platform::isCancelled()) && tile) tile->showSnapshot(fetched->current, true);
        co_return true;
    }
    if (!(co_await platform::isCancelled()) && tile && !tile->snapshot_) {
        if (const std::optional<WeatherForecastData> stale = WeatherClient::cachedForecastData(latitude, longitude))
            tile->showSnapshot(stale->current, false);
    }
    co_return false;
}

platform::Task<void> WeatherWidgetContent::loopIn(QPointer<WeatherWidgetContent> tile, WeatherSettings settings) {
    WeatherRefreshSchedule schedule;
    while (!(co_await platform::isCancelled())) {
        const bool succeeded = co_await refreshIn(tile, settings);
        const platform::Result<void> slept = co_await platform::sleep(schedule.next(succeeded));
        if (!slept || co_await platform::isCancelled()) co_return;
    }
}

void WeatherWidgetContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startRefreshing();
}

void WeatherWidgetContent::hideEvent(QHideEvent* event) {
    stopRefreshing();
    QWidget::hideEvent(event);
}

void WeatherWidgetContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

void WeatherWidgetContent::startRefreshing() {
    if (refreshTask_) return;
    refreshTask_ = platform::spawn(platform_.executor().main(), loopIn(QPointer(this), settings_));
}

void WeatherWidgetContent::stopRefreshing() {
    if (!refreshTask_) return;
    refreshTask_->cancel();
    refreshTask_.reset();
}

void WeatherWidgetContent::showSnapshot(const WeatherSnapshot& snapshot, bool animated) {
    const bool first = !snapshot_;
    snapshot_ = snapshot;
    updateScene();
    layoutParts();
    if (!animated || !first) return;
    // The texts fade in with the new sky.
    textOpacity_ = 0;
    text_->setOpacity(0);
    curveTo(fade_, kSnapshotAnimation, TimingCurve::easeInOut(), textOpacity_, 1,
            [this] { text_->setOpacity(textOpacity_); });
}

void WeatherWidgetContent::updateScene() {
    const QString identity = sceneIdentity(snapshot_);
    const double opacity = snapshot_ ? 1.0 : kDimmedSceneOpacity;
    if (identity != sceneIdentity_ || !scene_) {
        sceneIdentity_ = identity;
        delete scene_;
        scene_ = new WeatherScene(snapshot_ ? snapshot_->condition : WeatherCondition::clear,
                                  snapshot_ ? snapshot_->isDay : true, this, &platform_);
        scene_->setAttribute(Qt::WA_TransparentForMouseEvents);
        scene_->setGraphicsEffect(new QGraphicsOpacityEffect(scene_));
        scene_->lower();
        if (isVisible()) scene_->show();
    }
    static_cast<QGraphicsOpacityEffect*>(scene_->graphicsEffect())->setOpacity(opacity);
}

void WeatherWidgetContent::layoutParts() {
    const QRect all = rect();
    if (scene_) {
        scene_->setGeometry(all);
        // The sky reaches the card's edge, so it takes the card's rounded corners.
        const double radius = WidgetStackGeometry::cardCornerRadius(
            std::min(all.width(), all.height()), Defaults::standard().get(SettingsKeys::cardCornerRadiusExtra()));
        QPainterPath outline;
        outline.addRoundedRect(QRectF(all), radius, radius);
        scene_->setMask(QRegion(outline.toFillPolygon().toPolygon()));
    }
    text_->setGeometry(all);
    text_->raise();
    text_->setContent(layout(), snapshot_ ? WeatherTileText::Texts{temperatureText(),
                                                                    snapshot_->conditionDescription, highText(),
                                                                    lowText()}
                                          : WeatherTileText::Texts{});
}

WeatherScene* WeatherWidgetContent::scene() const { return scene_.data(); }

}  // namespace varomint
