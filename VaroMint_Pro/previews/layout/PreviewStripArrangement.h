#pragma once

#include "VaroMint_Pro/previews/layout/PreviewCardFactory.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowLayout.h"
#include "VaroMint_Pro/previews/layout/PreviewSelectionScrollTracker.h"

#include <QWidget>

#include <memory>
#include <optional>


namespace varomint {

class PreviewFlowRows;
class PreviewScrollView;
class PreviewSelectionScroller;
class WindowPreviewPanelContent;

// The strip layout's previews area: the flow rows of the panel's visible previews in a
// horizontally scrolling view of exactly the flow layout's size, without scroll indicators. It
// keeps the selected card centred: at once when it appears and when the visible windows change,
// with the spring when the selection moves. Follows the panel's changes. [main]
class PreviewStripArrangement : public QWidget {
    Q_OBJECT

public:
    PreviewStripArrangement(WindowPreviewPanelContent& panel, QWidget* parent = nullptr);
    ~PreviewStripArrangement() override;

    // Replaces the cards (tests, hosts); rebuilds them.
    void setCardFactory(PreviewCardFactory factory);

    const PreviewFlowLayout& flowLayout() const { return layout_; }
    PreviewFlowRows* rows() const { return rows_; }
    PreviewScrollView* scrollArea() const { return scroll_; }

    // Centres the selected card, if any (scrollStripToSelection).
    void scrollToSelection(bool animated);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    WindowPreviewPanelContent& panel_;
    PreviewScrollView* scroll_ = nullptr;
    PreviewFlowRows* rows_ = nullptr;
    PreviewFlowLayout layout_;
    PreviewSelectionScrollTracker scrollTracker_;
    std::unique_ptr<PreviewSelectionScroller> scroller_;
};

}  // namespace varomint
