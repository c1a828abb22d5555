#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace varomint {

class WindowPreviewPanelContent;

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
    // The preview drawn; a default preview when the index lies outside the list.
    WindowPreview preview() const;
    bool isHighlighted() const;

    // Where the card's actions go; the standard hooks unless replaced (tests, hosts).
    void setHooks(PreviewCardHooks hooks);
    const PreviewCardHooks& hooks() const { return hooks_; }

    QSize sizeHint() const override;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    WindowPreviewPanelContent& panel_;
    const int index_;
    PreviewCardHooks hooks_;
};

}  // namespace varomint
