#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/PreviewPanelRowLayoutItem.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"
#include "VaroMint_Pro/settingsvalues/WindowCycleActivationMode.h"
#include "VaroMint_Pro/keyboard/InitializerShortcutDefinition.h"
#include "VaroMint_Pro/switcher/SwitcherEnvironment.h"
#include "VaroMint_Pro/switcher/SwitcherHoverSelectionGate.h"
#include "VaroMint_Pro/switcher/SwitcherSearchPanel.h"
#include "VaroMint_Pro/switcher/WindowSwitcherLifecycle.h"
#include "VaroMint_Pro/switcher/WindowSwitcherPanelState.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class KeyboardInputRouter;
class SwitcherCaptureRequests;
class SwitcherPanelHost;
class PreviewService;

// The keyboard window switcher: an initializer shortcut (Option-Tab by default) begins a
// session, which fetches the windows to offer, shows them in the shared panel under
// "window-switcher", moves a selection on further keys and, when the trigger modifiers are
// released or the confirm key is pressed, focuses the selected window. Every task a session
// starts carries its generation and does nothing once it changed. Main thread.
class WindowSwitcherController : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kPanelID{"window-switcher"};

    WindowSwitcherController(PreviewService& service, KeyboardInputRouter& router, SwitcherPanelHost& panel,
                             SwitcherEnvironment environment = SwitcherEnvironment::fromPlatform(),
                             QObject* parent = nullptr);
    ~WindowSwitcherController() override;

    // Optional parts: the capture queue and the maker of the search panel.
    void setCaptureRequests(SwitcherCaptureRequests* captures) { captures_ = captures; }
    void setSearchPanelFactory(SwitcherSearchPanelFactory factory) { searchPanelFactory_ = std::move(factory); }

    // --- State ---
    const QList<qint64>& sessionWindowIDs() const { return sessionWindowIDs_; }
    qsizetype selectedIndex() const { return selectedIndex_; }
    bool isActive() const { return isActive_; }
    std::optional<qint64> focusedWindowID() const { return focusedWindowID_; }
    std::optional<qint64> selectedWindowID() const;
    bool mouseSelectionHasMoved() const { return hoverGate_.hasMoved(); }
    std::optional<WindowCycleActivationMode> pendingActivationMode() const { return pendingActivationMode_; }
    WindowCycleActivationMode sessionActivationMode() const { return sessionActivationMode_; }
    std::optional<InitializerShortcutDefinition> pendingShortcutDefinition() const { return pendingShortcutDefinition_; }
    InitializerShortcutDefinition sessionShortcutDefinition() const { return sessionShortcutDefinition_; }
    bool sessionRestrictsToCurrentApp() const { return sessionRestrictsToCurrentApp_; }
    qint64 sessionGeneration() const { return sessionGeneration_; }
    bool shouldActivateWhenReady() const { return shouldActivateWhenReady_; }
    const WindowPreviewKeyboardConfig& previewKeyboardConfig() const { return previewKeyboardConfig_; }
    const QList<WindowPreview>& currentPreviews() const { return currentPreviews_; }
    const QSet<QString>& suppressedPreviewIds() const { return suppressedPreviewIds_; }
    const QSet<QString>& suppressedWindowlessBundleIds() const { return suppressedWindowlessBundleIds_; }
    const QString& searchQuery() const { return searchQuery_; }
    SwitcherSearchPanel* searchPanel() const { return searchPanel_.get(); }
    bool searchHoldsSession() const { return searchHoldsSession_; }
    bool hasAutoFocusedSearch() const { return hasAutoFocusedSearch_; }
    const PreviewPanelRowLayout& panelRowLayout() const { return panelRowLayout_; }
    WindowSwitcherPanelState& panelState() { return panelState_; }
    WindowSwitcherLifecycle& lifecycle() { return lifecycle_; }

    // --- Lifecycle and keys ---
    void start();
    void stop();
    bool handleKeyEvent(const platform::KeyEvent& event);
    void begin(bool startReversed, bool restrictToCurrentApp, InitializerShortcutDefinition shortcut);
    qint64 beginNewGeneration();
    void commitSelection();
    void markActivateWhenReady();
    void activateEntry(qint64 windowID);
    void finish(bool teardown);
    void clearPendingActivation(qint64 generation);
    void resetMouseSelection(std::optional<QPointF> location);

    // --- Selection and placement ---
    QList<InitializerShortcutDefinition> initializerCandidates() const;
    std::optional<InitializerShortcutDefinition> matchInitializerShortcut(const platform::KeyEvent& event) const;
    bool isShortcutModifierHeld(std::uint64_t flags, InitializerShortcutDefinition definition) const;
    static std::optional<qint64> focusedPreviewWindowID(const QList<WindowPreview>& previews);
    qsizetype initialSelectionIndex(bool startReversed, const QList<qint64>& ids, std::optional<qint64> focusedID) const;
    platform::Screen targetScreen(const QList<WindowPreview>& previews) const;
    QPointF panelOrigin(const platform::Screen& screen, QSizeF contentSize) const;
    void schedulePresentation(const platform::Screen& screen);
    void selectNext();
    void selectPrevious();
    void selectAdjacentRow(int direction);
    bool mouseSelectionAllowed();
    void receiveCapturedImage(quint32 windowID, const QImage& capture);
    void flushCapturedImages();
    void scheduleCapture(quint32 windowID);

    // --- Presentation ---
    QList<WindowPreview> filteredPreviews() const;
    std::optional<qint64> applySearchFilter(bool resetSelection);
    void showPanel(const QList<WindowPreview>& previews, const platform::Screen& screen);
    void selectAndActivate(qint64 windowID);
    void handleHoveredWindow(qint64 windowID);
    void handleCardAppeared(qint64 windowID);
    void handleWindowDisappeared(qint64 windowID);
    void requestCaptures();
    void installOutsideClickMonitor();
    void handleOutsideClick();
    void setRowLayout(PreviewPanelRowLayout rows) { panelRowLayout_ = std::move(rows); }
    // A session opened without a shortcut, shown at once whatever the timing setting.
    using PreviewFetch = std::function<platform::Task<QList<WindowPreview>>()>;
    void showFromScript(PreviewFetch fetch);
    PreviewFetch fetchSessionPreviews(bool restrictToCurrentApp);
    void presentScriptSession(const QList<WindowPreview>& previews);

    // --- Session keys ---
    bool handleSessionKeyDown(const platform::KeyEvent& event);
    bool handleBackModifier(const platform::KeyEvent& event);
    bool isSearchHoldingSession() const;
    void suppressAfterAction(PreviewAction action, qint64 windowID);
    void markPreviewsRemoving(const QSet<QString>& ids);
    void reloadAfterWindowAction();
    QList<WindowPreview> removeSuppressedPreviews(const QList<WindowPreview>& list) const;

    // --- Search ---
    void presentSearchPanel();
    void focusSearchField();
    void endSearchFieldFocus();
    void hideSearchPanelIfDisabled();
    void setSearchQuery(const QString& query);
    bool handleSearchEditingKey(const platform::KeyEvent& event);
    bool handleSearchFieldKeyDown(const platform::KeyEvent& event, std::uint16_t triggerKeyCode);
    void installPanelFrameObservers();
    void repositionSearchPanel();

