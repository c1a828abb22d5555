#include "VaroMint_Pro/switcher/AppMoveToDesktopRow.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/switcher/MoveToDesktopChildPanel.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace varomint {

namespace {

// The caption-2 chevron, turned by 90 degrees when open with a spring of response 0.2 s and
// damping 0.85 at the global animation speed.
constexpr double kOpenAngle = 90;
constexpr double kSpringResponse = 0.2;
constexpr double kSpringDamping = 0.85;

}  // namespace

class AppMoveToDesktopRow::Chevron : public QWidget {
public:
    Chevron() {
        const int side = int(systemFontSize(SystemTextStyle::caption2)) + 2;
        setFixedSize(side, side);
    }

    double angle() const { return angle_; }
    void setOpen(bool open) {
        const double target = open ? kOpenAngle : 0;
        if (target == target_) return;
        target_ = target;
        const double from = angle_;
        const double speed = currentAnimationSpeed();
        const auto apply = [this, from, target](double p) {
            angle_ = from + (target - from) * p;
            update();
        };
        if (!scaledAnimationDuration(seconds(kSpringResponse), speed)) {
            animation_.stop();
            apply(1);
            return;
        }
        animation_.start(SpringCurve(kSpringResponse / speed, kSpringDamping), apply);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const double size = systemFontSize(SystemTextStyle::caption2);
        const QImage image = platform::Platform::current().symbols().image(
            QStringLiteral("chevron.right"),
            {.pointSize = size, .color = secondaryColor(panelColorScheme()), .scale = devicePixelRatioF()});
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(angle_);
        p.drawImage(QRectF(-size / 2, -size / 2, size, size), image);
    }

private:
    double angle_ = 0;
    double target_ = 0;
    Animation animation_;
};

AppMoveToDesktopRow::AppMoveToDesktopRow(platform::RunningApplicationRef runningApp, int childPanelDepth,
                                         std::function<void()> onDismiss, QList<DesktopSpace> desktops,
                                         PanelCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), runningApp_(std::move(runningApp)), childPanelDepth_(childPanelDepth),
      onDismiss_(std::move(onDismiss)), desktops_(std::move(desktops)), coordinator_(coordinator) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (desktops_.size() < 2) {
        hide();
        return;
    }
    auto chevron = std::make_unique<Chevron>();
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
    followChildPanel();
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
    followChildPanel();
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

void AppMoveToDesktopRow::toggleDesktopChildPanel() {
    if (coordinator_.isChildPanelVisible(childPanelDepth_)) {
        coordinator_.dismissChildPanels(true, childPanelDepth_);
        followChildPanel();
        return;
    }
    coordinator_.showChildPanel(childPanelDepth_, false, childPanelAnchor(),
                                std::make_unique<MoveToDesktopChildPanel>(runningApp_, desktops_, onDismiss_));
    followChildPanel();
}

// The chevron follows the child panel at the row's depth, also when something else closes it.
void AppMoveToDesktopRow::followChildPanel() {
    if (!chevron_) return;
    const bool open = coordinator_.isChildPanelVisible(childPanelDepth_);
    chevron_->setOpen(open);
    if (!open) return;
    QWidget* window = coordinator_.childPanel(childPanelDepth_).window.get();
    if (watchedChildWindow_ == window) return;
    if (watchedChildWindow_) watchedChildWindow_->removeEventFilter(this);
    watchedChildWindow_ = window;
    window->installEventFilter(this);
}

bool AppMoveToDesktopRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedChildWindow_ && (event->type() == QEvent::Hide || event->type() == QEvent::Show))
        followChildPanel();
    return QWidget::eventFilter(watched, event);
}

}  // namespace varomint
