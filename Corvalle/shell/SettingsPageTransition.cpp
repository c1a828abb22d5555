#include "Corvalle/shell/SettingsPageTransition.h"

#include <QBackingStore>
#include <QLayout>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace corvalle {

namespace {

SettingsPageTransitionState mix(const SettingsPageTransitionState& a, const SettingsPageTransitionState& b, double t) {
    return {a.opacity + (b.opacity - a.opacity) * t, a.scale + (b.scale - a.scale) * t, a.blur + (b.blur - a.blur) * t};
}

// A soft blur of about `radius` points: the picture made small, which the painter's smooth
// transform scales back up as it draws it (one pass over the frame rather than two).
QPixmap blurred(const QPixmap& picture, double radius) {
    if (radius < 0.5 || picture.isNull()) return picture;
    const double factor = 1 / (1 + radius / 1.5);
    const QSize small = (QSizeF(picture.size()) * factor).toSize().expandedTo({1, 1});
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawPicture(QPainter& p, const QPixmap& picture, const SettingsPageTransitionState& look, const QRectF& frame) {
    if (picture.isNull() || look.opacity <= 0) return;
    p.save();
    p.setOpacity(std::clamp(look.opacity, 0.0, 1.0));
    // Scaled about the top centre.
    p.translate(frame.center().x(), frame.top());
    p.scale(look.scale, look.scale);
    p.translate(-frame.center().x(), -frame.top());
    const QPixmap drawn = blurred(picture, look.blur);
    p.drawPixmap(frame, drawn, QRectF(drawn.rect()));
    p.restore();
}

// Holds `window`'s updates by its own mark only: its widgets keep theirs, so they draw, and a
// picture taken of one leaves them alone. False when they were held already.
bool holdUpdates(QWidget& window) {
    if (!window.updatesEnabled()) return false;
    window.setAttribute(Qt::WA_UpdatesDisabled);
    return true;
}

void releaseUpdates(QWidget& window) {
    window.setAttribute(Qt::WA_UpdatesDisabled, false);
    // A widget put straight into the window meanwhile took the mark over; it is not meant to keep it.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->updatesEnabled() && !child->testAttribute(Qt::WA_ForceUpdatesDisabled)) child->setUpdatesEnabled(true);
}

// `widget` drawn on `picture` at `at` as its parent draws it: its own background only when it
// fills it. Taken with grab(): render() onto a painter leaves out a widget inside whose opacity
// effect stands at 1 (a row that can be dimmed and is not). grab() draws the widget's background
// as a window's, so that is held back for a widget that does not fill its own.
void drawOn(QPixmap& picture, QWidget& widget, QPoint at = {}) {
    const bool holdBackground = !widget.autoFillBackground() && !widget.testAttribute(Qt::WA_NoSystemBackground);
    if (holdBackground) widget.setAttribute(Qt::WA_NoSystemBackground);
    const QPixmap drawn = widget.grab();
    if (holdBackground) widget.setAttribute(Qt::WA_NoSystemBackground, false);
    QPainter(&picture).drawPixmap(at, drawn);
}

// `widget` drawn over `ground` as its parent draws it.
QPixmap onGround(QPixmap ground, QWidget& widget) {
    drawOn(ground, widget);
    return ground;
}

// The shown widgets stacked over `widget` among its siblings, lowest first.
QList<QWidget*> stackedOver(const QWidget& widget) {
    QList<QWidget*> over;
    const QObjectList& siblings = widget.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i)
        if (auto* sibling = qobject_cast<QWidget*>(siblings.at(i)); sibling && !sibling->isWindow() && sibling->isVisible())
            over.append(sibling);
    return over;
}

// Pictures of a switch laid over where it happens, gone once it ends.
class SwitchPictures : public QWidget {
public:
    SwitchPictures(QWidget* parent, QPixmap ground, QPixmap incoming, QPixmap outgoing, bool crossFadeOnly,
                   std::optional<SettingsSpring> spring = std::nullopt)
        : QWidget(parent), ground_(std::move(ground)), incoming_(std::move(incoming)), outgoing_(std::move(outgoing)),
          crossFadeOnly_(crossFadeOnly) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The ground covers the page beneath, which need not be drawn while the pictures show.
        if (!ground_.isNull()) setAttribute(Qt::WA_OpaquePaintEvent);
        progress_.setChanged([this] {
            takeIncomingPictureOnceShown();
            update();
            if (!progress_.isMoving()) deleteLater();
        });
        if (spring) progress_.animateTo(1, *spring);
        else progress_.easeTo(1, kSettingsPageSwitchDuration, kSettingsPageSwitchCurve);
    }

    // The new page's picture is taken from `incoming` once it starts to show: the switch's first
    // frame shows only the old page, and is not held up by drawing one that does not show yet.
    void pictureLater(QWidget* incoming) { incomingSource_ = incoming; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const SettingsPageSwitchLook look = settingsPageSwitchLook(progress_.value());
        const QRectF frame(rect());
        if (crossFadeOnly_) {
            drawPicture(p, outgoing_, {1 - progress_.value(), 1, 0}, frame);
            return;
        }
        if (!ground_.isNull()) p.drawPixmap(frame, ground_, QRectF(ground_.rect()));
        drawPicture(p, incoming_, look.incoming, frame);
        drawPicture(p, outgoing_, look.outgoing, frame);
    }

private:
    void takeIncomingPictureOnceShown() {
        if (!incomingSource_ || settingsPageSwitchLook(progress_.value()).incoming.opacity <= 0) return;
        QWidget* incoming = std::exchange(incomingSource_, nullptr);
        if (!incoming->isVisible()) return;
        QWidget* window = incoming->window();
        const bool held = incoming->parentWidget() != window && holdUpdates(*window);
        incoming_ = onGround(ground_, *incoming);
        if (held) releaseUpdates(*window);
    }

