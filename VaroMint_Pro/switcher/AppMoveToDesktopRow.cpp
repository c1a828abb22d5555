#include "VaroMint_Pro/switcher/AppMoveToDesktopRow.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/ChildPanelChevron.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/switcher/MoveToDesktopChildPanel.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <QVBoxLayout>

namespace varomint {

AppMoveToDesktopRow::AppMoveToDesktopRow(platform::RunningApplicationRef runningApp, int childPanelDepth,
                                         std::function<void()> onDismiss, QList<DesktopSpace> desktops,
                                         PanelCoordinator& coordinator, quellarix::Quellarix& library,
                                         QWidget* parent)
    : QWidget(parent), runningApp_(std::move(runningApp)), childPanelDepth_(childPanelDepth),
      onDismiss_(std::move(onDismiss)), desktops_(std::move(desktops)), coordinator_(coordinator), library_(library) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (desktops_.size() < 2) {
        hide();
        return;
    }
    auto chevron = std::make_unique<ChildPanelChevron>(coordinator_, childPanelDepth_, true,
                                                       [this] { return isShowingOwnChildPanel(); });
    chevron_ = chevron.get();
    row_ = new DrawerActionRow(
        {.title = platform::Platform::current().localizer().localized(
             QStringLiteral("Move Windows to Desktop"), QStringLiteral("Action to move all app windows to a chosen desktop space")),
         .subtitle = std::nullopt,
         .isDestructive = false,
         .action = [this] { toggleDesktopChildPanel(); },
         .iconSize = 22,
         .panelTextStyle = DrawerActionRow::currentTextStyle(),
         .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
         .iconContent = IconContent::sfSymbol(QStringLiteral("rectangle.portrait.and.arrow.forward"))},
        std::move(chevron));
    column->addWidget(row_);
}

AppMoveToDesktopRow::~AppMoveToDesktopRow() = default;

QSize AppMoveToDesktopRow::sizeHint() const { return row_ ? row_->sizeHint() : QSize(0, 0); }

double AppMoveToDesktopRow::chevronAngle() const { return chevron_ ? chevron_->angle() : 0; }

void AppMoveToDesktopRow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    reportFrame();
}

void AppMoveToDesktopRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    reportFrame();
}

void AppMoveToDesktopRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reportFrame();
}

void AppMoveToDesktopRow::reportFrame() {
    if (!row_ || !isVisible() || width() <= 0 || height() <= 0) return;
    rowFrame_ = QRectF(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size()));
}

std::optional<double> AppMoveToDesktopRow::childPanelAnchor() const {
    if (rowFrame_.isNull()) return std::nullopt;
    // The row in the window's own coordinates (origin at the bottom left), then on screen.
    const QRectF window = platform::Platform::current().ownWindows().frame(this->window());
    const double bottom = window.height() - (rowFrame_.y() + rowFrame_.height());
    return window.y() + bottom + rowFrame_.height() / 2;
}

bool AppMoveToDesktopRow::isShowingOwnChildPanel() const {
    return shownPanel_ && coordinator_.isChildPanelVisible(childPanelDepth_);
}

void AppMoveToDesktopRow::toggleDesktopChildPanel() {
    if (isShowingOwnChildPanel()) {
        coordinator_.dismissChildPanels(true, childPanelDepth_);
        chevron_->follow();
        return;
    }
    auto panel = std::make_unique<MoveToDesktopChildPanel>(library_, runningApp_, desktops_, onDismiss_);
    QPointer<QWidget> shown = panel.get();
    coordinator_.showChildPanel(childPanelDepth_, false, childPanelAnchor(), std::move(panel));
    shownPanel_ = shown;
    chevron_->follow();
}

}  // namespace varomint
