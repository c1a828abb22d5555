#pragma once

#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

class AppActionsPanelState;
class AppActionsPanelView;
class ChildPanelChevron;

// An application's actions panel as it is shown: its rows (drawn again when the command rows,
// their pins or the system Dock's answer for App Exposé change), its window list and its
// child panels at `browserChildPanelDepth`. Coming on screen starts the menu bar load, the key
// handler and the Dock look-up; leaving it ends them. [main]
class AppActionsPanel : public QWidget {
    Q_OBJECT

public:
    AppActionsPanel(DockAppState state, AppTileActionsPanel::Services services, std::function<void()> onDismiss,
                    int browserChildPanelDepth, QWidget* parent = nullptr);
    ~AppActionsPanel() override;

    AppActionsPanelState& state() const { return *panelState_; }
    AppActionsPanelView* view() const { return view_; }
    const AppActionsPanelRows::Inputs& inputs() const { return inputs_; }
    // The depth its own child panels open at: one deeper than the panel itself.
    int childPanelDepth() const { return browserChildPanelDepth_; }

    // Opens the command browser as the child panel at the panel's depth, or closes it when open.
    void toggleCommandBrowser();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    void lookUpAppExpose();
    std::unique_ptr<QWidget> ownRow(const AppActionsPanelRows::Entry& entry);
    std::unique_ptr<QWidget> sectionContent(AppActionsPanelRows::Section::Kind kind);

    const DockAppState appState_;
    const AppTileActionsPanel::Services services_;
    const std::function<void()> onDismiss_;
    const int browserChildPanelDepth_;
    AppActionsPanelState* panelState_ = nullptr;
    AppActionsPanelRows::Inputs inputs_;
    AppActionsPanelView* view_ = nullptr;
    bool appeared_ = false;
    platform::TaskHandle<void> dockLookup_;
    QPointer<ChildPanelChevron> browseChevron_;
};

}  // namespace varomint
