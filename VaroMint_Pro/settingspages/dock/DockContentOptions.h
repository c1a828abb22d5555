#pragma once

#include <QWidget>

#include <functional>

namespace varomint {

class AppSenseSettingsControls;
class DockProfileManager;
class RunningAppsProfileExclusionMenu;

// The body of the dock page's "Content" section: what the dock shows besides the pinned items,
// AppSense switching and its return, running indicators and badges. Each control writes its key
// at once; a hidden control keeps its value. [main]
class DockContentOptions : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        // The page's derived values for its selected profile: whether each widget separator
        // toggle is offered.
        std::function<bool()> offersLeadingSeparator;
        std::function<bool()> offersTrailingSeparator;
    };

    DockContentOptions(DockProfileManager& profiles, Fields fields, QWidget* parent = nullptr);

    // The selected profile changed: the separator rows follow.
    void refreshProfileRows();

    RunningAppsProfileExclusionMenu* profileExclusionMenu() const { return exclusion_; }
    AppSenseSettingsControls* appSenseControls() const { return appSense_; }
    QWidget* runningAppsNote() const { return note_; }
    QWidget* runningAppOptions() const { return runningOptions_; }
    QWidget* leadingSeparatorRow() const { return leadingSeparator_; }
    QWidget* trailingSeparatorRow() const { return trailingSeparator_; }

private:
    Fields fields_;
    RunningAppsProfileExclusionMenu* exclusion_ = nullptr;
    AppSenseSettingsControls* appSense_ = nullptr;
    QWidget* note_ = nullptr;
    QWidget* runningOptions_ = nullptr;
    QWidget* leadingSeparator_ = nullptr;
    QWidget* trailingSeparator_ = nullptr;
};

}  // namespace varomint
