#pragma once

#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"

#include "Platform/core/Subscription.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

// The keyboard navigation of the dock, one for all displays: the state the dock windows read
// and write. The navigation itself belongs to the dock's keyboard handling. Main thread.
class DockNavController : public QObject, public PreviewNavigationSource {
    Q_OBJECT

public:
    explicit DockNavController(KeyboardInputRouter* router, QObject* parent = nullptr)
        : QObject(parent), keyboardInputRouter_(router) {}

    bool isDockManuallyHidden() const { return isDockManuallyHidden_; }
    void setDockManuallyHidden(bool hidden) { write(isDockManuallyHidden_, hidden, &DockNavController::isDockManuallyHiddenChanged); }
    bool isActive() const override { return isActive_; }
    // Every assignment renews the hold on the router: key presses without a modifier reach the
    // navigation only while it runs.
    void setActive(bool active);
    bool isLetterNavActive() const { return isLetterNavActive_; }
    void setLetterNavActive(bool active);
    bool isDockHovered() const { return isDockHovered_; }
    void setDockHovered(bool hovered) { write(isDockHovered_, hovered, &DockNavController::isDockHoveredChanged); }
    std::optional<int> popoverRequestIndex() const override { return popoverRequestIndex_; }
    void watch(QObject& receiver, std::function<void()> changed) override {
        connect(this, &DockNavController::popoverRequestIndexChanged, &receiver, changed);
        connect(this, &DockNavController::popoverSelectionChanged, &receiver, changed);
        connect(this, &DockNavController::isActiveChanged, &receiver, changed);
    }
    void setPopoverRequestIndex(std::optional<int> index) {
        write(popoverRequestIndex_, index, &DockNavController::popoverRequestIndexChanged);
    }
    // The selection in the panel of the icon whose popover was asked for; none without one.
    std::optional<int> selectedWindowIndex() const override {
        return popoverRequestIndex_ ? std::optional(selectedWindowIndex_) : std::nullopt;
    }
    void setSelectedWindowIndex(int index) { write(selectedWindowIndex_, index, &DockNavController::popoverSelectionChanged); }
    int popoverWindowCount() const { return popoverWindowCount_; }
    void setPopoverWindowCount(int count) { write(popoverWindowCount_, count, &DockNavController::popoverSelectionChanged); }
    std::optional<qint64> selectedWindowId() const { return selectedWindowId_; }
    void setSelectedWindowId(std::optional<qint64> id) { write(selectedWindowId_, id, &DockNavController::popoverSelectionChanged); }
    // The panel state of the focused icon, cleared together.
    void clearPopoverSelection();
    // The navigator's window cursor in the panel; -1 stands for the last window.
    int cyclingWindowIndex() const { return cyclingWindowIndex_; }
    void setCyclingWindowIndex(int index) { cyclingWindowIndex_ = index; }
    // The application brought back when navigation is cancelled, by process id.
    std::optional<qint32> savedApp() const { return savedApp_; }
    void setSavedApp(std::optional<qint32> pid) { savedApp_ = pid; }
    std::optional<int> focusIndex() const { return focusIndex_; }
    // A focus that comes or goes starts or ends navigation; one focus in place of another does not.
    void setFocusIndex(std::optional<int> index);
    // Raised by the cycle-dock-set shortcut; the dock's profile control switches on each change.
    int profileCycleGeneration() const { return profileCycleGeneration_; }
    void cycleProfile() {
        ++profileCycleGeneration_;
        emit profileCycleGenerationChanged();
    }
    // The screen navigation runs on, by stable display identifier; empty for none.
    const QString& activeScreen() const { return activeScreen_; }
    void setActiveScreen(const QString& stableDisplayIdentifier) {
        write(activeScreen_, stableDisplayIdentifier, &DockNavController::activeScreenChanged);
    }
    // Both screens present and the same display; whether navigation runs is asked separately.
    bool isActiveScreen(const std::optional<QString>& stableDisplayIdentifier) const {
        return stableDisplayIdentifier && !stableDisplayIdentifier->isEmpty() && !activeScreen_.isEmpty() &&
               activeScreen_ == *stableDisplayIdentifier;
    }

