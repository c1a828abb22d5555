#pragma once

#include "Platform/overview/WindowOverview.h"

#include <QString>

namespace platform {

// The overview that the window manager offers on the session bus: KWin's window view effect
// (org.kde.KWin.Effect.WindowView1, whose activate takes window ids), else GNOME Shell's overview
// (the writable OverviewActive property of org.gnome.Shell; its methods that open a view are
// kept for the shell's own programs). Which one runs is asked again for every call, so a window
// manager replaced meanwhile is followed; every call is asynchronous and bounded. [main]
class BusWindowOverview final : public WindowOverview {
public:
    static constexpr int kTimeoutMs = 1500;

    // On the bus connection named `connectionName`; none offered when it is not connected.
    explicit BusWindowOverview(QString connectionName);

    void probe(Cb<Kind> done) override;
    void showWindows(const QList<std::uint32_t>& windowIds, Cb<bool> done) override;

private:
    QString connectionName_;
};

}  // namespace platform
