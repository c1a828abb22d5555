#include "VaroMint_Pro/settingspages/widgets/WeatherWidgetOptions.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/location/LocationManager.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetSettingsField.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/WeatherLocationService.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <array>

namespace varomint {

namespace {

using settingsrows::localized;

constexpr std::array kUnits{WeatherTemperatureUnit::system, WeatherTemperatureUnit::celsius,
                            WeatherTemperatureUnit::fahrenheit};
constexpr double kClearSymbolOpacity = 0.68;
constexpr double kClearSymbolSize = 15;

// User-perceived characters, as the two-character minimum counts them.
qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

// The location manager's permission steps when the user turns the device's location on.
void requestLocationAccess(WeatherLocationService& service) {
    platform::LocationManager& manager = service.manager();
    if (!manager.servicesEnabled()) {
        service.openLocationServicesSettings();
        return;
    }
    switch (manager.authorizationStatus()) {
    case platform::LocationAuthorization::notDetermined:
        platform::Platform::current().application().activate(true);
        manager.requestWhenInUseAuthorization();
        break;
    case platform::LocationAuthorization::restricted:
    case platform::LocationAuthorization::denied:
        service.openLocationServicesSettings();
        break;
    case platform::LocationAuthorization::authorizedAlways:
    case platform::LocationAuthorization::authorizedWhenInUse:
        break;
    }
}

// The result list's rounded ground.
class ResultGround : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(path, palette().color(QPalette::Base));
        painter.setPen(QPen(corvalle::SettingsColors::of(*this).primaryAt(0.1), 1));
        painter.drawPath(path);
    }
};

// One found place: its name in the caption font, the whole padded row taking clicks.
class ResultRow : public QAbstractButton {
public:
    // The name is kept apart from the button's text, which would make an "&" a shortcut.
    ResultRow(const QString& name, QWidget* parent) : QAbstractButton(parent), name_(name) {
        setAccessibleName(name);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setFont(corvalle::settingsFont(corvalle::SettingsFont::caption, parent->font()));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(name_) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY};
    }
    QSize minimumSizeHint() const override { return {2 * kPaddingX, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
        if (underMouse()) painter.fillRect(rect(), colors.primaryAt(0.06));
        painter.setPen(colors.primary);
        const QRect area = rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
        // A long name is cut, never drawn over the edge.
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetrics(font()).elidedText(name_, Qt::ElideRight, area.width()));
    }

private:
    QString name_;
    static constexpr int kPaddingX = 8;
    static constexpr int kPaddingY = 4;
};

}  // namespace

struct WeatherWidgetOptions::SearchState {
    platform::TaskHandle<> task;
    std::function<void(QList<GeocodingResult>)> deliver;
};

platform::Task<void> WeatherWidgetOptions::runSearch(std::weak_ptr<SearchState> state, PlaceSearch search,
                                                    QString text) {
    // A wait cut short by a newer keystroke goes on to the check below.
    (void)co_await platform::sleep(std::chrono::duration_cast<platform::Duration>(kSearchDelay));
    if (co_await platform::isCancelled()) co_return;
    WeatherResult<QList<GeocodingResult>> found = co_await search(text);
    if (co_await platform::isCancelled()) co_return;
    const auto live = state.lock();
    if (!live || !live->deliver) co_return;
    live->deliver(found ? std::move(*found) : QList<GeocodingResult>{});
}

WeatherSettings WeatherWidgetOptions::settings(const WidgetInstance& instance) {
    return widgetSettingsOr(instance, WeatherSettings{});
}

WeatherWidgetOptions::WeatherWidgetOptions(Binding<WidgetInstance> instance, WeatherClient& weather,
                                           QWidget* parent)
    : WeatherWidgetOptions(
          std::move(instance), [&weather](QString query) { return weather.searchLocations(std::move(query)); },
          [&weather] { requestLocationAccess(weather.location()); }, parent) {}

