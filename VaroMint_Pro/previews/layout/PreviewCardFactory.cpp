#include "VaroMint_Pro/previews/layout/PreviewCardFactory.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/ui/Geometry.h"

#include <QPainter>
#include <QPointer>

namespace varomint {

namespace {

// Stands in for the image card until the card view is part of the program: the card's
// frame, its window title, and the highlight of the selection.
class PlaceholderCard final : public QWidget {
public:
    PlaceholderCard(WindowPreviewPanelContent& panel, int index, QWidget* parent)
        : QWidget(parent), panel_(&panel), index_(index) {
        connect(&panel, &WindowPreviewPanelContent::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!panel_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QList<WindowPreview> previews = panel_->visiblePreviews();
        const bool selected = panel_->selectedIndex() == index_;
        const QPainterPath card = geometry::continuousRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 18);
        painter.fillPath(card, selected ? QColor(60, 120, 230, 90) : QColor(128, 128, 128, 60));
        painter.setPen(QPen(QColor(128, 128, 128, 120), 1.5));
        painter.drawPath(card);
        if (index_ < 0 || index_ >= previews.size()) return;
        const WindowPreview& preview = previews[index_];
        const QString title = preview.title.value_or(preview.appName);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRectF text = QRectF(rect()).adjusted(10, 8, -10, -8);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                         fontMetrics().elidedText(title, Qt::ElideRight, int(text.width())));
        if (preview.image) {
            const QRectF image = QRectF(rect()).adjusted(6, 6 + fontMetrics().height() + 6, -6, -6);
            painter.drawImage(image, *preview.image);
        }
    }

private:
    QPointer<WindowPreviewPanelContent> panel_;
    const int index_;
};

}  // namespace

PreviewCardFactory defaultPreviewCardFactory(WindowPreviewPanelContent& panel) {
    QPointer<WindowPreviewPanelContent> guarded(&panel);
    return [guarded](int index, QWidget* parent) -> QWidget* {
        if (!guarded) return new QWidget(parent);
        return new PlaceholderCard(*guarded, index, parent);
    };
}

}  // namespace varomint
