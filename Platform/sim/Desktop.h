#pragma once

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/ClockSettings.h"
#include "Platform/sim/DisplayState.h"
#include "Platform/sim/PermissionState.h"
#include "Platform/sim/SelfState.h"
#include "Platform/sim/WindowState.h"

#include <QList>
#include <QString>

#include <expected>
#include <memory>
#include <optional>

namespace platform {
class Clock;
}

namespace platform::sim {

class Faults;
class Journal;
struct Scenario;

// The simulated desktop's model: the program itself, the clock settings, the displays, the
// running applications with their windows, and the privacy table; with the journal of outward
// effects and the fault table the simulated areas consult. Thread-safe: one mutex guards the
// model, reads return copies, and nothing is called back while it is held.
class Desktop {
public:
    explicit Desktop(const Clock& clock);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Replaces the model with the scenario's; `fallback` fills in what the scenario's `self`
    // leaves out. When the fallback pid (the real one) is taken by a scenario application, that
    // application moves to a free pid. On failure the model is unchanged.
    std::expected<void, QString> load(const Scenario& scenario, const SelfState& fallback);

    Journal& journal();
    Faults& faults();
    // For objects that may outlive the platform (an open append file): they stop injecting once
    // the table is gone.
    std::weak_ptr<Faults> faultsHandle() const;

    QString scenarioName() const;
    SelfState self() const;
    ClockSettings clockSettings() const;

    QList<DisplayState> displays() const;
    // True when the displays follow the real screens ("fromQt").
    bool displaysFromQt() const;
    void setDisplays(QList<DisplayState> displays);

    PermissionState permissions() const;
    void setPermissions(const PermissionState& permissions);

    // In scenario order; the program itself among them.
    QList<ApplicationState> applications() const;
    std::optional<ApplicationState> application(qint64 pid) const;
    // The first application with that bundle identifier.
    std::optional<ApplicationState> applicationWithBundleIdentifier(const QString& bundleIdentifier) const;
    std::optional<WindowState> window(quint32 windowId) const;
    // Refused (false) when the pid is 0 or taken, or one of its window ids is 0 or taken.
    bool addApplication(const ApplicationState& application);
    // Replaces the application with the same pid; the same rules for window ids. False when
    // there is none.
    bool updateApplication(const ApplicationState& application);
    bool removeApplication(qint64 pid);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::unique_ptr<Journal> journal_;
    std::shared_ptr<Faults> faults_;
};

}  // namespace platform::sim
