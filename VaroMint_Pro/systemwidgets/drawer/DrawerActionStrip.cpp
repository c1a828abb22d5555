#include "VaroMint_Pro/systemwidgets/drawer/DrawerActionStrip.h"

#include "VaroMint_Pro/dock/interaction/ActionButtonActionRunner.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/folders/grid/DockItemPanelScrollView.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/systemwidgets/controls/ActionIconButton.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

DrawerActionStrip::DrawerActionStrip(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs)) {
    auto content = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(content.get());
    column->setContentsMargins(int(kHorizontalPadding), int(kVerticalPadding), int(kHorizontalPadding),
                               int(kVerticalPadding));
    column->setSpacing(int(kButtonSpacing));
    // Anchored at the bottom: buttons that do not fill the strip sit at its lower end.
    column->addStretch(1);
    for (const ActionButtonItem& item : inputs_.buttons)
        column->addWidget(stripButton(item, content.get()), 0, Qt::AlignHCenter);
    content->setFixedSize(int(kWidth), int(std::ceil(contentHeight())));
    content_ = content.get();
    scroll_ = new DockItemPanelScrollView(kWidth, contentHeight(), std::nullopt, std::move(content), this);
    followFileTray();
    setFixedWidth(int(kWidth));
}

double DrawerActionStrip::cardCornerRadius(double panelCornerRadius) { return std::max(panelCornerRadius - 4, 8.0); }

double DrawerActionStrip::contentHeight() const {
    const auto count = double(buttons_.size());
    return 2 * kVerticalPadding + count * kButtonSize + std::max(0.0, count - 1) * kButtonSpacing;
}

QSize DrawerActionStrip::sizeHint() const { return {int(kWidth), int(std::ceil(contentHeight()))}; }

QSize DrawerActionStrip::minimumSizeHint() const { return {int(kWidth), int(std::ceil(2 * kVerticalPadding))}; }

ActionIconButton* DrawerActionStrip::stripButton(const ActionButtonItem& item, QWidget* parent) {
    const bool countsTray = item.action.is<ActionButtonAction::FileTrayInfo>();
    std::optional<int> count;
    if (countsTray && inputs_.fileTrayState) count = int(inputs_.fileTrayState->storage().storedFiles().size());
    std::function<void()> action = [runner = inputs_.runner, item, expansion = inputs_.expansionController,
                                    dismiss = inputs_.onDismiss] {
        if (runner) runner->perform(item.action, expansion.data(), item.confirmsDestructiveAction, dismiss);
    };
    auto* button = new ActionIconButton(
        {.icon = item.sfSymbol.isEmpty() ? QStringLiteral("questionmark") : item.sfSymbol,
         .size = kButtonSize,
         .cornerRadiusOverride = kButtonCornerRadius,
         .infoCount = count,
         .action = std::move(action),
         .tint = item.iconColor ? std::optional(item.iconColor->color()) : std::nullopt,
         .iconScale = item.iconScale.value_or(1)},
        parent);
    button->setTooltip(item.displayTitle());
    button->setObjectName(item.id);
    buttons_.append(button);
    if (countsTray) trayButtons_.append(button);
    return button;
}

void DrawerActionStrip::followFileTray() {
    if (trayButtons_.isEmpty() || !inputs_.fileTrayState) return;
    FileTrayStorage& storage = inputs_.fileTrayState->storage();
    connect(&storage, &FileTrayStorage::storedFilesChanged, this, [this, &storage] {
        for (ActionIconButton* button : std::as_const(trayButtons_))
            button->setInfoCount(int(storage.storedFiles().size()));
    });
}

void DrawerActionStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    content_->setFixedHeight(std::max(int(std::ceil(contentHeight())), height()));
    scroll_->setViewport(kWidth, std::max(0, height()));
    scroll_->move(0, 0);
    // Opens at its bottom end, where the last buttons are.
    if (!anchored_ && height() > 0) {
        anchored_ = true;
        scroll_->verticalScrollBar().setValue(scroll_->verticalScrollBar().maximum());
    }
}

void DrawerActionStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DockCardBackground::paint(p, QRectF(rect()), DockCardState::idle, 0, cornerRadius(), 0, Qt::BottomEdge, 1.0, {},
                              false, panelColorScheme());
}

}  // namespace varomint
