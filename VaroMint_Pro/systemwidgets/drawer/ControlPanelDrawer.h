#pragma once

#include "VaroMint_Pro/dock/services/ControlPanelDrawerFactory.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerAudioSection.h"

#include "Corvalle/controls/ValueBinding.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

class ActionButtonActionRunner;
class Defaults;
class DockProfileManager;
class DockUpdateStatus;
class DrawerActionStrip;
class VolumeController;

// The control panel: the quick action strip beside a column of the waiting update and the
// sections the user chose, in their stored order. Built afresh at every opening, so its lists
// start collapsed and the audio devices are read once, now; the settings, the profiles, the
// update and the file tray are followed while it shows. [main]
class ControlPanelDrawer : public QWidget {
    Q_OBJECT

public:
    struct Services {
        platform::Platform* platform = nullptr;
        // Runs the strip's buttons; without one they do nothing.
        std::shared_ptr<const ActionButtonActionRunner> actionRunner;
        // The program's update; none shows no banner.
        QPointer<DockUpdateStatus> updateStatus;
        DockProfileManager* profiles = nullptr;  // always given
        Defaults* defaults = nullptr;            // Defaults::standard() when none
        // The output volume the system section shows; none shows no volume.
        VolumeController* volume = nullptr;
    };

    static constexpr double kWidth = 290;
    static constexpr double kPadding = 10;
    static constexpr double kColumnSpacing = 6;
    static constexpr double kMainColumnSpacing = 10;

    ControlPanelDrawer(ControlPanelDrawerInputs inputs, Services services, QWidget* parent = nullptr);
    ~ControlPanelDrawer() override;

    const ControlPanelDrawerInputs& inputs() const { return inputs_; }
    DrawerActionStrip* actionStrip() const { return strip_; }
    QWidget* mainColumn() const { return column_; }
    // The banner while an update waits, else null.
    QWidget* updateBanner() const { return banner_; }
    // The views of the enabled sections that show something, in order.
    const QList<QWidget*>& sectionViews() const { return sections_; }

    // Whether the profile list is expanded; it lives as long as the drawer.
    const std::shared_ptr<corvalle::ValueBinding<bool>>& showDockSets() const { return showDockSets_; }
    // The audio devices as the drawer read them when it opened.
    const DrawerAudioDevices& audioDevices() const { return audioDevices_; }

private:
    void followChanges();
    // Coalesces the changes of one turn of the main queue into one rebuild of the column, and of
    // the strip when `strip`.
    void scheduleRebuild(bool strip);
    void rebuildStrip();
    void rebuildColumn();
    QWidget* sectionView(const struct ControlPanelSection& section, QWidget* parent);
    QWidget* makeUpdateBanner(QWidget* parent);
    QWidget* makeAudioSection(QWidget* parent);

    ControlPanelDrawerInputs inputs_;
    Services services_;
    DrawerAudioDevices audioDevices_;
    std::shared_ptr<corvalle::ValueBinding<bool>> showDockSets_;
    DrawerActionStrip* strip_ = nullptr;   // child
    QWidget* column_ = nullptr;            // child
    QWidget* banner_ = nullptr;            // child of column_
    QList<QWidget*> sections_;             // children of column_
    QWidget* audioSection_ = nullptr;      // child of column_, kept across rebuilds with its lists' state
    bool rebuildPending_ = false;
    bool rebuildStrip_ = false;
};

}  // namespace varomint
