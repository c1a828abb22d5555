#pragma once

#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class WindowEventStateStore;

// Quits an application whose last window closed, when the settings allow it: scheduled when the
// window disappears, confirmed twice against the library before the application is terminated,
// cancelled by a new window, an activation without windows or the application's end, and held
// off while the system wakes. Main thread; its tasks hold it weakly.
class LastWindowQuitScheduler : public QObject {
    Q_OBJECT

public:
    using Duration = std::chrono::nanoseconds;

    // Whether the rule may quit an application, with the word the log writes.
    struct Eligibility {
        bool eligible = false;
        QString reason;
        bool operator==(const Eligibility&) const = default;
    };

    static constexpr double wakeGrace = 10.0;  // seconds
    static constexpr Duration initialDelay{750'000'000};
    static constexpr Duration confirmationDelay{1'000'000'000};

    LastWindowQuitScheduler(platform::Platform& platform, quellarix::Quellarix& facade, WindowEventStateStore& store);
    ~LastWindowQuitScheduler() override;

    Eligibility eligibility(const platform::RunningApplication& application) const;
    // After a window of `pid` disappeared (and was forgotten): schedules the quit when it was a
    // known window and the process has none left.
    void windowDisappeared(qint32 pid, quint32 windowID, bool wasKnown);
    void schedule(qint32 pid);
    void cancelPending(qint32 pid, const QString& reason);
    void cancelAllPending(const QString& reason);
    // Why no quit may run now; an expired wake grace is forgotten on the way.
    std::optional<QString> suppressionReason();
    void beginWakeSuppression();
    void endWakeRecovery();

private:
    quint64 nextGeneration(qint32 pid);
    void finish(qint32 pid, quint64 generation);
    platform::RunningApplicationRef runningApplication(qint32 pid) const;
    void writeEligibilityLine(const QString& context, qint32 pid, std::optional<quint64> generation,
                              const platform::RunningApplication& application, const Eligibility& eligibility) const;

    static platform::Task<void> run(QPointer<LastWindowQuitScheduler> self, qint32 pid, quint64 generation);

    platform::Platform& platform_;
    quellarix::Quellarix& facade_;
    WindowEventStateStore& store_;
};

}  // namespace varomint