signals:
    void isActiveChanged(bool active);
    void selectionChanged();
    void sessionWindowIDsChanged();
    void currentPreviewsChanged();
    void searchQueryChanged();

private:
    void setActive(bool active);
    // Holds the keyboard for the session; a refusal is logged once and the session goes on.
    void holdKeyboard();
    void setSelectedIndex(qsizetype index);
    void setSessionWindowIDs(QList<qint64> ids);
    void setCurrentPreviews(QList<WindowPreview> previews);
    void syncPanelSelection();
    void hapticIfFull();
    void hideSearchPanel();
    SwitcherSearchPanel* ensureSearchPanel();
    void runPreviewAction(PreviewAction action, qint64 windowID);
    bool searchFieldIsEditing() const;
    void scheduleFlush();
    void spawn(platform::Task<void> task);

    static platform::Task<void> activationTask(QPointer<WindowSwitcherController> self, bool restrictToCurrentApp,
                                               double startTime, qint64 generation, WindowCycleActivationMode mode,
                                               InitializerShortcutDefinition shortcut, bool startReversed);
    static platform::Task<void> presentationTaskBody(QPointer<WindowSwitcherController> self, qint64 generation,
                                                     platform::Screen screen);
    static platform::Task<void> flushTask(QPointer<WindowSwitcherController> self, qint64 generation,
                                          platform::Duration delay);
    static platform::Task<void> reloadTask(QPointer<WindowSwitcherController> self, qint64 generation,
                                           bool restrictToCurrentApp);
    static platform::Task<void> scriptTask(QPointer<WindowSwitcherController> self, PreviewFetch fetch,
                                           qint64 generation);
    static platform::Task<void> outsideClickTask(QPointer<WindowSwitcherController> self);
    static platform::Task<void> focusEntryTask(QPointer<PreviewService> service, qint64 windowID);

    platform::Platform& platform_;
    QPointer<PreviewService> service_;
    const ScreenFunctions screens_;  // with the service's memory
    KeyboardInputRouter& router_;
    SwitcherPanelHost& panel_;
    SwitcherEnvironment environment_;
    SwitcherCaptureRequests* captures_ = nullptr;
    SwitcherSearchPanelFactory searchPanelFactory_;

    QList<qint64> sessionWindowIDs_;
    qsizetype selectedIndex_ = 0;
    bool isActive_ = false;
    // Held while the session is active, so its keys reach no other application.
    platform::Subscription heldKeyboard_;
    bool keyboardRefusalLogged_ = false;
    std::optional<qint64> focusedWindowID_;
    SwitcherHoverSelectionGate hoverGate_;
    WindowSwitcherPanelState panelState_;
    WindowSwitcherLifecycle lifecycle_;
    std::optional<WindowCycleActivationMode> pendingActivationMode_;
    WindowCycleActivationMode sessionActivationMode_ = WindowCycleActivationMode::onKeyRelease;
    std::optional<InitializerShortcutDefinition> pendingShortcutDefinition_;
    InitializerShortcutDefinition sessionShortcutDefinition_ = InitializerShortcutDefinition::altTabWindowSwitcher;
    bool sessionRestrictsToCurrentApp_ = false;
    qint64 sessionGeneration_ = 0;
    bool shouldActivateWhenReady_ = false;
    WindowPreviewKeyboardConfig previewKeyboardConfig_;
    QList<WindowPreview> currentPreviews_;
    QSet<QString> suppressedPreviewIds_;
    QSet<QString> suppressedWindowlessBundleIds_;
    QString searchQuery_;
    std::unique_ptr<SwitcherSearchPanel> searchPanel_;
    bool searchHoldsSession_ = false;
    bool hasAutoFocusedSearch_ = false;
    PreviewPanelRowLayout panelRowLayout_;
    PendingPreviewImages pendingCapturedImages_;
    std::optional<platform::TaskHandle<void>> captureFlushTask_;
    // The windows whose captures the session asked for and has not received: once none is left,
    // the images wait no longer than the flush rate asks.
    QSet<quint32> awaitedCaptures_;
    std::optional<platform::Duration> lastCaptureFlush_;  // on the continuous clock
};

}  // namespace varomint
