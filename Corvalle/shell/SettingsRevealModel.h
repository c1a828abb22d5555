#pragma once

#include "Platform/exec/WorkItem.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {
class Queue;
}

namespace corvalle {

// How a scrollable settings page reveals the search target: it scrolls to a target on the page
// (0.05 s after the target changes, 0.3 s after the page appears), waits up to 1.2 s for one
// that is not there yet (a section that expands for it, a sub-tab that switches to it), and
// otherwise shows the unreachable-setting hint for 2.5 s. The delayed scrolls and the hint's
// expiry are never withdrawn; a target that turns up after its hint was shown is not scrolled
// to, since the page stopped waiting when it showed the hint. [main]
class SettingsRevealModel : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kScrollAfterChange{50};
    static constexpr std::chrono::milliseconds kScrollAfterAppear{300};
    static constexpr std::chrono::milliseconds kReachabilityWait{1200};
    static constexpr std::chrono::milliseconds kHintDuration{2500};

    // `scrollTo` centres the row of an id that is on the page.
    explicit SettingsRevealModel(std::function<void(const QString&)> scrollTo, QObject* parent = nullptr);
    SettingsRevealModel(std::function<void(const QString&)> scrollTo, platform::Queue& queue,
                        QObject* parent = nullptr);
    ~SettingsRevealModel() override;

    void appear(const std::optional<QString>& target);
    // A new value of the scroll target; none changes nothing.
    void targetChanged(const std::optional<QString>& target);
    // The target ids now mounted on the page.
    void mountedChanged(const QSet<QString>& ids);
    void disappear();

    bool showsUnreachableHint() const { return showsHint_; }
    const QSet<QString>& mountedTargetIDs() const { return mounted_; }
    const std::optional<QString>& pendingTarget() const { return pending_; }

signals:
    void showsUnreachableHintChanged();

private:
    void scrollLater(std::chrono::milliseconds delay, const QString& target);
    void scroll(const QString& target);
    void scheduleCheck(const QString& target);
    void check(const QString& target);
    void setShowsHint(bool shows);

    std::function<void(const QString&)> scrollTo_;
    platform::Queue& queue_;
    QSet<QString> mounted_;
    bool showsHint_ = false;
    int hintGeneration_ = 0;
    std::optional<QString> pending_;
    platform::WorkItem pendingCheck_;
};

}  // namespace corvalle
