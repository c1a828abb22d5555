#pragma once

#include "VaroMint_Pro/dock/view/lists/DockIconSources.h"
#include "VaroMint_Pro/dock/view/lists/DockSlotRegistry.h"

#include <QHash>
#include <QStringList>

namespace dockview_test {

// What the facade would report, set by each test.
class FakeDockIconSources : public varomint::DockIconSources {
public:
    QList<App> tracked;
    QList<App> launching;
    QHash<qint32, QList<quellarix::CapturedWindow>> windowsByPid;
    QList<quellarix::DockMinimizedWindow> orphans;
    QList<quellarix::DockHandoffItem> handoff;
    qint64 own = 777;
    QHash<QString, QList<QColor>> tints;  // by app key

    QList<App> trackedApplications() const override { return tracked; }
    QList<App> launchingApplications() const override { return launching; }
    bool isLaunching(const App& app) const override { return launching.contains(app); }
    QList<quellarix::CapturedWindow> windows(const App& app) const override {
        return windowsByPid.value(app->processIdentifier());
    }
    bool hasWindows(const App& app) const override { return !windows(app).isEmpty(); }
    QList<quellarix::DockMinimizedWindow> orphanedMinimizedWindows() const override { return orphans; }
    QList<quellarix::DockHandoffItem> handoffItems() const override { return handoff; }
    qint64 ownProcessIdentifier() const override { return own; }
    App runningApplication(qint32 pid) const override {
        for (const App& app : tracked)
            if (app->processIdentifier() == pid) return app;
        return nullptr;
    }
    std::optional<QImage> handoffAppIcon(const QString&) const override { return std::nullopt; }
    QList<QColor> appCardTintColors(const QString& appKey, const QString&) const override { return tints.value(appKey); }
};

// Records what a refresh asks of the magnification's slots.
class RecordingSlotRegistry : public varomint::DockSlotRegistry {
public:
    QList<double> slides;
    QStringList retired;
    QList<QSet<QString>> revived;

    void beginStructuralSlide(double seconds) override { slides.append(seconds); }
    void retireSlot(const QString& slotId) override { retired.append(slotId); }
    void reviveSlots(const QSet<QString>& live) override { revived.append(live); }
};

}  // namespace dockview_test