    // What a display's dock registers for keyboard navigation; every callback may be empty.
    struct ScreenNavData {
        int itemCount = 0;
        std::function<void(int index)> onActivate;
        // A window number, or minus the process id of an application without windows.
        std::function<void(qint64 id)> onWindowActivate;
        std::function<void(PreviewAction action, qint64 windowID)> onWindowAction;
        std::function<bool(int index)> isIndexPreviewable;
        std::function<std::optional<int>(const QString& appKey)> appKeyToIconIndex;
        std::function<std::optional<QString>(int index)> iconIndexToAppKey;
        std::function<std::optional<QString>(int index)> iconIndexToAppName;
        std::function<bool()> isDockHovered;
        std::function<void()> openControlPanelDrawer;
    };
    struct RegisteredScreenNavData {
        QUuid generation;
        ScreenNavData data;
    };
    // By stable display identifier; a display's later registration replaces the earlier one.
    const QHash<QString, RegisteredScreenNavData>& screenData() const { return screenData_; }
    void registerScreen(const QString& displayID, const QUuid& generation, ScreenNavData data) {
        screenData_.insert(displayID, {generation, std::move(data)});
        emit screenDataChanged();
    }
    // Only the registration of that generation goes: a newer view of the display keeps its own.
    void unregisterScreen(const QString& displayID, const QUuid& generation) {
        const auto it = screenData_.constFind(displayID);
        if (it == screenData_.constEnd() || it->generation != generation) return;
        screenData_.erase(it);
        emit screenDataChanged();
    }
    void updateItemCount(int count, const QString& displayID, const QUuid& generation) {
        const auto it = screenData_.find(displayID);
        if (it == screenData_.end() || it->generation != generation || it->data.itemCount == count) return;
        it->data.itemCount = count;
        emit screenDataChanged();
    }

    // The registration of the display, none without one or without a navigated display.
    std::optional<ScreenNavData> currentScreenData() const;
    // The navigated display's icon count; without one, the first registration's.
    int currentItemCount() const;

    // Hides or shows the dock; hiding ends navigation and closes the shared panel at once.
    void toggleDockHidden(PanelCoordinator* panels);
    // Opens the drawer of the dock under the pointer, else of the first dock that has one.
    void openControlPanelDrawer(const QString& displayUnderPointer) const;

    // --- The preview navigator ---
    // What the navigator asks of the desktop; every part may be empty.
    struct Frontmost {
        QString bundleIdentifier;
        QString appKey;
        qint32 pid = 0;
    };
    struct Environment {
        std::function<WindowPreviewKeyboardConfig()> keyboardConfig;
        std::function<QString()> displayUnderPointer;
        std::function<std::optional<Frontmost>()> frontmost;
        QString ownBundleIdentifier;
        std::function<void(qint32 pid)> activateApp;
        std::function<void()> hapticFull;
        QPointer<PanelCoordinator> panels;
        // Whether letter navigation may start (off by default).
        std::function<bool()> letterNavEnabled;
    };
    void setEnvironment(Environment environment) { environment_ = std::move(environment); }
    const Environment& environment() const { return environment_; }
    const WindowPreviewKeyboardConfig& previewKeyboardConfig() const { return previewKeyboardConfig_; }
    bool lastPreviewNavigatorForward() const { return lastPreviewNavigatorForward_; }

    // The preview-navigator shortcut and the navigator's next and previous keys.
    void navigatePreviews(bool forward);
    void startPreviewNavigator(bool forward);
    void selectNextWindow();
    void selectPreviousWindow();
    // Moves to the next previewable icon, wrapping; false when there is none.
    bool focusNextPreviewableIcon(bool forward);
    void focusIcon(int index, bool forward);
    // The focused icon's panel reports its windows and its selection.
    void updatePopoverWindows(const QList<WindowPreview>& previews);
    void selectWindow(int index, qint64 windowId);
    void confirmSelection();
    void performWindowAction(PreviewAction action) override;

    // --- After removed previews ---
    // A neighbour of the focused icon, by application key and by its index when taken.
    struct PreviewRemovalCandidate {
        std::optional<QString> appKey;
        int fallbackIndex = 0;
        bool operator==(const PreviewRemovalCandidate&) const = default;
    };
    struct PreviewRemovalTarget {
        std::optional<PreviewRemovalCandidate> next;
        std::optional<PreviewRemovalCandidate> previous;
        bool preferredForward = true;
        bool operator==(const PreviewRemovalTarget&) const = default;
    };
    const std::optional<PreviewRemovalTarget>& pendingRemovalTarget() const { return pendingRemovalTarget_; }
    // Remembers the focused icon's neighbours before an action that may take its windows away.
    void prepareRemovalTarget() override;
    std::optional<PreviewRemovalCandidate> removalCandidate(int from, bool forward) const;
    // Where the remembered neighbours lie now; the target is used up.
    std::optional<int> resolvePendingRemovalTarget();
    // The requested panel reported no windows: focus moves on, or navigation ends. False when
    // navigation was not running for it.
    bool handlePreviewsEmptied();

