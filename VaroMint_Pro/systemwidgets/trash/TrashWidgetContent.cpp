#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/dock/interaction/TrashDropTarget.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgetTilePainter.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace varomint {

namespace {

// SwiftUI's brightness: each colour part raised by `amount` of the pixel's coverage.
void brighten(QImage& image, double amount) {
    const int lift = int(std::lround(std::clamp(amount, 0.0, 1.0) * 255));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0) continue;
            const int add = lift * a / 255;
            line[x] = qRgba(std::min(a, qRed(p) + add), std::min(a, qGreen(p) + add), std::min(a, qBlue(p) + add), a);
        }
    }
}

constexpr double kShadowRadius = 2;
constexpr double kShadowOpacity = 0.6;

// The glyph's black shadow, `margin` pixels wider on each side and blurred by `radius` pixels.
QImage blurredShadow(const QImage& glyph, double margin, double radius) {
    const int pad = int(std::ceil(margin));
    QImage out(glyph.width() + 2 * pad, glyph.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.drawImage(QPoint(pad, pad), glyph);
    }
    const int r = std::max(1, int(std::lround(radius)));
    // Two box passes along each axis come close to a Gaussian.
    for (int pass = 0; pass < 4; ++pass) {
        const bool horizontal = pass % 2 == 0;
        const QImage in = out;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                int sum = 0, count = 0;
                for (int d = -r; d <= r; ++d) {
                    const int sx = horizontal ? x + d : x, sy = horizontal ? y : y + d;
                    if (sx < 0 || sy < 0 || sx >= in.width() || sy >= in.height()) continue;
                    sum += qAlpha(in.pixel(sx, sy));
                    ++count;
                }
                const double alpha = double(sum) / count * (pass == 3 ? kShadowOpacity : 1.0);
                out.setPixel(x, y, qRgba(0, 0, 0, std::clamp(int(std::lround(alpha)), 0, 255)));
            }
    }
    return out;
}

QIcon symbolIcon(platform::Platform& platform, const QString& name, double side, double scale) {
    return QIcon(QPixmap::fromImage(platform.symbols().image(name, {.pointSize = side, .color = Qt::white, .scale = scale})));
}

}  // namespace