WeatherWidgetOptions::WeatherWidgetOptions(Binding<WidgetInstance> instance, PlaceSearch search,
                                           LocationRequest requestLocation, QWidget* parent)
    : QWidget(parent),
      instance_(std::move(instance)),
      placeSearch_(std::move(search)),
      requestLocation_(std::move(requestLocation)),
      searchState_(std::make_shared<SearchState>()) {
    searchState_->deliver = [this](QList<GeocodingResult> results) { setResults(std::move(results)); };

    unit_ = widgetoptions::popUpPicker(0);
    unit_->addItem(localized("System Default", "Weather temp unit"));
    unit_->addItem(QStringLiteral("°C"));
    unit_->addItem(QStringLiteral("°F"));
    connect(unit_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= int(kUnits.size())) return;
        WeatherSettings s = settings(instance_.get());
        s.temperatureUnit = kUnits[std::size_t(index)];
        write(s);
    });
    auto* unitRow = new corvalle::SettingsRow(
        localized("Temperature Unit", "Weather widget setting"),
        localized("Override the system default temperature unit", "Weather setting description"), unit_, this);

    useLocation_ = new corvalle::SettingsSwitch(
        widgetSettingsField<WeatherSettings>(instance_, &WeatherWidgetOptions::settings,
                                             &WeatherSettings::useCurrentLocation, [this] {
                                                 refresh();
                                                 if (settings(instance_.get()).useCurrentLocation && requestLocation_)
                                                     requestLocation_();
                                             }));
    auto* locationToggleRow = new corvalle::SettingsRow(
        localized("Use Current Location", "Weather widget location toggle"),
        localized("Use your device's location for weather data", "Weather current location description"), useLocation_,
        this);

    locationBlock_ = new QWidget(this);
    auto* blockLayout = new QVBoxLayout(locationBlock_);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(8);
    auto* searchControls = new QWidget;
    auto* controlsLayout = new QHBoxLayout(searchControls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->setSpacing(6);
    searchField_ = new QLineEdit(searchControls);
    searchField_->setFixedWidth(kSearchFieldWidth);
    searchField_->setPlaceholderText(localized("Search city...", "Weather city search placeholder"));
    controlsLayout->addWidget(searchField_);
    auto* clear = new QPushButton(searchControls);
    clear->setFlat(true);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setAccessibleName(localized("Clear", "Weather location clear button"));
    clearButton_ = clear;
    controlsLayout->addWidget(clear);
    locationRow_ = new corvalle::SettingsRow(localized("Location", "Weather widget location setting"), std::nullopt,
                                             searchControls, locationBlock_);
    blockLayout->addWidget(locationRow_);
    resultList_ = new ResultGround(locationBlock_);
    resultLayout_ = new QVBoxLayout(resultList_);
    resultLayout_->setContentsMargins(0, 0, 0, 0);
    resultLayout_->setSpacing(0);
    auto* resultIndent = new QHBoxLayout;
    resultIndent->setContentsMargins(4, 0, 0, 0);
    resultIndent->addWidget(resultList_);
    blockLayout->addLayout(resultIndent);
    resultList_->hide();

    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) { this->search(text); });
    connect(clear, &QAbstractButton::clicked, this, [this] { clearLocation(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(unitRow);
    layout->addWidget(locationToggleRow);
    layout->addWidget(locationBlock_);
    refresh();
}

WeatherWidgetOptions::~WeatherWidgetOptions() {
    searchState_->deliver = nullptr;
    searchState_->task.cancel();
}

void WeatherWidgetOptions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && clearButton_) refresh();
}

QList<QAbstractButton*> WeatherWidgetOptions::resultButtons() const {
    return resultList_->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
}

void WeatherWidgetOptions::write(WeatherSettings settings) {
    writeWidgetSettings(instance_, std::move(settings));
    refresh();
}

void WeatherWidgetOptions::refresh() {
    const WidgetInstance instance = instance_.get();
    const WeatherSettings s = settings(instance);
    const auto unit = std::find(kUnits.begin(), kUnits.end(), s.temperatureUnit);
    unit_->setCurrentIndex(unit == kUnits.end() ? -1 : int(unit - kUnits.begin()));
    // Absent settings count as using the device's location: no place block then.
    const bool fixedPlace = instance.builtInSettings && instance.builtInSettings->as<WeatherSettings>() &&
                            !s.useCurrentLocation;
    locationBlock_->setVisible(fixedPlace);
    locationRow_->setDescription(s.locationName.isEmpty()
                                     ? localized("Auto-detected from timezone", "Weather location auto description")
                                     : s.locationName);
    clearButton_->setVisible(!s.locationName.isEmpty());
    if (!clearButton_->isHidden()) {
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(platform::Platform::current().symbols().image(
            QStringLiteral("xmark.circle.fill"),
            {.pointSize = kClearSymbolSize,
             .color = corvalle::SettingsColors::of(*this).primaryAt(kClearSymbolOpacity),
             .scale = ratio}));
        pixmap.setDevicePixelRatio(ratio);
        clearButton_->setIcon(QIcon(pixmap));
        clearButton_->setIconSize(QSize(int(kClearSymbolSize) + 3, int(kClearSymbolSize) + 3));
    }
}

void WeatherWidgetOptions::search(const QString& text) {
    searchState_->task.cancel();
    if (graphemeCount(text) < 2) {
        setResults({});
        return;
    }
    searchState_->task = platform::spawn(platform::Platform::current().executor().main(),
                                         runSearch(searchState_, placeSearch_, text));
}

void WeatherWidgetOptions::setResults(QList<GeocodingResult> results) {
    results_ = std::move(results);
    for (QAbstractButton* button : resultButtons()) retireWidget(button);
    for (const GeocodingResult& result : results_) {
        auto* row = new ResultRow(result.displayName(), resultList_);
        row->setObjectName(result.id());
        connect(row, &QAbstractButton::clicked, this, [this, result] { choose(result); });
        resultLayout_->addWidget(row);
    }
    resultList_->setVisible(!results_.isEmpty());
}

void WeatherWidgetOptions::choose(const GeocodingResult& result) {
    WeatherSettings s = settings(instance_.get());
    s.locationLat = result.latitude;
    s.locationLon = result.longitude;
    s.locationName = result.displayName();
    write(s);
    searchField_->clear();
    setResults({});
}

void WeatherWidgetOptions::clearLocation() {
    WeatherSettings s = settings(instance_.get());
    s.locationLat = 0;
    s.locationLon = 0;
    s.locationName.clear();
    write(s);
    searchField_->clear();
    setResults({});
}

}  // namespace varomint
