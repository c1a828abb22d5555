#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/MediaSourceApplication.h"
#include "VaroMint_Pro/folders/fanout/FanOutArcStack.h"
#include "VaroMint_Pro/nowplaying/fanout/ApplicationPicker.h"
#include "VaroMint_Pro/nowplaying/fanout/MediaSourceSlot.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace varomint {

class DockProfileManager;

// The fan of a now-playing widget's media sources, shown while nothing plays: a click on a
// source starts that application, a long press or "Change Source" replaces it by one chosen in
// an open panel, "Remove" deletes it, and a free place adds one. It keeps nothing of its own:
// every list is read from the binding when needed. [main]
class NowPlayingMediaSourceFanOutView : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        Binding<QList<MediaSourceApplication>> applications;
        DockPosition dockPosition = DockPosition::bottom;
        double iconSize = 40;
        double longPressDelay = 0.5;  // seconds
        std::function<void()> onDismiss;
    };
    struct Services {
        // The system's open panel when none is given.
        ApplicationPicker picker;
        // The screen and anchor of the panel the view is shown in.
        FanOutArcStack::Environment environment;
        // Whose custom icons the sources' icons show; without it the sources show no icon.
        const DockProfileManager* profiles = nullptr;
    };
    // One entry of a source's context menu.
    struct MenuEntry {
        QString title;
        QString symbolName;
        bool destructive = false;
        std::function<void()> action;
    };

    NowPlayingMediaSourceFanOutView(Fields fields, Services services, QWidget* parent = nullptr);
    ~NowPlayingMediaSourceFanOutView() override;

    DockPosition dockPosition() const { return fields_.dockPosition; }
    double iconSize() const { return fields_.iconSize; }
    double longPressDelay() const { return fields_.longPressDelay; }

    // The stored sources whose application is installed, asked anew on every call.
    QList<MediaSourceApplication> installedSources() const;
    // Always kMediaSourceSlotCount places.
    std::vector<MediaSourceSlot> sourceSlots() const;
    // "Add Media Source" for a free place, else the source's name.
    QString slotLabel(const MediaSourceSlot& slot) const;
    // "Change Source", then "Remove".
    QList<MenuEntry> contextMenuItems(const MediaSourceApplication& app) const;
    // A menu of those entries, owned by `parent`.
    QMenu* makeContextMenu(const MediaSourceApplication& app, QWidget* parent) const;

    FanOutArcStack& stack() const { return *stack_; }
    // The slot content of that id (a FanOutIconButton), or null.
    QWidget* slotWidget(const QString& slotId) const;

    // Starts the application, then closes the fan.
    void openSource(const MediaSourceApplication& app) const;
    // Close the fan, then ask for an application in the open panel; the choice is written.
    void addSource() const;
    void changeSource(const MediaSourceApplication& old) const;
    // Writes the list without the source, then closes the fan.
    void removeSource(const MediaSourceApplication& old) const;

private:
    using Edit = std::function<QList<MediaSourceApplication>(const QList<MediaSourceApplication>& installed,
                                                             const MediaSourceApplication& chosen)>;
    // Takes the installed list now, closes the fan and, on the main queue, asks the picker.
    void pickThen(Edit edit) const;
    std::unique_ptr<QWidget> slotContent(const MediaSourceSlot& slot, FanOutArcStack::HoverCallback hover);
    void dismiss() const;

    Fields fields_;
    ApplicationPicker picker_;
    const DockProfileManager* const profiles_;
    FanOutArcStack* stack_ = nullptr;
};

}  // namespace varomint
