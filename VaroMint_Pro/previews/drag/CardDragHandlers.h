#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <optional>

class QWidget;

namespace platform {
class Platform;
}

namespace varomint {

class PanelCoordinator;
class WindowFullSizePreviewCoordinator;
class WindowPreviewPanelContent;

// What the card drag handlers reach beyond the panel; each one left empty is the current
// platform, or the panel's own shared panel and full-size preview, looked up only when a drag
// needs it.
struct CardDragEnvironment {
    platform::Platform* platform = nullptr;
    PanelCoordinator* panels = nullptr;
    WindowFullSizePreviewCoordinator* fullSizePreview = nullptr;
};

// A card's drag moved, the pointer at `pointer` (screen coordinates): begins the window drag on
// the first change, then moves its snapshot with the pointer. Another card's drag in progress
// makes this one do nothing.
void handleCardDragChanged(WindowPreviewPanelContent& panel, const WindowPreview& preview, double cornerRadius,
                           QPointF pointer, const CardDragEnvironment& environment = {});
// The same with the pointer read from the platform.
void handleCardDragChanged(WindowPreviewPanelContent& panel, const WindowPreview& preview, double cornerRadius,
                           const CardDragEnvironment& environment = {});
// The card's drag ended with the pointer at `pointer`: the snapshot goes, the window moves
// there and the panel is dismissed.
void handleCardDragEnded(WindowPreviewPanelContent& panel, const QString& previewId, QPointF pointer,
                         const CardDragEnvironment& environment = {});
void handleCardDragEnded(WindowPreviewPanelContent& panel, const QString& previewId,
                         const CardDragEnvironment& environment = {});
// The panel goes away: a drag in progress ends without moving anything.
void tearDownCardDrag(WindowPreviewPanelContent& panel,
                      const CardDragEnvironment& environment = {});

// The drag gesture of a card or compact row: starts after 8 points of movement with the
// primary button held, and runs the two handlers. Lives as the child of `card`.
class CardDragGesture : public QObject {
    Q_OBJECT

public:
    static constexpr double kMinimumDistance = 8;

    CardDragGesture(WindowPreviewPanelContent& panel, QWidget* card, WindowPreview preview, double cornerRadius,
                    CardDragEnvironment environment = {});

    void setPreview(WindowPreview preview) { preview_ = std::move(preview); }
    bool isActive() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<WindowPreviewPanelContent> panel_;
    WindowPreview preview_;
    double cornerRadius_;
    CardDragEnvironment environment_;
    std::optional<QPointF> pressPoint_;
    bool active_ = false;
};

}  // namespace varomint
