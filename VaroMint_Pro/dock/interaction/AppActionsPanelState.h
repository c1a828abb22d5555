#pragma once

#include "Platform/exec/TaskHandle.h"
#include "Platform/input/KeyEvent.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/menubar/MenuBarSnapshot.h"
#include "VaroMint_Pro/menubar/ResolvedMenuCommand.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class MenuBarCommands;

// What an application's actions panel keeps while it is on screen: the application's menu bar
// as last loaded and the command rows taken from it, the window row under the pointer, and the
// panel's key handler, which runs a window action key on that row and otherwise a menu
// shortcut of the application; Escape closes it. Appearing starts the menu bar load and registers the handler;
// disappearing cancels both, so a load that ends after the panel closed is dropped. [main]
class AppActionsPanelState : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecentCommandLimit = 3;
    static constexpr std::uint16_t kEscapeKeyCode = 53;

    struct Services {
        // None: no command rows and no menu shortcuts.
        MenuBarCommands* menuBar = nullptr;
        KeyboardInputRouter* router = nullptr;
        // A window action on a window number (the preview action execution); the panel stays open.
        std::function<void(PreviewAction, quint32)> performPreviewAction;
        // The dock previews' keyboard configuration, read when the handler is registered.
        std::function<WindowPreviewKeyboardConfig()> keyboardConfig;
    };

    AppActionsPanelState(DockAppState state, Services services, std::function<void()> onDismiss, QObject* parent = nullptr);
    ~AppActionsPanelState() override;

    void appear();
    void disappear();

    const std::optional<MenuBarSnapshot>& snapshot() const { return snapshot_; }
    bool isLoadingSnapshot() const { return snapshotTask_.isValid() && !snapshotTask_.isDone(); }
    const QList<ResolvedMenuCommand>& displayedCommands() const { return displayedCommands_; }
    bool displayedCommandsArePinned() const { return displayedCommandsArePinned_; }
    int pinRevision() const { return pinRevision_; }
    bool isKeyHandlerRegistered() const { return !keyRegistration_.isCancelled(); }

    std::optional<quint32> hoveredWindowId() const { return hoveredWindowId_; }
    void setHoveredWindowId(std::optional<quint32> id);

    bool isCommandPinned(const ResolvedMenuCommand& command) const;
    // Pins or unpins the command; the panel stays open and the rows are drawn again as they are.
    void togglePin(const ResolvedMenuCommand& command);
    // Presses the command's menu item in the application (unless it is kept out of
    // accessibility), counts its use and closes the panel.
    void runCommand(const ResolvedMenuCommand& command);

signals:
    // The command rows or their pins changed.
    void commandsChanged();

private:
    // The values the key handler reads, which change after it was registered.
    struct KeyBoxes {
        std::optional<MenuBarSnapshot> snapshot;
        std::optional<quint32> hoveredWindowId;
    };

    void loadSnapshot();
    void applySnapshot(std::optional<MenuBarSnapshot> snapshot);
    void fillCommands();
    void registerKeyHandler();
    void cancelKeyRegistration();
    void run(const ResolvedMenuCommand& command, const QString& usageBundleIdentifier);
    QString bundleIdentifier() const;

    const DockAppState state_;
    const Services services_;
    const std::function<void()> onDismiss_;
    std::optional<MenuBarSnapshot> snapshot_;
    platform::TaskHandle<void> snapshotTask_;
    KeyboardInputRouter::Registration keyRegistration_;
    std::optional<quint32> hoveredWindowId_;
    std::shared_ptr<KeyBoxes> keyBoxes_ = std::make_shared<KeyBoxes>();
    int pinRevision_ = 0;
    QList<ResolvedMenuCommand> displayedCommands_;
    bool displayedCommandsArePinned_ = false;
};

}  // namespace varomint
