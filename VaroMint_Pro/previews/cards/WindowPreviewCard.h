#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class PreviewCardBar;
class WindowPreviewPanelContent;
class WindowThumbnailView;

// The image card of one visible preview of a panel: its thumbnail with title (or the switcher's
// application header) and action buttons in bars above or below it, or laid over it. It lights
// up when hovered or selected, focuses its window on a click, hands a middle click to the panel's
// window actions, may open the full-size preview on hover, asks for a missing capture when it
// appears, and lets the user drag the window out of the panel. It keeps no state of its own: it
// reads the panel at `index` of visiblePreviews and redraws when the panel changes. [main]
class WindowPreviewCard : public QWidget {
    Q_OBJECT

public:
    WindowPreviewCard(WindowPreviewPanelContent& panel, int index, QWidget* parent = nullptr);
    ~WindowPreviewCard() override;

    int index() const { return index_; }
    // The same window moved to another index of visiblePreviews: the card draws it from there
    // on the panel's change that moved it.
    void setIndex(int index) { index_ = index; }
    // The preview drawn; a default preview when the index lies outside the list.
    WindowPreview preview() const;
    bool isHighlighted() const;

    // Where the card's actions go; the standard hooks unless replaced (tests, hosts).
    void setHooks(PreviewCardHooks hooks);
    const PreviewCardHooks& hooks() const { return hooks_; }

    // The parts, for hosts and tests; a bar is absent when the card has none on that side.
    PreviewCardBar* topBar() const;
    PreviewCardBar* bottomBar() const;
    WindowThumbnailView* thumbnail() const;
    double cornerRadius() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Impl;
    void refresh();
    std::optional<WindowPreview> currentPreview() const;
    void handleCardHover(bool isHovering);
    bool hitsCard(const QPointF& point) const;
    std::function<void(const QString& id, QWidget* view)> snapshotReporter();

    WindowPreviewPanelContent& panel_;
    int index_;
    PreviewCardHooks hooks_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varomint
