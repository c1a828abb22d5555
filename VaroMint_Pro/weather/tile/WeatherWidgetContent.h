#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/dockmodel/WeatherSettings.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherModels.h"
#include "VaroMint_Pro/weather/tile/WeatherTileLayout.h"

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class WeatherClient;
class WeatherScene;
class WeatherTileText;

// The weather widget's tile in a widget stack: the animated sky of the current condition with
// the temperature over it, and the condition text and the day's high and low where the tile is
// large enough. It fills itself: while shown it runs one refresh task that resolves the place,
// answers from `weather`'s forecast cache or fetches, and keeps the tile current. Until it has a forecast
// it names itself, and says in a few words why an attempt failed. It takes no pointer input; the
// stack handles clicks and opens the panel. It draws nothing itself, and its parts say when their
// drawing changes. [main]
class WeatherWidgetContent : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    static constexpr double kDimmedSceneOpacity = 0.4;
    static constexpr platform::Duration kSnapshotAnimation = std::chrono::milliseconds(600);

    WeatherWidgetContent(QSizeF size, bool isVertical, WeatherSettings settings,
                         std::shared_ptr<WeatherClient> weather, QWidget* parent = nullptr,
                         platform::Platform* platform = nullptr);
    ~WeatherWidgetContent() override;

    // The text of one temperature in `unit`, at the user's locale.
    static QString formatTemperature(double celsius, WeatherTemperatureUnit unit);
    // "true" or "false" for the current location, a hyphen, and the configured latitude and
    // longitude joined by a comma: a change of it restarts the refresh task.
    static QString refreshIdentity(const WeatherSettings& settings);

    // A change of unit redraws; a change of place restarts the refresh task at once; a change of
    // name alone does neither until the next refresh.
    void setSettings(WeatherSettings settings);
    const WeatherSettings& settings() const { return settings_; }
    QSizeF tileSize() const { return size_; }
    bool isVertical() const { return isVertical_; }
    WeatherTileLayout layout() const { return WeatherTileLayout::forSize(size_, isVertical_); }
    const std::optional<WeatherSnapshot>& snapshot() const { return snapshot_; }
    // The texts the tile shows now (none without a snapshot).
    QString temperatureText() const;
    QString highText() const;
    QString lowText() const;
    // Without a snapshot: the tile's name, and why the last attempt found no forecast (none
    // before the first attempt ends).
    QString titleText() const;
    const std::optional<QString>& unavailableReason() const { return unavailableReason_; }
    WeatherScene* scene() const;
    bool isRefreshing() const;

    // One refresh attempt; true when the tile now shows current data.
    platform::Task<bool> refresh();
    // The refresh task: refresh, then wait as the schedule says, until cancelled.
    platform::Task<void> refreshLoop();

    // SelfDrawingView: nothing of its own.
    void drawSelf(QPainter&, const QRegion&) override {}

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The client is held by the task: what it fetched is stored even when the tile has gone.
    static platform::Task<bool> refreshIn(QPointer<WeatherWidgetContent> tile, std::shared_ptr<WeatherClient> weather,
                                          WeatherSettings settings);
    static platform::Task<void> loopIn(QPointer<WeatherWidgetContent> tile, std::shared_ptr<WeatherClient> weather,
                                       WeatherSettings settings);

    void startRefreshing();
    void stopRefreshing();
    void showSnapshot(const WeatherSnapshot& snapshot, bool animated);
    void showUnavailable(const WeatherFailure& failure);
    void updateScene(bool animated);
    void layoutParts();

    platform::Platform& platform_;
    const std::shared_ptr<WeatherClient> weather_;
    const QSizeF size_;
    const bool isVertical_;
    WeatherSettings settings_;
    std::optional<WeatherSnapshot> snapshot_;
    std::optional<QString> unavailableReason_;
    std::optional<platform::TaskHandle<void>> refreshTask_;
    QString sceneIdentity_;
    QPointer<WeatherScene> scene_;
    // The sky being replaced, until the new one has faded in over it.
    QPointer<WeatherScene> outgoingScene_;
    WeatherTileText* text_ = nullptr;
    Animation fade_;
    Animation sceneFade_;
    double textOpacity_ = 1;
    double sceneOpacity_ = 1;
};

}  // namespace varomint
