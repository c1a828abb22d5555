#pragma once

#include "Platform/exec/Task.h"
#include "VaroMint_Pro/dockmodel/WeatherSettings.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"
#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherModels.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace corvalle {
class SettingsRow;
class SettingsSwitch;
}  // namespace corvalle

namespace varomint {

class WeatherClient;

// The options of one weather widget: the temperature unit, the device's location or a place
// found by a city search. The search runs while the user types, only for a text left alone for
// a moment, and drops answers that a newer keystroke overtook. [main]
class WeatherWidgetOptions : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSearchDelay{300};
    static constexpr int kSearchFieldWidth = 160;

    // The place search; the weather client's by default.
    using PlaceSearch = std::function<platform::Task<WeatherResult<QList<GeocodingResult>>>(QString)>;
    // Runs when the location toggle turns on: the location permission steps by default.
    using LocationRequest = std::function<void()>;

    // Searching places and asking for location access through `weather`, which outlives the view.
    WeatherWidgetOptions(Binding<WidgetInstance> instance, WeatherClient& weather, QWidget* parent = nullptr);
    WeatherWidgetOptions(Binding<WidgetInstance> instance, PlaceSearch search, LocationRequest requestLocation,
                         QWidget* parent = nullptr);
    ~WeatherWidgetOptions() override;

    // The instance's weather settings, or the weather defaults when it holds none.
    static WeatherSettings settings(const WidgetInstance& instance);

    QComboBox* unitPicker() const { return unit_; }
    corvalle::SettingsSwitch* locationSwitch() const { return useLocation_; }
    // Hidden while the device's location is used.
    corvalle::SettingsRow* locationRow() const { return locationRow_; }
    QLineEdit* searchField() const { return searchField_; }
    QAbstractButton* clearButton() const { return clearButton_; }
    const QList<GeocodingResult>& searchResults() const { return results_; }
    // The result rows, in the order of searchResults().
    QList<QAbstractButton*> resultButtons() const;

    void choose(const GeocodingResult& result);
    void clearLocation();

protected:
    // The clear button's symbol is tinted for the appearance.
    void changeEvent(QEvent* event) override;

private:
    void write(WeatherSettings settings);
    void refresh();
    void search(const QString& text);
    void setResults(QList<GeocodingResult> results);

    struct SearchState;
    static platform::Task<void> runSearch(std::weak_ptr<SearchState> state, PlaceSearch search, QString text);

    Binding<WidgetInstance> instance_;
    PlaceSearch placeSearch_;
    LocationRequest requestLocation_;
    std::shared_ptr<SearchState> searchState_;
    QList<GeocodingResult> results_;
    QComboBox* unit_;
    corvalle::SettingsSwitch* useLocation_;
    QWidget* locationBlock_;
    corvalle::SettingsRow* locationRow_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QAbstractButton* clearButton_ = nullptr;
    QWidget* resultList_ = nullptr;
    QVBoxLayout* resultLayout_ = nullptr;
};

}  // namespace varomint
