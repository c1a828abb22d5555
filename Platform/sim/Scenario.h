#pragma once

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/BatteryState.h"
#include "Platform/sim/AudioState.h"
#include "Platform/sim/CalendarState.h"
#include "Platform/sim/ClockSettings.h"
#include "Platform/sim/CommandTabState.h"
#include "Platform/sim/DockState.h"
#include "Platform/sim/DisplayState.h"
#include "Platform/sim/LocationState.h"
#include "Platform/sim/NowPlayingState.h"
#include "Platform/sim/PermissionState.h"
#include "Platform/sim/SpaceState.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <expected>
#include <optional>

namespace platform::sim {

// A simulated desktop described in JSON ("varomint-sim-scenario/1"). Loading checks the whole
// document: an unknown key, a wrong type or an impossible value is refused with a message that
// names its JSON path ("applications[2].windows[0].frame: expected [x, y, w, h]"). Sections of
// areas the simulator does not model yet are checked, then ignored.
struct Scenario {
    QString name;
    ClockSettings clock;
    // What `self` leaves out, the program's own values fill in.
    std::optional<qint64> selfPid;
    std::optional<QString> selfBundleIdentifier;
    QHash<QString, QString> selfEnvironment;
    std::optional<QString> selfOs;
    PermissionState permissions;
    bool displaysFromQt = false;  // "fromQt": the real screens
    QList<DisplayState> displays;
    // Empty: each display gets one space when loaded.
    QList<DisplaySpacesState> spaces;
    // The entry without a pid is the program itself; its pid (0 here) is self's.
    QList<ApplicationState> applications;
    std::optional<qsizetype> selfApplication;
    std::optional<qint64> frontmost;
    // Front to back; windows left out follow in scenario order.
    QList<quint32> windowOrder;
    // The system Dock; its pid, when given, is checked against the applications when loaded.
    std::optional<DockState> dock;
    std::optional<CommandTabState> commandTab;
    // The track playing when the program starts listening.
    std::optional<NowPlayingState> nowPlaying;
    std::optional<CalendarState> calendar;
    std::optional<LocationState> location;
    std::optional<BatteryState> battery;
    std::optional<AudioState> audio;

    [[nodiscard]] static std::expected<Scenario, QString> parse(const QByteArray& json);
    // A built-in scenario by name: "default", "two-displays", ...
    [[nodiscard]] static std::expected<Scenario, QString> named(const QString& name);
    [[nodiscard]] static std::expected<Scenario, QString> fromFile(const QString& path);
    static QString resourcePath(const QString& name);
};

}  // namespace platform::sim
