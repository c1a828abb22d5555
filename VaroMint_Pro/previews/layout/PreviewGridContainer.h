#pragma once

#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/previews/layout/PreviewCardFactory.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowLayout.h"
#include "VaroMint_Pro/previews/layout/PreviewSelectionScrollTracker.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>


namespace varomint {

class CompactPreviewList;
class PreviewFlowRows;
class PreviewScrollView;
class PreviewSelectionScroller;
class WindowPreviewPanelContent;

// The grid layout's container: a scroll view holding the flow rows of the panel's visible
// previews or, from compactThreshold previews on, the compact list (which then scrolls nothing
// itself). Sized to its content and limited to the screen; keeps the selection in view: at once
// when it appears and when the visible windows change, with the spring when the keyboard moves
// the selection (not when the selection is the hovered card). Follows the panel's changes. [main]
class PreviewGridContainer : public QWidget {
    Q_OBJECT

public:
    PreviewGridContainer(WindowPreviewPanelContent& panel, QWidget* parent = nullptr);
    // With the cards made by `factory` from the start: a panel of many cards is laid out once.
    PreviewGridContainer(WindowPreviewPanelContent& panel, PreviewCardFactory factory, QWidget* parent = nullptr);
    ~PreviewGridContainer() override;

    void setCardFactory(PreviewCardFactory factory);
    // The hooks of the compact list's rows, now and whenever the container makes the list anew.
    void setCompactHooks(PreviewCardHooks hooks);

    bool isCompact() const { return compact_ != nullptr; }
    // The frame the container takes (its content decides a dimension that is none).
    std::optional<double> frameWidth() const { return frameWidth_; }
    std::optional<double> frameHeight() const { return frameHeight_; }
    const QList<QList<int>>& rows() const { return rows_; }
    PreviewScrollView* scrollArea() const { return scroll_; }
    PreviewFlowRows* flowRows() const { return flowRows_; }
    CompactPreviewList* compactList() const { return compact_; }

    // Scrolls the grid scroll target of the selection to the centre (scrollGridSelection).
    void scrollToSelection(bool animated);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    WindowPreviewPanelContent& panel_;
    PreviewCardFactory factory_;
    std::optional<PreviewCardHooks> compactHooks_;
    PreviewScrollView* scroll_ = nullptr;
    PreviewFlowRows* flowRows_ = nullptr;
    CompactPreviewList* compact_ = nullptr;
    QList<QList<int>> rows_;
    std::optional<double> frameWidth_;
    std::optional<double> frameHeight_;
    PreviewSelectionScrollTracker scrollTracker_;
    std::unique_ptr<PreviewSelectionScroller> scroller_;
};

// The height the grid may take before it scrolls: 72 % of the screen's visible height (the main
// screen when the panel has none; 504 without any), never less than one card image.
double viewportHeightLimit(const WindowPreviewPanelContent& panel);

// The grid compact list is used from compactThreshold visible previews on (never below 1).
bool gridUsesCompactList(const WindowPreviewPanelContent& panel);

// What keeping the selection in view scrolls to: the flow-row id of the selected card's row in
// the vertical flow case, else the selected preview's window id; none without a selection.
std::optional<QString> gridScrollTarget(const WindowPreviewPanelContent& panel, bool isCompact,
                                        const QList<QList<int>>& rows);

}  // namespace varomint
