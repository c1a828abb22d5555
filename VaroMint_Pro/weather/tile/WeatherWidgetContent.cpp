#include "VaroMint_Pro/weather/tile/WeatherWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/scene/WeatherScene.h"
#include "VaroMint_Pro/weather/tile/WeatherRefreshSchedule.h"
#include "VaroMint_Pro/weather/tile/WeatherTemperatureText.h"
#include "VaroMint_Pro/weather/tile/WeatherTileNotice.h"
#include "VaroMint_Pro/weather/tile/WeatherTileText.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackGeometry.h"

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

WeatherWidgetContent::WeatherWidgetContent(QSizeF size, bool isVertical, WeatherSettings settings,
                                           std::shared_ptr<WeatherClient> weather, QWidget* parent,
                                           platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      weather_(std::move(weather)),
      size_(size),
      isVertical_(isVertical),
      settings_(std::move(settings)),
      fade_(platform_),
      sceneFade_(platform_) {
    setObjectName(QStringLiteral("weatherWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    text_ = new WeatherTileText(this);
    updateScene(false);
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

QString WeatherWidgetContent::titleText() const {
    return snapshot_ ? QString() : weatherTileTitle(platform_.localizer());
}

bool WeatherWidgetContent::isRefreshing() const { return refreshTask_ && !refreshTask_->isDone(); }

platform::Task<bool> WeatherWidgetContent::refresh() { return refreshIn(QPointer(this), weather_, settings_); }

platform::Task<void> WeatherWidgetContent::refreshLoop() { return loopIn(QPointer(this), weather_, settings_); }

platform::Task<bool> WeatherWidgetContent::refreshIn(QPointer<WeatherWidgetContent> tile,
                                                     std::shared_ptr<WeatherClient> weather,
                                                     WeatherSettings settings) {
    const WeatherResult<WeatherClient::ResolvedLocation> place = co_await weather->resolveLocation(
        settings.useCurrentLocation, settings.locationLat, settings.locationLon, settings.locationName);
    if (!place) {
        if (!(co_await platform::isCancelled()) && tile) tile->showUnavailable(place.error());
        co_return false;
    }
    const double latitude = place->latitude, longitude = place->longitude;
    if (weather->hasFreshForecast(latitude, longitude)) {
        if (const std::optional<WeatherForecastData> cached = weather->cachedForecastData(latitude, longitude)) {
            if (!(co_await platform::isCancelled()) && tile) tile->showSnapshot(cached->current, true);
            co_return true;
        }
    }
    const WeatherClient::ForecastResult fetched = co_await weather->fetchForecast(latitude, longitude);
    if (fetched) {
        // Stored even when the tile has gone meanwhile: the next view of this place needs no request.
        weather->storeForecast(*fetched, place->name, latitude, longitude);
        if (!(co_await platform::isCancelled()) && tile) tile->showSnapshot(fetched->current, true);
        co_return true;
    }
    if (!(co_await platform::isCancelled()) && tile && !tile->snapshot_) {
        if (const std::optional<WeatherForecastData> stale = weather->cachedForecastData(latitude, longitude))
            tile->showSnapshot(stale->current, false);
        else
            tile->showUnavailable(fetched.error());
    }
    co_return false;
}

platform::Task<void> WeatherWidgetContent::loopIn(QPointer<WeatherWidgetContent> tile,
                                                  std::shared_ptr<WeatherClient> weather,
                                                  WeatherSettings settings) {
    WeatherRefreshSchedule schedule;
    while (!(co_await platform::isCancelled())) {
        const bool succeeded = co_await refreshIn(tile, weather, settings);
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
    refreshTask_ = platform::spawn(platform_.executor().main(), loopIn(QPointer(this), weather_, settings_));
}

void WeatherWidgetContent::stopRefreshing() {
    if (!refreshTask_) return;
    refreshTask_->cancel();
    refreshTask_.reset();
}

void WeatherWidgetContent::showSnapshot(const WeatherSnapshot& snapshot, bool animated) {
    const bool first = !snapshot_;
    snapshot_ = snapshot;
    unavailableReason_.reset();
    updateScene(animated);
    layoutParts();
    if (!animated || !first) return;
    // The texts fade in with the new sky.
    textOpacity_ = 0;
    text_->setOpacity(0);
    curveTo(fade_, kSnapshotAnimation, TimingCurve::easeInOut(), textOpacity_, 1,
            [this] { text_->setOpacity(textOpacity_); });
}

void WeatherWidgetContent::showUnavailable(const WeatherFailure& failure) {
    if (snapshot_) return;
    unavailableReason_ = weatherTileReason(failure, platform_.localizer());
    layoutParts();
}

void WeatherWidgetContent::updateScene(bool animated) {
    const QString identity = sceneIdentity(snapshot_);
    const double target = snapshot_ ? 1.0 : kDimmedSceneOpacity;
    if (identity != sceneIdentity_ || !scene_) {
        sceneIdentity_ = identity;
        delete outgoingScene_;
        outgoingScene_ = scene_;
        scene_ = new WeatherScene(snapshot_ ? snapshot_->condition : WeatherCondition::clear,
                                  snapshot_ ? snapshot_->isDay : true, this, &platform_);
        scene_->setAttribute(Qt::WA_TransparentForMouseEvents);
        scene_->setOpacity(animated && outgoingScene_ ? 0.0 : target);
        scene_->stackUnder(text_);
        if (outgoingScene_) outgoingScene_->stackUnder(scene_);
        if (isVisible()) scene_->show();
        if (!animated) delete outgoingScene_;
    }
    sceneOpacity_ = scene_->opacity();
    if (!animated) {
        sceneFade_.stop();
        scene_->setOpacity(target);
        return;
    }
    // The new sky fades in over the old one, which goes when it is covered.
    curveTo(
        sceneFade_, kSnapshotAnimation, TimingCurve::easeInOut(), sceneOpacity_, target,
        [this] {
            if (scene_) scene_->setOpacity(sceneOpacity_);
        },
        [this] { delete outgoingScene_; });
}

void WeatherWidgetContent::layoutParts() {
    const QRect all = rect();
    // The sky reaches the card's edge, so it takes the card's rounded corners.
    const double radius = WidgetStackGeometry::cardCornerRadius(
        std::min(all.width(), all.height()), Defaults::standard().get(SettingsKeys::cardCornerRadiusExtra()));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(all), radius, radius);
    const QRegion shown(outline.toFillPolygon().toPolygon());
    for (WeatherScene* scene : {scene_.data(), outgoingScene_.data()}) {
        if (!scene) continue;
        scene->setGeometry(all);
        scene->setOutline(shown);
    }
    text_->setGeometry(all);
    text_->raise();
    text_->setContent(layout(), snapshot_ ? WeatherTileText::Texts{temperatureText(),
                                                                    snapshot_->conditionDescription, highText(),
                                                                    lowText()}
                                          : WeatherTileText::Texts{.title = titleText(),
                                                                   .reason = unavailableReason_.value_or(QString())});
}

WeatherScene* WeatherWidgetContent::scene() const { return scene_.data(); }

}  // namespace varomint
