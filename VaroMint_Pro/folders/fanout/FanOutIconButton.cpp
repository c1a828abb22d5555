#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"

#include "VaroMint_Pro/dock/interaction/IconShapeClip.h"
#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"
#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/folders/fanout/FanOutTransformEffect.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "Platform/core/Platform.h"
#include "Platform/pasteboard/Pasteboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDrag>
#include <QEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainterPath>

#include <cmath>

namespace varomint {

namespace {

bool insideHitShape(const QSizeF& size, double iconSize, QPointF point) {
    QPainterPath shape;
    const double radius = iconShapeCornerRadius(iconSize);
    shape.addRoundedRect(QRectF(QPointF(), size), radius, radius);
    return shape.contains(point);
}

// Assistive technology meets the button as a button named by its accessibility name.
class FanOutIconButtonAccessible : public QAccessibleWidget {
public:
    explicit FanOutIconButtonAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}
};

QAccessibleInterface* fanOutIconButtonAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(FanOutIconButton::staticMetaObject.className())) return nullptr;
    auto* button = qobject_cast<FanOutIconButton*>(object);
    return button ? new FanOutIconButtonAccessible(button) : nullptr;
}

}  // namespace

FanOutIconButton::FanOutIconButton(QString accessibilityName, double iconSize, double longPressDelay,
                                   std::function<void()> action, std::function<void()> longPressAction,
                                   std::function<void(bool)> onHoverChanged, std::optional<QUrl> dragURL,
                                   std::function<void()> onDragStarted, const Content& content,
                                   FanOutDragEnvironment dragEnvironment, QWidget* parent)
    : QWidget(parent),
      accessibilityName_(std::move(accessibilityName)),
      iconSize_(iconSize),
      action_(std::move(action)),
      longPressAction_(std::move(longPressAction)),
      onHoverChanged_(std::move(onHoverChanged)),
      dragURL_(std::move(dragURL)),
      scale_(1, [this](double) { emit lookChanged(); }),
      hover_(0, [this](double) { emit lookChanged(); }) {
    // Qt keeps accessibility factories for the process; this one is added once.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(fanOutIconButtonAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setAccessibleName(accessibilityName_);
    setFocusPolicy(Qt::NoFocus);
    const int side = int(std::ceil(iconSize_));
    setFixedSize(side, side);

    if (content) {
        if (std::unique_ptr<QWidget> view = content()) {
            view->setParent(this);
            // The button takes the pointer; the icon only draws.
            view->setAttribute(Qt::WA_TransparentForMouseEvents);
            view->setGeometry(rect());
            view->show();
            content_ = view.release();  // owned by this button from here
        }
    }

    if (!usesPlainTap()) {
        press_ = std::make_unique<DockLongPressModifier>(
            longPressDelay, [this] { if (action_) action_(); }, longPressAction_,
            [this](bool pressed) { setPressed(pressed); });
    }

    // A drag tells the shared panel that it is on: without a panel the button starts none.
    if (dragURL_ && dragEnvironment.panel) {
        PanelCoordinator& panel = *dragEnvironment.panel;
        PendingDraggedFile* pending = dragEnvironment.pending;
        if (!pending) {
            ownPending_ = std::make_unique<PendingDraggedFile>();
            pending = ownPending_.get();
        }
        DraggableFileUrl::StartDrag start = std::move(dragEnvironment.startDrag);
        auto* drag = new DraggableFileUrl(
            *this, *dragURL_, panel, *pending, std::move(onDragStarted),
            [this, start](QWidget& source, std::unique_ptr<QMimeData> mime) {
                // The platform's drag swallows the release: the press ends here without a tap.
                plainTapArmed_ = false;
                if (press_) press_->cancelled();
                if (start) start(source, std::move(mime));
                else {
                    auto* platformDrag = new QDrag(&source);
                    platformDrag->setMimeData(mime.release());
                    platform::Platform::current().pasteboard().runDrag(*platformDrag, Qt::CopyAction);
                }
            });
        Q_UNUSED(drag);  // a child of this button
    }

    auto* effect = new FanOutTransformEffect(this);
    setGraphicsEffect(effect);
    const auto restyle = [this, effect] {
        const Shadow shadow = currentShadow();
        effect->setLook({.scale = currentScale(),
                         .shadow = FanOutTransformEffect::Shadow{shadow.opacity, shadow.radius, shadow.offsetY,
                                                                 iconShapeCornerRadius(iconSize_)}});
    };
    connect(this, &FanOutIconButton::lookChanged, this, restyle);
    restyle();
}

FanOutIconButton::~FanOutIconButton() = default;

bool FanOutIconButton::didLongPress() const { return press_ && press_->didLongPress(); }

double FanOutIconButton::targetScale() const {
    if (isPressed_) return kPressedScale;
    if (isHovered_) return kHoveredScale;
    return 1;
}

FanOutIconButton::Shadow FanOutIconButton::shadowAt(double p) {
    const auto mix = [p](double a, double b) { return a + (b - a) * p; };
    return {mix(kRestingShadow.opacity, kHoveredShadow.opacity), mix(kRestingShadow.radius, kHoveredShadow.radius),
            mix(kRestingShadow.offsetY, kHoveredShadow.offsetY)};
}

FanOutIconButton::Shadow FanOutIconButton::currentShadow() const { return shadowAt(hover_.value()); }

void FanOutIconButton::handleHover(bool hovering) {
    if (hovering == isHovered_) return;
    isHovered_ = hovering;
    if (!hovering && isPressed_) {
        // Leaving ends the pressed look at once, whatever the press handling does next.
        isPressed_ = false;
        updateScale(kPressSpring);
    }
    hover_.spring(hovering ? 1 : 0, kHoverSpring);
    updateScale(kHoverSpring);
    if (onHoverChanged_) onHoverChanged_(hovering);
}

void FanOutIconButton::setPressed(bool pressed) {
    if (pressed == isPressed_) return;
    isPressed_ = pressed;
    updateScale(kPressSpring);
}

void FanOutIconButton::updateScale(SpringCurve spring) { scale_.spring(targetScale(), spring); }

QSize FanOutIconButton::sizeHint() const {
    const int side = int(std::ceil(iconSize_));
    return {side, side};
}

void FanOutIconButton::enterEvent(QEnterEvent* event) {
    handleHover(insideHitShape(size(), iconSize_, event->position()));
}

void FanOutIconButton::leaveEvent(QEvent*) { handleHover(false); }

void FanOutIconButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !insideHitShape(size(), iconSize_, event->position())) {
        event->ignore();
        return;
    }
    if (usesPlainTap()) plainTapArmed_ = true;
    else if (press_) press_->changed(event->position());
    event->accept();
}

void FanOutIconButton::mouseMoveEvent(QMouseEvent* event) {
    handleHover(insideHitShape(size(), iconSize_, event->position()));
    if ((event->buttons() & Qt::LeftButton) && press_) press_->changed(event->position());
}

void FanOutIconButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (usesPlainTap()) {
        const bool tapped = plainTapArmed_ && insideHitShape(size(), iconSize_, event->position());
        plainTapArmed_ = false;
        if (tapped && action_) action_();
        return;
    }
    if (press_) press_->ended();
}

void FanOutIconButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_) content_->setGeometry(rect());
}

}  // namespace varomint