    QPixmap ground_;
    QPixmap incoming_;
    QPixmap outgoing_;
    QPointer<QWidget> incomingSource_;
    bool crossFadeOnly_;
    SettingsMotion progress_;
};

QRect areaInWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Whether `widget` covers all of itself when it draws, so nothing behind it shows through.
bool paintsAllOfItself(const QWidget& widget) { return widget.testAttribute(Qt::WA_OpaquePaintEvent); }

// What `parent` draws itself at `area` (its coordinates), none of its children.
QPixmap groundOf(QWidget& parent, const QRect& area) {
    const qreal ratio = parent.devicePixelRatioF();
    QPixmap ground(area.size() * ratio);
    ground.setDevicePixelRatio(ratio);
    ground.fill(Qt::transparent);
    parent.render(&ground, QPoint(), QRegion(area), QWidget::RenderFlags());
    return ground;
}

// Whether a widget from outside `widget`'s parent is shown over part of it: a dropdown, say,
// which has a way of its own to go.
bool coveredFromOutsideItsParent(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QRect area = areaInWindow(widget);
    for (const QWidget* below = widget.parentWidget(); below && below != window; below = below->parentWidget())
        for (const QWidget* over : stackedOver(*below))
            if (areaInWindow(*over).intersects(area)) return true;
    return false;
}

// What the window shows of `widget` with what lies over it, read from the image the window draws
// into, rather than drawn again: none where that image cannot stand for it (the window is not
// shown, does not draw into an image, or has a fractional scale; a widget from elsewhere lies
// over it).
std::optional<QPixmap> shownPicture(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!handle || !handle->isExposed() || !device || device->devType() != QInternal::Image) return std::nullopt;
    const QImage& shown = *static_cast<const QImage*>(device);
    const qreal ratio = shown.devicePixelRatio();
    if (std::floor(ratio) != ratio) return std::nullopt;
    const QRect area = areaInWindow(widget);
    const QRect pixels(area.topLeft() * int(ratio), area.size() * int(ratio));
    if (!shown.rect().contains(pixels) || coveredFromOutsideItsParent(widget)) return std::nullopt;
    QImage picture = shown.copy(pixels);
    picture.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(picture));
}

// `picture` of `widget` with the siblings stacked over it drawn on it where they cross it.
QPixmap withWhatLiesOver(const QWidget& widget, QPixmap picture) {
    for (QWidget* over : stackedOver(widget))
        if (over->geometry().intersects(widget.geometry())) drawOn(picture, *over, over->pos() - widget.pos());
    return picture;
}

}  // namespace

SettingsPageSwitchLook settingsPageSwitchLook(double progress) {
    return {mix(kSettingsPageInserted, kSettingsPageIdentity, progress), mix(kSettingsPageIdentity, kSettingsPageRemoved, progress)};
}

SettingsPageSwitch::SettingsPageSwitch(QWidget* outgoing) {
    if (!outgoing || !outgoing->isVisible()) return;
    window_ = outgoing->window();
    // The mark would stay on a page put straight into the window.
    holdsUpdates_ = outgoing->parentWidget() != window_ && holdUpdates(*window_);
    QWidget* parent = outgoing->parentWidget();
    const bool onItsParentsGround = parent && paintsAllOfItself(*parent);
    if (onItsParentsGround) {
        groundArea_ = outgoing->geometry();
        ground_ = groundOf(*parent, groundArea_);
    }
    if (std::optional<QPixmap> shown = shownPicture(*outgoing)) outgoing_ = std::move(*shown);
    // Only the page and what lies over it drawn, not the whole window.
    else if (onItsParentsGround) outgoing_ = withWhatLiesOver(*outgoing, onGround(ground_, *outgoing));
    else outgoing_ = window_->grab(areaInWindow(*outgoing));
}

SettingsPageSwitch::~SettingsPageSwitch() {
    if (holdsUpdates_ && window_) releaseUpdates(*window_);
}

void SettingsPageSwitch::bringIn(QWidget* incoming) {
    if (!incoming || !window_ || incoming->window() != window_ || !incoming->parentWidget()) return;
    QWidget* parent = incoming->parentWidget();
    if (parent->layout()) parent->layout()->activate();
    if (!incoming->isVisible()) return;
    SwitchPictures* pictures = nullptr;
    if (paintsAllOfItself(*parent)) {
        // The parent's own drawing is all there is under the page: no need to hide the page to see
        // it, so the page can be drawn on it later.
        QPixmap ground = !ground_.isNull() && groundArea_ == incoming->geometry()
                             ? ground_
                             : groundOf(*parent, incoming->geometry());
        pictures = new SwitchPictures(parent, std::move(ground), {}, outgoing_, false);
        pictures->pictureLater(incoming);
    } else {
        // The ground under the new page, and the new page on it, as the window draws them, taken
        // now: once the pictures lie over it, the window draws them instead.
        const QRect area = areaInWindow(*incoming);
        incoming->hide();
        QPixmap ground = window_->grab(area);
        incoming->show();
        pictures = new SwitchPictures(parent, std::move(ground), window_->grab(area), outgoing_, false);
    }
    pictures->setGeometry(incoming->geometry());
    pictures->show();
    pictures->raise();
}

void fadeOutSettingsPage(QWidget& outgoing, std::optional<SettingsSpring> spring) {
    QWidget* parent = outgoing.parentWidget();
    if (!parent || !outgoing.isVisible()) return;
    auto* pictures = new SwitchPictures(parent, {}, {}, outgoing.grab(), true, spring);
    pictures->setGeometry(outgoing.geometry());
    pictures->show();
    pictures->raise();
}

}  // namespace corvalle
