#pragma once

#include "Platform/ax/AccessibilityBusState.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/menubar/CommandRowStyle.h"
#include "VaroMint_Pro/menubar/MenuBarSnapshot.h"
#include "VaroMint_Pro/menubar/ResolvedMenuCommand.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace varomint {

class ExpandedMenuIds;
class MenuBarCommands;
class MenuCommandRow;
class PanelCoordinator;
class PinRevision;

// The menu command browser of one running application, a child panel of its actions panel:
// a search field over the whole menu tree, the pinned (else most-used) commands and the
// top-level menus to browse, each opening into its items with submenus in place. Running a
// command presses it in the application, counts it and calls onDismiss. While on screen it
// takes Command-K and Escape from the keyboard router ahead of the panel that opened it. [main]
class MenuBarBrowserPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 300;
    static constexpr double kMaxWidth = 360;
    static constexpr int kLoadingHeight = 100;
    static constexpr int kNoResultsMinHeight = 60;
    static constexpr int kRecentCommandLimit = 3;
    static constexpr std::uint16_t kEscapeKeyCode = 53;
    // The navigation animation, under the global animation speed.
    static constexpr double kSpringResponse = 0.2;
    static constexpr double kSpringDamping = 0.85;

    // `accessibilityOff`: the read gave nothing while the desktop's accessibility bus is off or
    // missing, so no read can succeed until the user turns it on.
    enum class Content { loading, search, home, category, accessibilityOff };

    struct SearchResult {
        QUuid id;
        MenuBarItem item;
        QString menuTitle;
    };

    MenuBarBrowserPanel(qint32 pid, platform::RunningApplicationRef runningApp, KeyboardInputRouter* keyboardInputRouter,
                        PanelCoordinator& panels, int childPanelDepth, std::function<void()> onDismiss, CommandRowStyle rowStyle,
                        MenuBarCommands& commands, QWidget* parent = nullptr);
    ~MenuBarBrowserPanel() override;

    // Command-K and Escape; plain typing while the field has focus stays with the field.
    bool handleKeyEvent(const platform::KeyEvent& event);

    // Every item under every top-level menu whose title holds the text, ignoring case, in
    // menu order, each before its own items.
    static QList<SearchResult> searchResults(const MenuBarSnapshot& snapshot, const QString& searchText);
    static void collectMatches(const QList<MenuBarItem>& items, const QString& menuTitle, const QString& query,
                               QList<SearchResult>& results);

    void selectCategory(const MenuBarItem& menu);
    void goBack();
    void clearSearch();
    void togglePin(const ResolvedMenuCommand& command);
    void runCommand(const ResolvedMenuCommand& command);
    void loadSnapshot();
    void registerKeyHandler();
    void teardown();

    Content content() const;
    const std::optional<MenuBarSnapshot>& snapshot() const { return snapshot_; }
    const std::optional<MenuBarItem>& selectedCategory() const { return selectedCategory_; }
    QString searchText() const;
    const QList<ResolvedMenuCommand>& displayedCommands() const { return displayedCommands_; }
    bool displayedCommandsArePinned() const { return displayedCommandsArePinned_; }
    bool isLoading() const { return snapshotTask_.isValid() && !snapshotTask_.isDone(); }
    bool isKeyHandlerRegistered() const { return !keyRegistration_.isCancelled(); }
    ExpandedMenuIds& expandedMenuIds() const { return *expandedMenuIds_; }
    PinRevision& pinRevision() const { return *pinRevision_; }
    QString bundleIdentifier() const;

    QLineEdit* searchField() const { return searchField_; }
    QToolButton* clearButton() const { return clearButton_; }
    // The view of the current content.
    QWidget* contentView() const { return contentView_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QWidget> makeSearchSection();
    std::unique_ptr<QWidget> makeFooter();
    std::unique_ptr<QWidget> makeLoading();
    std::unique_ptr<QWidget> makeAccessibilityOff();
    std::unique_ptr<QWidget> makeSearch();
    std::unique_ptr<QWidget> makeHome();
    std::unique_ptr<QWidget> makeCategory();
    // Says that the menus shown are not all there are, when the read was cut short.
    void addCutShortNote(QVBoxLayout& stack) const;
    MenuCommandRow* makeCommandRow(const ResolvedMenuCommand& command);
    void applySnapshot(std::optional<MenuBarSnapshot> snapshot,
                       std::optional<platform::AccessibilityBusState> busState = std::nullopt);
    void fillCommands();
    void showContent(bool animated = false);
    void refreshPins();
    void focusSearch();

    const qint32 pid_;
    const platform::RunningApplicationRef runningApp_;
    const QPointer<KeyboardInputRouter> keyboardInputRouter_;
    PanelCoordinator& panels_;
    const int childPanelDepth_;
    const std::function<void()> onDismiss_;
    const CommandRowStyle rowStyle_;
    MenuBarCommands& commands_;

    std::optional<MenuBarSnapshot> snapshot_;
    // The bus state that explains a read that gave nothing: off or unavailable.
    std::optional<platform::AccessibilityBusState> accessibilityOff_;
    platform::TaskHandle<void> snapshotTask_;
    std::optional<MenuBarItem> selectedCategory_;
    ExpandedMenuIds* expandedMenuIds_ = nullptr;
    KeyboardInputRouter::Registration keyRegistration_;
    PinRevision* pinRevision_ = nullptr;
    QList<ResolvedMenuCommand> displayedCommands_;
    bool displayedCommandsArePinned_ = false;

    QLineEdit* searchField_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QWidget* contentHolder_ = nullptr;
    QWidget* contentView_ = nullptr;
    QList<QPointer<MenuCommandRow>> commandRows_;
    double contentFade_ = 1;
    Animation navigation_;
    bool appeared_ = false;
};

}  // namespace varomint
