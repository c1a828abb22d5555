#include "VaroMint_Pro/dock/interaction/PerWindowList.h"

#include "Quellarix/model/WindowNumber.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QEvent>
#include <QVBoxLayout>

namespace varomint {

PerWindowList::PerWindowList(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    const PanelTextStyle text = DrawerActionRow::currentTextStyle();
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    for (const WindowPreview& preview : fields_.previews) {
        auto buttons = std::make_unique<PreviewTrafficLightControls>(
            fields_.previewActions, fields_.useMonochromePreviewButtons, false, fields_.previewButtonSize, false,
            [this, preview](PreviewAction action) { perform(action, preview); });
        auto* row = new DrawerActionRow(
            {.title = titleOf(preview),
             .action = [this, preview] {
                 perform(PreviewAction::focus, preview);
                 if (fields_.onDismiss) fields_.onDismiss();
             },
             .iconSize = 22,
             .revealsTrailingOnHover = true,
             .panelTextStyle = text,
             .spacingMetrics = spacing,
             .iconContent = preview.browserProfileIcon ? IconContent::image(*preview.browserProfileIcon)
                                                       : IconContent::none()},
            fields_.previewActions.isEmpty() ? nullptr : std::move(buttons));
        row->setProperty("windowId", QVariant::fromValue(preview.windowId));
        row->installEventFilter(this);
        stack->addWidget(row);
        rows_ << row;
    }
}

QString PerWindowList::titleOf(const WindowPreview& preview) {
    if (preview.title && !preview.title->isEmpty()) return *preview.title;
    return localizedText(u"Untitled Window", u"Fallback title for a window with no title");
}

void PerWindowList::perform(PreviewAction action, const WindowPreview& preview) const {
    if (const std::optional<quint32> window = quellarix::windowNumber(preview.windowId); window && fields_.performPreviewAction)
        fields_.performPreviewAction(action, *window);
}

bool PerWindowList::eventFilter(QObject* watched, QEvent* event) {
    if (fields_.setHoveredWindowId && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        if (event->type() == QEvent::Leave) fields_.setHoveredWindowId(std::nullopt);
        else fields_.setHoveredWindowId(quellarix::windowNumber(watched->property("windowId").value<qint64>()));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace varomint
