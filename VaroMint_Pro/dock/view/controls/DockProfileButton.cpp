#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/window/services/DockIconHoverState.h"
#include "VaroMint_Pro/dock/window/services/DockScrollRouter.h"
#include "VaroMint_Pro/dock/window/services/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/window/services/scroll/PagedScrollState.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace varomint {

namespace {

constexpr double kPixelsPerItem = 35;  // scrolled points per profile
constexpr double kUpdateDotMargin = 2;
constexpr double kUpdateDotSide = 8;

}  // namespace

DockProfileButton::DockProfileButton(Fields fields, DockProfileSelection selection, Panel panel, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), selection_(std::move(selection)), panel_(std::move(panel)),
      hoverState_(new DockIconHoverState(this)),
      pager_(std::make_unique<PagedScrollOverlay>(
          [] {
              auto state = std::make_shared<PagedScrollState>();
              state->wrapsAround = true;
              return state;
          }(),
          QStringLiteral("profileButtonScroll"), kPixelsPerItem, false)) {
    setObjectName(fields_.iconId);
    pager_->itemCount = [this] { return int(selection_.enabledCount()); };
    pager_->currentIndex = [this] { return int(selection_.displayProfileIndex()); };
    pager_->onPreviewIndex = [this](int) { update(); };
    pager_->onCommit = [this](int index) {
        selection_.commitProfile(index);
        update();
    };
    connect(hoverState_, &DockIconHoverState::isHoveredChanged, this, qOverload<>(&QWidget::update));
}

qsizetype DockProfileButton::activeIndex() const {
    const QList<PagedDockControlItem> items = selection_.profileItems();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].id == fields_.activeProfileId) return i;
    return 0;
}

bool DockProfileButton::showsIndicator() const {
    return fields_.profileButtonMode == ProfileButtonMode::inline_ && fields_.showProfileButtonIndicator;
}

void DockProfileButton::togglePanel() {
    if (isPanelOpen_) {
        isPanelOpen_ = false;
        if (panel_.hide) panel_.hide();
        update();
        return;
    }
    openPanel();
}

void DockProfileButton::openPanel() {
    if (panel_.displayedId && panel_.displayedId() == fields_.iconId) {
        isPanelOpen_ = true;  // already shown for this button: only marked open again
        update();
        return;
    }
    isPanelOpen_ = true;
    const std::optional<QRectF> anchor = panel_.anchorFrame ? panel_.anchorFrame() : std::nullopt;
    if (!panel_.hasPanelScreen || !panel_.hasPanelScreen() || !anchor || !panel_.showDrawer) {
        isPanelOpen_ = false;
        return;
    }
    panel_.showDrawer(*anchor, [self = QPointer(this)] {
        if (!self) return;
        self->isPanelOpen_ = false;
        self->update();
    });
    update();
}

void DockProfileButton::page(int steps) {
    const qsizetype count = selection_.enabledCount();
    if (count <= 1 || steps == 0) return;
    const qsizetype from = selection_.displayProfileIndex();
    const qsizetype to = ((from + steps) % count + count) % count;
    if (selection_.commitProfile(to)) update();
}

QSize DockProfileButton::sizeHint() const {
    const double along = fields_.compactProfileButton ? 0.55 * fields_.iconSize : fields_.iconSize;
    const int a = int(std::ceil(along)), e = int(std::ceil(fields_.iconSize));
    return isHorizontal(fields_.dockPosition) ? QSize(a, e) : QSize(e, a);
}

DockProfileButton::~DockProfileButton() { pager_->unregister(); }

void DockProfileButton::setScrollRouter(DockScrollRouter* router) {
    if (router != scrollRouter_) pager_->unregister();
    scrollRouter_ = router;
}

void DockProfileButton::enterEvent(QEnterEvent*) {
    hoverState_->setHovered(true);
    if (scrollRouter_) pager_->registerWith(*scrollRouter_, true, true);
}

void DockProfileButton::leaveEvent(QEvent*) {
    hoverState_->setHovered(false);
    pager_->unregister();
}

void DockProfileButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) togglePanel();
}

void DockProfileButton::wheelEvent(QWheelEvent* event) {
    const QPoint pixels = event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    wheelAccumulated_ += isHorizontal(fields_.dockPosition) && pixels.x() != 0 ? pixels.x() : pixels.y();
    const int steps = int(wheelAccumulated_ / kPixelsPerItem);
    if (steps == 0) return;
    wheelAccumulated_ -= steps * kPixelsPerItem;
    page(-steps);
}

void DockProfileButton::paintEvent(QPaintEvent*) {
    const ColorScheme scheme = systemColorScheme();
    const QList<PagedDockControlItem> items = selection_.profileItems();
    // While paging the button shows the profile it pages to.
    const qsizetype shown = pager_->state().isActive() ? pager_->state().currentIndex() : selection_.displayProfileIndex();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(rect());
    if (isPanelOpen_ || hoverState_->isHovered())
        DockCardBackground::paint(p, area.adjusted(1, 1, -1, -1), DockCardState::auxiliary, isPanelOpen_ ? 1 : 0.5,
                                  std::min(fields_.cardRadius, area.width() / 2), 0, Qt::BottomEdge, 1, {}, false,
                                  scheme);
    if (shown >= 0 && shown < items.size()) {
        const double side = 0.5 * std::min(area.width(), area.height()) + 0.1 * fields_.iconSize;
        QColor color = primaryColor(scheme);
        color.setAlphaF(0.85);
        const QImage glyph =
            platform::Platform::current().symbols().image(items[shown].icon, {side, color, devicePixelRatioF()});
        QRectF target(0, 0, side, side);
        target.moveCenter(area.center());
        p.drawImage(target, glyph);
    }
    if (fields_.updateAvailable) {
        const QRectF dot(area.right() - kUpdateDotMargin - kUpdateDotSide, area.top() + kUpdateDotMargin,
                         kUpdateDotSide, kUpdateDotSide);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 59, 48));
        p.drawEllipse(dot);
    }
}

}  // namespace varomint
