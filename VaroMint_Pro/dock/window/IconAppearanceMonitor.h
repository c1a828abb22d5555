#pragma once

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace platform {
class Platform;
}

namespace varomint {

class DockProfileManager;
class IconChangeProbeView;

// Notices a change in the way the system draws application icons while the program runs: it
// keeps the Finder's icon in a tiny, almost transparent window below normal windows and, when
// the drawn pixels change, empties the dock's icon image cache and raises the custom icon
// version, so that every dock icon is resolved again. [main]
class IconAppearanceMonitor {
public:
    // `icon` gives the probe's icon as the system draws it now; the workspace's Finder icon by default.
    IconAppearanceMonitor(platform::Platform& platform, DockProfileManager& profiles, std::function<QImage()> icon = {});
    ~IconAppearanceMonitor();
    IconAppearanceMonitor(const IconAppearanceMonitor&) = delete;
    IconAppearanceMonitor& operator=(const IconAppearanceMonitor&) = delete;

    // Shows the probe window; nothing when it is shown already.
    void start();
    // Orders the window out and drops it; a later start begins with a fresh probe and baseline.
    void stop();

    QWidget* window() const;
    IconChangeProbeView* probe() const;

    // Empties the icon image cache and raises the custom icon version.
    void refreshIcons();

private:
    platform::Platform& platform_;
    DockProfileManager& profiles_;
    std::function<QImage()> icon_;
    std::unique_ptr<QWidget> window_;
    QPointer<IconChangeProbeView> probe_;
};

}  // namespace varomint