TrashWidgetContent::TrashWidgetContent(Fields fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)) {
    setObjectName(QStringLiteral("trashWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Its button takes clicks; every other press falls through to the stack.
    setProperty(kWidgetContentTakesPointerInput, true);
    setFixedSize(int(std::ceil(fields_.size.width())), int(std::ceil(fields_.size.height())));
    if (fields_.fileTrayState) platform_ = &fields_.fileTrayState->platform();
    if (platform_) {
        wiggleAnimation_ = std::make_unique<Animation>(*platform_);
        highlightAnimation_ = std::make_unique<Animation>(*platform_);
        badgeAnimation_ = std::make_unique<Animation>(*platform_);
        pulseAnimation_ = std::make_unique<Animation>(*platform_);
    }
    if (!platform_ || !fields_.trashMonitor) return;
    DockDropEvents::install(this, {.delegate = [this](const QMimeData* mime) { return dropDelegate(mime); }});
    connect(fields_.trashMonitor, &TrashStatusMonitor::hasItemsChanged, this, [this] { hasItemsChanged(); });
    relayout();
}

TrashWidgetContent::~TrashWidgetContent() = default;

bool TrashWidgetContent::hasItems() const { return fields_.trashMonitor && fields_.trashMonitor->hasItems(); }

DangerCapsuleButton* TrashWidgetContent::emptyButton() const { return emptyButton_; }

TrashWidgetLayout::Placement TrashWidgetContent::placement() const {
    return layout_.place(emptyButton_ ? QSizeF(emptyButton_->sizeHint()) : QSizeF());
}

DockDropDelegate TrashWidgetContent::dropDelegate(const QMimeData* mime) {
    const TrashDropTarget target{.platform = platform_,
                                 .fileTrayState = fields_.fileTrayState,
                                 .expansionController = fields_.expansionController,
                                 .magnificationCoordinator = fields_.magnificationCoordinator,
                                 .trashMonitor = fields_.trashMonitor,
                                 .setDockDropTargeted = fields_.setDockDropTargeted};
    DockDropDelegate delegate = target.delegate(dropTargeted_, mime);
    delegate.setDropTargeted = [dock = std::move(delegate.setDropTargeted), self = QPointer(this), mime](bool on) {
        dock(on);
        if (self) self->setDropTargeted(on, mime);
    };
    return delegate;
}

void TrashWidgetContent::setDropTargeted(bool targeted, const QMimeData* mime) {
    setDraggingVolume(targeted && mime && dragPasteboardHoldsVolumes(*platform_, mime));
    if (isDropTargeted_ == targeted) return;
    isDropTargeted_ = targeted;
    const double from = brightness_, to = targeted ? kTargetedBrightness : 0.0;
    highlightAnimation_->start(seconds(kTargetedSeconds), TimingCurve::easeOut(), [this, from, to](double p) {
        brightness_ = from + (to - from) * p;
        redraw(*this);
    });
}

void TrashWidgetContent::setDraggingVolume(bool dragging) {
    if (isDraggingVolume_ == dragging) return;
    isDraggingVolume_ = dragging;
    const double from = badge_, to = dragging ? 1.0 : 0.0;
    badgeAnimation_->start(seconds(kVolumeBadgeSeconds), TimingCurve::easeOut(), [this, from, to](double p) {
        badge_ = from + (to - from) * p;
        redraw(*this);
    });
    if (dragging) pulse();
}

void TrashWidgetContent::pulse() {
    // The badge dims and comes back, over and over, while a volume hovers.
    pulseAnimation_->start(
        seconds(kPulseSeconds), TimingCurve::linear(),
        [this](double p) {
            pulse_ = 1 - (1 - kPulseLowestOpacity) * (1 - std::cos(2 * std::numbers::pi * p)) / 2;
            redraw(*this);
        },
        [self = QPointer(this)] {
            if (self && self->isDraggingVolume_) self->pulse();
        });
}

void TrashWidgetContent::hasItemsChanged() {
    setWiggle(true);
    // Every change queues its own end; the first that falls due ends the wiggle.
    (void)platform_->executor().main().postAfter(kWiggleDuration, [self = QPointer(this)] {
        if (self) self->setWiggle(false);
    });
    relayout();
}

void TrashWidgetContent::setWiggle(bool wiggle) {
    if (wiggle_ == wiggle) return;
    wiggle_ = wiggle;
    const double from = rotation_;
    if (wiggle) {
        // Five strokes of 0.08 s, each back over the last, ending turned.
        const auto strokes = [](double linear) {
            const double at = linear * kWiggleSteps;
            const int stroke = std::min(int(at), kWiggleSteps - 1);
            const double eased = TimingCurve::easeInOut().value(at - stroke);
            return stroke % 2 == 0 ? eased : 1 - eased;
        };
        wiggleAnimation_->start(seconds(kWiggleStepSeconds * kWiggleSteps), strokes, [this, from](double p) {
            rotation_ = from + (kWiggleDegrees - from) * p;
            redraw(*this);
        });
        return;
    }
    wiggleAnimation_->start(seconds(kWiggleReturnSeconds), TimingCurve::easeInOut(), [this, from](double p) {
        rotation_ = from * (1 - p);
        redraw(*this);
    });
}

void TrashWidgetContent::relayout() {
    layout_ = TrashWidgetLayout::make(fields_.size, fields_.isVertical, hasItems());
    icon_ = TrashWidgetIcon::make(hasItems(), {fields_.emptyIconPath, fields_.fullIconPath}, DockItemIconMetrics::current(),
                                  platform_->workspace());
    if (!layout_.showsButton) {
        delete emptyButton_;
        redraw(*this);
        return;
    }
    // The labelled button where it fits at its ideal size, else the symbol.
    const QSizeF space = layout_.buttonSpace();
    const QSize labelled = DangerCapsuleButton(TrashWidgetLayout::buttonLabel(), std::nullopt, this).sizeHint();
    const bool showsLabel = labelled.width() <= space.width() + 0.5 && labelled.height() <= space.height() + 0.5;
    if (!emptyButton_ || emptyButton_->showsLabel() != showsLabel) {
        delete emptyButton_;
        emptyButton_ = showsLabel
                           ? new DangerCapsuleButton(TrashWidgetLayout::buttonLabel(), std::nullopt, this)
                           : new DangerCapsuleButton(std::nullopt,
                                                     symbolIcon(*platform_, QStringLiteral("xmark"),
                                                                QFontMetricsF(font()).height(), devicePixelRatioF()),
                                                     this);
        connect(emptyButton_, &QAbstractButton::clicked, this, [platform = platform_, monitor = fields_.trashMonitor] {
            confirmAndEmptyTrash(*platform);
            if (monitor) monitor->scheduleRefresh(kRefreshAfterEmptying);
        });
        emptyButton_->show();
    }
    emptyButton_->setGeometry(placement().button.toAlignedRect());
    redraw(*this);
}

void TrashWidgetContent::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawSelf(painter, event->region());
}

void TrashWidgetContent::drawSelf(QPainter& painter, const QRegion&) {
    if (!platform_ || !fields_.trashMonitor) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TrashWidgetLayout::Placement placed = placement();
    painter.save();
    const QPointF centre = placed.icon.center();
    painter.translate(centre);
    painter.rotate(rotation_);
    painter.translate(-centre);
    paintIcon(painter, placed.icon);
    paintBadge(painter, placed.icon);
    painter.restore();

    const ColorScheme scheme = systemColorScheme();
    const Qt::Alignment alignment = layout_.kind == TrashWidgetLayout::Kind::column ? Qt::AlignHCenter : Qt::AlignLeft;
    if (layout_.title) trayWidgetPaint::drawText(painter, *layout_.title, placed.title, alignment, scheme);
    if (layout_.status) trayWidgetPaint::drawText(painter, *layout_.status, placed.status, alignment, scheme);
}

void TrashWidgetContent::paintIcon(QPainter& painter, const QRectF& frame) const {
    const double scale = devicePixelRatioF();
    const int pixels = int(std::ceil(frame.width() * scale));
    if (pixels <= 0) return;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        DockItemIcon::paint(p, icon_.presentation, frame.width(), icon_.mode, secondaryColor(systemColorScheme()));
    }
    if (brightness_ > 0) brighten(image, brightness_);
    painter.drawImage(frame, image);
}

void TrashWidgetContent::paintBadge(QPainter& painter, const QRectF& iconFrame) const {
    if (badge_ <= 0) return;
    const double s = layout_.shape.minSide();
    const double side = kBadgeScale * s;
    const QRectF frame(iconFrame.center().x() - side / 2, iconFrame.bottom() - side + kBadgeDrop * s, side, side);
    const double scale = devicePixelRatioF();
    const QString name = QStringLiteral("eject.fill");
    const QImage glyph = platform_->symbols().image(name, {.pointSize = side, .color = Qt::white, .scale = scale});
    const QImage shadow = platform_->symbols().image(name, {.pointSize = side, .color = Qt::black, .scale = scale});
    painter.save();
    painter.translate(frame.center());
    painter.scale(std::max(1e-5, badge_), std::max(1e-5, badge_));
    painter.translate(-frame.center());
    painter.setOpacity(badge_ * pulse_);
    const double margin = kShadowRadius * 2;
    painter.drawImage(frame.adjusted(-margin, -margin, margin, margin), blurredShadow(shadow, margin * scale, kShadowRadius * scale));
    painter.drawImage(frame, glyph);
    painter.restore();
}

}  // namespace varomint
