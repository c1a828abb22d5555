#pragma once

#include "Platform/core/Types.h"

#include <QList>

#include <cstdint>

namespace platform {

// The window manager's overview of windows, which stands in for App Exposé where there is no
// system Dock: KWin's window view shows just the windows it is given, GNOME Shell's overview the
// windows of the current workspace. Calls answer on the main thread and never block. [main]
class WindowOverview {
public:
    enum class Kind { none, kwin, gnomeShell };

    virtual ~WindowOverview() = default;

    // Which overview the session offers now; none when no window manager offers one.
    virtual void probe(Cb<Kind> done) = 0;
    // Opens the overview on `windowIds` (window server ids of one application); `done` gets
    // false when no overview runs or it refused the call.
    virtual void showWindows(const QList<std::uint32_t>& windowIds, Cb<bool> done) = 0;
};

// A session without any overview.
class NoWindowOverview final : public WindowOverview {
public:
    void probe(Cb<Kind> done) override { done(Kind::none); }
    void showWindows(const QList<std::uint32_t>&, Cb<bool> done) override { done(false); }
};

}  // namespace platform
