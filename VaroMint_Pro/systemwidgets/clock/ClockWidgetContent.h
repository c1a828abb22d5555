#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/dockmodel/ClockSettings.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockComponents.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QDateTime>
#include <QPointer>
#include <QSizeF>
#include <QTimeZone>
#include <QWidget>

#include <optional>


namespace platform {
class Platform;
}

namespace varomint {

class LoopedSceneView;

// The clock widget's tile in a widget stack: the time in digits, with its period and the date
// as configured, and beside or above it the analog face when the tile is wide. While shown it
// ticks every second (a wide tile's face, or seconds) or on every minute, and shows the time of
// the tick. It takes no pointer input: the stack handles clicks and opens the panel. [main]
class ClockWidgetContent : public QWidget {
    Q_OBJECT

public:
    enum class Layout {
        text,            // not wide: the text column
        largeText,       // wide without the face: the text column with a large time
        faceAboveText,   // wide, vertical dock
        faceBesideText,  // wide, horizontal dock
    };

    static constexpr double kWideRatio = 1.5;
    static constexpr double kExtraWideRatio = 2.5;
    static constexpr double kFaceFraction = 0.88;
    static constexpr double kFaceAboveTextSpacing = 0.08;
    static constexpr double kFaceBesideTextSpacing = 0.1;

    ClockWidgetContent(QSizeF size, bool isVertical, ClockSettings settings, QWidget* parent = nullptr,
                       platform::Platform* platform = nullptr);
    ~ClockWidgetContent() override;

    // Along the dock the tile is wide beyond 1.5 times its width across; only a horizontal
    // dock's tile is extra wide, beyond 2.5 times. Both strict.
    static bool isWide(QSizeF size, bool isVertical);
    static bool isExtraWide(QSizeF size, bool isVertical);
    static Layout layoutFor(QSizeF size, bool isVertical, bool showAnalogFace);
    // Every second when the face is shown or seconds are; otherwise on the minute.
    static bool ticksEverySecond(QSizeF size, bool isVertical, const ClockSettings& settings);
    // The zone an identifier names; none for an empty or unknown one, which means the user's.
    static std::optional<QTimeZone> timeZoneFor(const QString& identifier);
    // How long after `now` the next tick comes.
    static platform::Duration delayToNextTick(const QDateTime& now, bool everySecond);

    QSizeF tileSize() const { return size_; }
    const ClockSettings& settings() const { return settings_; }
    Layout layout() const { return layoutFor(size_, isVertical_, settings_.showAnalogFace); }
    // What the last tick showed.
    const ClockComponents& components() const { return components_; }
    // The rows of the text column, top to bottom.
    QStringList texts() const;
    // The analog face, in the layouts that have one.
    LoopedSceneView* face() const { return face_; }
    bool isTicking() const { return ticks_.has_value(); }

    // Shows the time of `now`.
    void tick(const QDateTime& now);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static platform::Task<void> tickLoop(QPointer<ClockWidgetContent> tile);

    void buildFrame();
    void fillTextColumn();

    platform::Platform& platform_;
    const QSizeF size_;
    const bool isVertical_;
    const ClockSettings settings_;
    const std::optional<QTimeZone> timeZone_;
    ClockComponents components_;
    // What the text column was last built from.
    struct ColumnInputs {
        QString time;
        QString period;
        QString shortDate;
        QString wideDate;
        ColorScheme scheme;
        bool operator==(const ColumnInputs&) const = default;
    };
    std::optional<ColumnInputs> columnInputs_;
    QWidget* column_ = nullptr;
    LoopedSceneView* face_ = nullptr;
    std::optional<platform::TaskHandle<void>> ticks_;
};

}  // namespace varomint
