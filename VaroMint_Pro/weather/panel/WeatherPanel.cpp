#include "VaroMint_Pro/weather/panel/WeatherPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/panel/WeatherPanelFront.h"
#include "VaroMint_Pro/weather/scene/WeatherScene.h"
#include "VaroMint_Pro/weather/tile/WeatherTemperatureText.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QTimeZone>

#include <cmath>

namespace varomint {

namespace {

constexpr double kDimmedSceneOpacity = 0.4;
const QString kPlaceholderSymbol = QStringLiteral("cloud.fill");

// Where a widget is given a city of its own, for the failures a city mends.
std::optional<QString> placeHint(const WeatherFailure& failure, const platform::Localizer& localizer) {
    const WeatherError* own = std::get_if<WeatherError>(&failure);
    if (!own) return std::nullopt;
    const QString comment = QStringLiteral("Weather panel hint on choosing a city");
    switch (own->kind()) {
    case WeatherError::Kind::noLocationService:
        return localizer.localized(
            QStringLiteral("To choose a city instead, turn off Use Current Location for this widget in Settings › Stacks."),
            comment);
    case WeatherError::Kind::noTimeZoneCity:
    case WeatherError::Kind::cityNotFound:
        return localizer.localized(QStringLiteral("Choose a city for this widget in Settings › Stacks."), comment);
    default:
        return std::nullopt;
    }
}

}  // namespace

WeatherPanel::WeatherPanel(Fields fields, std::shared_ptr<WeatherClient> weather, QWidget* parent,
                           platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      weather_(std::move(weather)),
      fields_(std::move(fields)),
      forecastData_(fields_.forecastData),
      resolvedLocationName_(fields_.resolvedLocationName) {
    setObjectName(QStringLiteral("weatherPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    front_ = new WeatherPanelFront(*this);
    updateScene();
    resize(sizeHint());
}

WeatherPanel::~WeatherPanel() {
    if (loadTask_) loadTask_->cancel();
}

void WeatherPanel::toggleShowHourly() {
    showHourly_ = !showHourly_;
    changed();
}

bool WeatherPanel::isLoading() const { return loadTask_ && !loadTask_->isDone(); }

// ---- What it shows

WeatherCondition WeatherPanel::currentCondition() const {
    return forecastData_ ? forecastData_->current.condition : WeatherCondition::clear;
}

bool WeatherPanel::currentIsDay() const { return forecastData_ ? forecastData_->current.isDay : true; }

QString WeatherPanel::headerTitle() const {
    if (resolvedLocationName_) return *resolvedLocationName_;
    if (loadErrorMessage_) return *loadErrorMessage_;
    // A place that has no name still shows its forecast: the title must not claim to be loading.
    if (forecastData_) return {};
    return platform_.localizer().localized(QStringLiteral("Loading…"), QStringLiteral("Weather panel loading placeholder"));
}

QString WeatherPanel::formattedTemperature(double celsius) const {
    return weatherTemperatureText(celsius, showsFahrenheit(fields_.temperatureUnit, platform_.localizer()));
}

QString WeatherPanel::hourLabel(const QDateTime& date) const {
    const QTimeZone zone = platform_.clock().timeZone();
    const QDateTime local = date.toTimeZone(zone);
    const QDateTime now = platform_.clock().now().toTimeZone(zone);
    if (local.date() == now.date() && local.time().hour() == now.time().hour())
        return platform_.localizer().localized(QStringLiteral("Now"), QStringLiteral("Weather forecast current hour label"));
    return local.toString(QStringLiteral("HH")) + QStringLiteral(" h");
}

QString WeatherPanel::dayLabel(const QDateTime& date) const {
    const QTimeZone zone = platform_.clock().timeZone();
    const QDate day = date.toTimeZone(zone).date();
    if (day == platform_.clock().now().toTimeZone(zone).date())
        return platform_.localizer().localized(QStringLiteral("Today"), QStringLiteral("Weather forecast today label"));
    const QLocale locale(platform_.localizer().preferredLanguages().value(0, QStringLiteral("en")));
    return locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
}

QString WeatherPanel::temperatureText() const {
    return forecastData_ ? formattedTemperature(forecastData_->current.temperature) : fields_.placeholder;
}

std::optional<QString> WeatherPanel::feelsLikeText() const {
    if (!forecastData_) return std::nullopt;
    return safeLocalizedFormat(QStringLiteral("Feels like %@"), {formattedTemperature(forecastData_->current.feelsLike)});
}

std::optional<QString> WeatherPanel::placeHintText() const {
    return forecastData_ ? std::nullopt : placeHint_;
}

QString WeatherPanel::conditionSymbol() const {
    return forecastData_ ? forecastData_->current.symbolName : kPlaceholderSymbol;
}

QString WeatherPanel::conditionText() const {
    return forecastData_ ? forecastData_->current.conditionDescription : fields_.placeholder;
}

QString WeatherPanel::lowText() const {
    return forecastData_ ? formattedTemperature(forecastData_->current.lowTemperature) : fields_.placeholder;
}

QString WeatherPanel::highText() const {
    return forecastData_ ? formattedTemperature(forecastData_->current.highTemperature) : fields_.placeholder;
}

QList<WeatherPanel::HourCell> WeatherPanel::hourCells() const {
    QList<HourCell> cells;
    if (!forecastData_ || forecastData_->hourly.isEmpty()) {
        for (int i = 0; i < kHourColumns; ++i)
            cells.append({QStringLiteral("-- h"), kPlaceholderSymbol, fields_.placeholder});
        return cells;
    }
    const QList<HourForecast>& hours = forecastData_->hourly;
    const qsizetype shown = showHourly_ ? hours.size() : std::min<qsizetype>(hours.size(), kHourColumns);
    for (qsizetype i = 0; i < shown; ++i)
        cells.append({hourLabel(hours[i].date), hours[i].symbolName, formattedTemperature(hours[i].temperature)});
    return cells;
}

QList<WeatherPanel::DayRow> WeatherPanel::dayRows() const {
    QList<DayRow> rows;
    if (showHourly_) return rows;
    if (!forecastData_ || forecastData_->daily.isEmpty()) {
        for (int i = 0; i < kHourColumns; ++i)
            rows.append({QStringLiteral("--"), kPlaceholderSymbol, fields_.placeholder, fields_.placeholder});
        return rows;
    }
    for (const DayForecast& day : forecastData_->daily)
        rows.append({dayLabel(day.date), day.symbolName, formattedTemperature(day.lowTemperature),
                     formattedTemperature(day.highTemperature)});
    return rows;
}

QSize WeatherPanel::sizeHint() const { return {int(kWidth), int(std::ceil(front_->heightFor(*this)))}; }

// ---- Loading

platform::Task<std::optional<WeatherFailure>> WeatherPanel::loadForecast() {
    return loadIn(QPointer(this), weather_, fields_);
}

platform::Task<void> WeatherPanel::loadWithRetries() { return retriesIn(QPointer(this), weather_, fields_); }

platform::Task<std::optional<WeatherFailure>> WeatherPanel::loadIn(QPointer<WeatherPanel> panel,
                                                                   std::shared_ptr<WeatherClient> weather,
                                                                   Fields settings) {
    const WeatherResult<WeatherClient::ResolvedLocation> place = co_await weather->resolveLocation(
        settings.useCurrentLocation, settings.locationLat, settings.locationLon, settings.locationName);
    if (!place) co_return place.error();
    const double latitude = place->latitude, longitude = place->longitude;
    if (!panel) co_return std::nullopt;
    // What the cache holds is shown at once, whatever its age.
    if (std::optional<WeatherForecastData> cached = weather->cachedForecastData(latitude, longitude)) {
        panel->forecastData_ = std::move(cached);
        std::optional<QString> stored = weather->cachedLocationName(latitude, longitude);
        panel->resolvedLocationName_ = stored ? stored : place->name;
    } else {
        panel->resolvedLocationName_ = place->name;
    }
    panel->changed();
    if (weather->hasFreshForecast(latitude, longitude)) co_return std::nullopt;

    WeatherClient::ForecastResult fetched = co_await weather->fetchForecast(latitude, longitude);
    if (!fetched) co_return fetched.error();
    // A forecast that arrives after the card closed is neither stored nor shown.
    if (co_await platform::isCancelled() || !panel) co_return std::nullopt;
    weather->storeForecast(*fetched, place->name, latitude, longitude);
    panel->forecastData_ = std::move(*fetched);
    panel->changed();
    co_return std::nullopt;
}

platform::Task<void> WeatherPanel::retriesIn(QPointer<WeatherPanel> panel, std::shared_ptr<WeatherClient> weather,
                                             Fields settings) {
    for (int attempt = 1;; ++attempt) {
        if (co_await platform::isCancelled()) co_return;
        const std::optional<WeatherFailure> failure = co_await loadIn(panel, weather, settings);
        if (co_await platform::isCancelled() || !panel) co_return;
        if (!failure) {
            panel->loadErrorMessage_.reset();
            panel->placeHint_.reset();
            panel->changed();
            co_return;
        }
        const WeatherError* own = std::get_if<WeatherError>(&*failure);
        panel->loadErrorMessage_ = own ? own->errorDescription(panel->platform_.localizer())
                                       : panel->platform_.localizer().localized(
                                             QStringLiteral("Weather unavailable"),
                                             QStringLiteral("Weather panel error placeholder"));
        panel->placeHint_ = placeHint(*failure, panel->platform_.localizer());
        panel->changed();
        if (attempt == kMaxAttempts) co_return;
        const platform::Result<void> slept = co_await platform::sleep(kRetryDelay);
        if (!slept || co_await platform::isCancelled()) co_return;
    }
}

// ---- View

void WeatherPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loadTask_)
        loadTask_ = platform::spawn(platform_.executor().main(), retriesIn(QPointer(this), weather_, fields_));
}

void WeatherPanel::hideEvent(QHideEvent* event) {
    // Each appearance has its own load; a hidden card loads no more.
    if (loadTask_) loadTask_->cancel();
    loadTask_.reset();
    QWidget::hideEvent(event);
}

void WeatherPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    front_->setGeometry(rect());
    if (!scene_) return;
    scene_->setGeometry(rect());
    // The sky keeps inside the card's rounded corners.
    const double radius = Defaults::standard().get(SettingsKeys::panelCornerRadius()) + 1.5;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), radius, radius);
    scene_->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void WeatherPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        toggleShowHourly();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void WeatherPanel::changed() {
    updateScene();
    front_->update();
    updateGeometry();
    resize(sizeHint());
}

void WeatherPanel::updateScene() {
    const QString identity = platform::weatherConditionRawValue(currentCondition()) + u'-' +
                             (currentIsDay() ? QStringLiteral("true") : QStringLiteral("false"));
    if (identity != sceneIdentity_ || !scene_) {
        sceneIdentity_ = identity;
        delete scene_;
        scene_ = new WeatherScene(currentCondition(), currentIsDay(), this, &platform_);
        scene_->setAttribute(Qt::WA_TransparentForMouseEvents);
        scene_->lower();
        QResizeEvent placed(size(), size());
        resizeEvent(&placed);
        if (isVisible()) scene_->show();
    }
    scene_->setOpacity(forecastData_ ? 1.0 : kDimmedSceneOpacity);
}

WeatherScene* WeatherPanel::scene() const { return scene_.data(); }

}  // namespace varomint
