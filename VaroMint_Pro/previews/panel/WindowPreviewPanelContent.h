#pragma once

#include "Platform/screens/Screen.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/PreviewPanelRowLayoutItem.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/panel/PreviewScrollGestureState.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelLayout.h"
#include "VaroMint_Pro/previews/stats/ProcessStats.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"

#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class PanelCoordinator;
class PreviewNavigationSource;
class PreviewService;
class WindowDragController;
class WindowFullSizePreviewCoordinator;

// What the owner of a preview panel hands it. The panel never changes them; the owner replaces
// them as a whole (setInputs) and the panel keeps its own state across that.
struct WindowPreviewPanelInputs {
    // Dock keyboard navigation; with keyboardIndex it supplies the selection of the popover it
    // opened. Not owned.
    PreviewNavigationSource* navController = nullptr;
    std::optional<int> keyboardIndex;
    // When present the panel registers its key handler. Not owned.
    KeyboardInputRouter* keyboardInputRouter = nullptr;
    // Not owned; the window actions go through it.
    PreviewService* varoMintService = nullptr;
    std::optional<QImage> appIcon;
    QString appName;
    // When not empty the header draws the name with a gradient of these colours.
    QList<QColor> highlightColors;
    std::optional<platform::Screen> screen;
    platform::RunningApplicationRef runningApp;
    std::optional<ProcessStats> prefetchedProcessStats;
    std::optional<qint64> selectedWindowId;
    bool showsHeader = true;
    double compactWidth = 0;
    WindowPreviewPanelLayout layout = WindowPreviewPanelLayout::strip;
    std::optional<double> maxViewportWidth;
    bool fitsCompactContentHeight = false;
    PreviewConfiguration configuration;
    QSet<QString> externallyRemovedPreviewIds;
    // In order; nothing while the owner is still loading them.
    std::optional<QList<WindowPreview>> sourcePreviews;
};

// What the panel reports to its owner. Every callback runs on the main thread; the optional
// ones may be empty.
struct WindowPreviewPanelCallbacks {
    std::function<QList<WindowPreview>()> onRefreshPreviews;
    std::function<void(qint64 windowId)> onWindowSelected;
    std::function<void(qint64 windowId)> onWindowHovered;
    std::function<void()> onDismiss;
    std::function<void(const PreviewPanelRowLayout& rows)> onRowLayoutChange;
    std::function<void(qint64 windowId)> onCardAppeared;
};

// The panel's own state. Members held through shared pointers are boxes: handlers keep the box
// and read or write its value without the panel redrawing.
struct WindowPreviewPanelState {
    std::shared_ptr<QHash<QString, QPointer<QWidget>>> dragSnapshotViews =
        std::make_shared<QHash<QString, QPointer<QWidget>>>();
    std::shared_ptr<WindowDragController> activeWindowDragController;
    std::optional<QString> draggingPreviewId;
    // Scrolls the hosting panel to a preview id; empty when the host cannot scroll.
    std::function<void(const QString& previewId)> panelScrollProxy;
    std::optional<QString> hoveredPreviewId;
    std::shared_ptr<std::optional<QString>> keyHoveredPreviewId = std::make_shared<std::optional<QString>>();
    std::optional<KeyboardInputRouter::Registration> keyRegistration;
    // Only grows during the panel's life.
    QSet<QString> locallyRemovedPreviewIds;
    std::shared_ptr<PreviewScrollGestureState> scrollGestureState = std::make_shared<PreviewScrollGestureState>();
    bool isHeaderHovered = false;
};

// The one model behind every drawing of window previews: the dock's previews of an application,
// glance, the window switcher and the settings' live preview. It holds the owner's inputs and
// callbacks and the panel's state, and derives what every arrangement reads. Main thread.
class WindowPreviewPanelContent : public QObject {
    Q_OBJECT

public:
    // Which container draws the previews.
    enum class Container { grid, compactList, strip };
    // What the strip container's previews area shows.
    enum class PreviewsArea { loading, empty, previews };

    // Size of a card's image area relative to the card width.
    static constexpr double kImageAspect = 0.625;
    static constexpr int kMaxPreviewActions = 5;
    static constexpr double kCompactMaxWidth = 360;
    static constexpr double kDefaultHeaderIconSize = 22;

    WindowPreviewPanelContent(WindowPreviewPanelInputs inputs, WindowPreviewPanelCallbacks callbacks,
                              QObject* parent = nullptr);
    ~WindowPreviewPanelContent() override;

    const WindowPreviewPanelInputs& inputs() const { return inputs_; }
    const WindowPreviewPanelCallbacks& callbacks() const { return callbacks_; }
    const PreviewConfiguration& configuration() const { return inputs_.configuration; }
    // The preview service's panel and full-size preview; none without them.
    PanelCoordinator* panels() const;
    WindowFullSizePreviewCoordinator* fullSizePreview() const;
    // The owner rebuilt the panel: new inputs, same state.
    void setInputs(WindowPreviewPanelInputs inputs);

    WindowPreviewPanelState& state() { return state_; }
    const WindowPreviewPanelState& state() const { return state_; }

    // Derived values, recomputed on every read.
    QList<WindowPreview> visiblePreviews() const;
    QList<qint64> visibleWindowIds() const;
    std::optional<int> selectedIndex() const;
    QSizeF previewImageSize(const WindowPreview& preview) const;
    QList<PreviewAction> previewActions(const WindowPreview& preview) const;
    bool hoverRevealsButtons(const WindowPreview& preview) const;
    bool hoverRevealsTitle(const std::optional<QString>& title) const;
    bool showsTitle(const std::optional<QString>& title, bool hovered) const;

    Container container() const;
    PreviewsArea previewsArea() const;
    // The application header is drawn above the strip.
    bool showsApplicationHeader() const;
    QMarginsF previewsAreaPadding() const;
    double headerIconSize() const;

    // State changes the arrangements and handlers make.
    void removeLocally(const QString& previewId);
    void setHoveredPreviewId(std::optional<QString> previewId);
    void setHeaderHovered(bool hovered);
    // A click on the application header.
    void clickHeader();

signals:
    // Inputs or state that a drawing reads changed.
    void changed();
    // The ids of the visible previews changed (added, removed or reordered).
    void visibleWindowIdsChanged();

private:
    void notifyIfVisibleIdsChanged(const QList<qint64>& before);
    void followNavigation();

    WindowPreviewPanelInputs inputs_;
    WindowPreviewPanelCallbacks callbacks_;
    WindowPreviewPanelState state_;
    // Receives the followed navigation's changes; replaced when the navigation is.
    std::unique_ptr<QObject> navigationWatch_;
    PreviewNavigationSource* followedNavigation_ = nullptr;
};

}  // namespace varomint