    // --- Letter navigation ---
    // The last letter typed, upper-cased, and the icons whose names start with it.
    const std::optional<QChar>& letterNavFilterLetter() const { return letterNavFilterLetter_; }
    const QList<int>& letterNavMatchIndices() const { return letterNavMatchIndices_; }
    int letterNavMatchPosition() const { return letterNavMatchPosition_; }
    // Enters letter navigation unless the navigator runs, it is switched off or the dock is empty.
    void startLetterNavigation();
    // Focuses the next icon whose name starts with `letter`; without one, the focus stays.
    void navigateToLetter(QChar letter);

    // --- System wake ---
    // Listens for the facade's wake recovery; the subscription holds this controller weakly.
    void observeWake(quellarix::Quellarix& facade, platform::Queue& main);
    // After a wake the key taps may be dead: navigation ends and both taps are made anew.
    void reinstallAfterWake();

    KeyboardInputRouter* keyboardInputRouter() const { return keyboardInputRouter_; }
    // Registers the key handler once; a held registration stays.
    void registerKeyHandler();
    void unregisterKeyHandler();
    // The registration of the key handler while shortcuts are on; empty when none.
    std::optional<KeyboardInputRouter::Registration>& keyboardRegistration() { return keyboardRegistration_; }

    // Answers whether it consumed the key; without a key handler nothing is consumed.
    virtual bool handleKeyEvent(const platform::KeyEvent& event) { return keyHandler_ && keyHandler_(event); }
    void setKeyHandler(std::function<bool(const platform::KeyEvent&)> handler) { keyHandler_ = std::move(handler); }
    // Ends every form of navigation; a saved application is not brought back and a shown panel
    // stays: the callers that need those do them first.
    virtual void deactivate();

signals:
    void isDockManuallyHiddenChanged(bool hidden);
    void isActiveChanged(bool active);
    void isDockHoveredChanged(bool hovered);
    void popoverRequestIndexChanged();
    void focusIndexChanged();
    void activeScreenChanged();
    void screenDataChanged();
    void popoverSelectionChanged();
    void isLetterNavActiveChanged();
    void profileCycleGenerationChanged();

private:
    template <typename T, typename Signal>
    void write(T& field, const T& value, Signal signal) {
        if (field == value) return;
        field = value;
        if constexpr (std::is_invocable_v<Signal, DockNavController*, T>) {
            emit(this->*signal)(value);
        } else {
            emit(this->*signal)();
        }
    }

    void updateKeyDownHold();
    bool isPreviewable(int index) const;
    // The first previewable icon after (or before) `from`, wrapping, `from` itself never.
    std::optional<int> nextPreviewable(int from, bool forward) const;
    void requestPopover(int index, bool forward);
    // The frontmost application's icon on the navigated display, unless it is this program.
    std::optional<int> frontmostIconIndex(const std::optional<Frontmost>& frontmost) const;
    void haptic() const {
        if (environment_.hapticFull) environment_.hapticFull();
    }

    QPointer<KeyboardInputRouter> keyboardInputRouter_;
    bool isLetterNavActive_ = false;
    int selectedWindowIndex_ = 0;
    int popoverWindowCount_ = 0;
    std::optional<qint64> selectedWindowId_;
    int cyclingWindowIndex_ = 0;
    std::optional<qint32> savedApp_;
    int profileCycleGeneration_ = 0;
    bool lastPreviewNavigatorForward_ = true;
    WindowPreviewKeyboardConfig previewKeyboardConfig_;
    Environment environment_;
    std::function<bool(const platform::KeyEvent&)> keyHandler_;
    std::optional<PreviewRemovalTarget> pendingRemovalTarget_;
    bool isDockManuallyHidden_ = false;
    bool isActive_ = false;
    bool isDockHovered_ = false;
    std::optional<int> popoverRequestIndex_;
    std::optional<int> focusIndex_;
    QString activeScreen_;
    std::optional<KeyboardInputRouter::Registration> keyboardRegistration_;
    std::optional<QChar> letterNavFilterLetter_;
    QList<int> letterNavMatchIndices_;
    int letterNavMatchPosition_ = 0;
    platform::Subscription wakeCancellable_;
    QHash<QString, RegisteredScreenNavData> screenData_;
};

}  // namespace varomint
