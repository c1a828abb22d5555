#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/previews/layout/PreviewSelectionScrollTracker.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScrollArea;

namespace varomint {

class CompactPreviewRow;
class PreviewSelectionScroller;
class WindowPreviewPanelContent;

// Makes the action buttons of a compact row.
using CompactRowControlsFactory = std::function<QWidget*(const QList<PreviewAction>& actions, bool useMonochrome,
                                                         double buttonSize,
                                                         std::function<void(PreviewAction)> perform, QWidget* parent)>;

// The panel's visible previews as a list of text rows (icon, title, subtitle, action buttons),
// for applications with many windows. Each time it is built it reports one row per preview with
// midX 0 to onRowLayoutChange. A row is rebuilt only when its signature changes; rows that come
// or go while the list is shown do so with the row's transition, a leaving row keeping its place
// until it has gone. When it scrolls
// with the panel (the strip path) it keeps the selected row in view of the hosting panel; inside
// the grid container it scrolls nothing itself. Its height is compactContentHeight. [main]
class CompactPreviewList : public QWidget {
    Q_OBJECT

public:
    CompactPreviewList(WindowPreviewPanelContent& panel, QWidget* parent = nullptr);
    ~CompactPreviewList() override;

    bool scrollsWithPanel() const { return scrollsWithPanel_; }
    void setScrollsWithPanel(bool scrolls) { scrollsWithPanel_ = scrolls; }
    void setControlsFactory(CompactRowControlsFactory factory);
    // Where the rows hand actions, middle clicks and drags; the panel's handlers unless replaced.
    void setHooks(PreviewCardHooks hooks);

    // The rows of the previews shown, not those on their way out.
    QList<CompactPreviewRow*> rows() const;
    CompactPreviewRow* rowFor(qint64 windowId) const;
    // Rows whose content was rebuilt since the list was made (a measure of redraw work).
    int contentBuilds() const { return contentBuilds_; }

    // Keeps the selected row in view (scrollCompactSelection): through the panel's scroll proxy,
    // else by centring it in the scroll view of the shared panel that hosts the list, animated
    // with the selection spring when asked; nothing unless it scrolls with the panel.
    void scrollToSelection(bool animated);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void layoutRows();
    QScrollArea* hostScrollArea(const QWidget& host) const;
    void buildContent(CompactPreviewRow* row, const WindowPreview& preview, const QList<WindowPreview>& previews,
                      int offset, const std::optional<int>& selected);

    WindowPreviewPanelContent& panel_;
    bool scrollsWithPanel_ = true;
    CompactRowControlsFactory controlsFactory_;
    PreviewCardHooks hooks_;
    QList<QPointer<CompactPreviewRow>> rows_;
    // Top to bottom, with the rows on their way out where they stood.
    QList<QPointer<CompactPreviewRow>> placed_;
    PreviewSelectionScrollTracker scrollTracker_;
    std::unique_ptr<PreviewSelectionScroller> scroller_;
    QPointer<QScrollArea> scrollerArea_;
    int contentBuilds_ = 0;
    int height_ = 0;
    bool built_ = false;
};

}  // namespace varomint
