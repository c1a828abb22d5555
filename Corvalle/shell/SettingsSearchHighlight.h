#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace platform {
class Queue;
}

namespace corvalle {

// The flash of a searched row: when the scroll target names the row it lights up (in over
// 0.2 s) and fades 1.2 s later (over 0.5 s); when the target moves elsewhere it fades at once
// (over 0.3 s). Each match schedules its own fade and none is withdrawn, so the fade of an
// earlier match ends a later highlight early. [main]
class SettingsSearchHighlight : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kFadeIn{200};
    static constexpr std::chrono::milliseconds kHold{1200};
    static constexpr std::chrono::milliseconds kFadeOut{500};
    static constexpr std::chrono::milliseconds kMovedAwayFadeOut{300};

    explicit SettingsSearchHighlight(QString targetId, QObject* parent = nullptr);
    SettingsSearchHighlight(QString targetId, platform::Queue& queue, QObject* parent = nullptr);

    const QString& targetId() const { return targetId_; }
    bool isHighlighted() const { return highlighted_; }

    // The row was shown, with the scroll target of that moment.
    void shown(const std::optional<QString>& scrollTarget) { check(scrollTarget); }
    // A new value of the scroll target.
    void scrollTargetChanged(const std::optional<QString>& scrollTarget) { check(scrollTarget); }

signals:
    // `duration`: how long the change animates.
    void highlightedChanged(bool highlighted, std::chrono::milliseconds duration);

private:
    void check(const std::optional<QString>& scrollTarget);
    void set(bool highlighted, std::chrono::milliseconds duration);

    QString targetId_;
    platform::Queue& queue_;
    bool highlighted_ = false;
};

}  // namespace corvalle
