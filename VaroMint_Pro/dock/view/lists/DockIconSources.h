#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/dock/DockHandoffItem.h"
#include "Quellarix/dock/DockMinimizedWindow.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

// What the dock's icon lists are resolved from: the window library's applications, windows and
// system Dock items, and the card tints the profiles keep. [main]
class DockIconSources {
public:
    using App = platform::RunningApplicationRef;

    virtual ~DockIconSources() = default;

    // Ascending process id.
    virtual QList<App> trackedApplications() const = 0;
    virtual QList<App> launchingApplications() const = 0;
    virtual bool isLaunching(const App& app) const = 0;
    virtual QList<quellarix::CapturedWindow> windows(const App& app) const = 0;
    virtual bool hasWindows(const App& app) const = 0;
    virtual QList<quellarix::DockMinimizedWindow> orphanedMinimizedWindows() const = 0;
    virtual QList<quellarix::DockHandoffItem> handoffItems() const = 0;
    virtual qint64 ownProcessIdentifier() const = 0;
    // Null when no such process runs.
    virtual App runningApplication(qint32 pid) const = 0;
    // The icon of a running application of that name; none when none runs.
    virtual std::optional<QImage> handoffAppIcon(const QString& appName) const = 0;
    virtual QList<QColor> appCardTintColors(const QString& appKey, const QString& profileId) const = 0;
};

}  // namespace varomint
