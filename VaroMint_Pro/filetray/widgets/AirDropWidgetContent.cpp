#include "VaroMint_Pro/filetray/widgets/AirDropWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/sharing/Sharing.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/ShareToDeviceTexts.h"
#include "VaroMint_Pro/filetray/footer/ShareDroppedItems.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgetTilePainter.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kVerticalPadding = 4;
// The opacity of the waves not lit while the effect runs.
constexpr double kDimmedWaveOpacity = 0.35;

QString hintText() { return localizedText(u"Drop files to send", u"Send to device widget hint"); }

QColor mixed(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// The symbol's layers from its centre out, as rings of its frame: the mast, the inner waves,
// the outer waves.
QPainterPath waveLayer(const QRectF& frame, int layer) {
    const double unit = frame.width() / 24;
    const QPointF centre(frame.left() + 12 * unit, frame.top() + 10 * unit);
    static constexpr double bounds[] = {0, 3.5, 7, 13};
    QPainterPath outer, inner;
    outer.addEllipse(centre, bounds[layer + 1] * unit, bounds[layer + 1] * unit);
    if (layer == 0) {
        // The mast runs down to the frame's foot.
        outer.addRect(QRectF(centre.x() - 2 * unit, centre.y(), 4 * unit, 12 * unit));
        return outer.simplified();
    }
    inner.addEllipse(centre, bounds[layer] * unit, bounds[layer] * unit);
    return outer.subtracted(inner);
}

}  // namespace

AirDropWidgetContent::AirDropWidgetContent(QSizeF size, bool isVertical, MagnificationCoordinator* magnificationCoordinator,
                                           QColor accentBlue, QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      shape_{size, isVertical},
      magnificationCoordinator_(magnificationCoordinator),
      accentBlue_(std::move(accentBlue)),
      highlightAnimation_(std::make_unique<Animation>(platform_)),
      waves_(std::make_unique<Animation>(platform_)) {
    setAttribute(Qt::WA_TranslucentBackground);
    DockDropEvents::install(this, {.delegate = [this](const QMimeData* mime) { return dropDelegate(mime); }});
    setFixedSize(size.toSize());
    sharingChanges_ = platform_.sharing().onServicesChanged([self = QPointer<AirDropWidgetContent>(this)] {
        if (self) self->update();
    });
}

AirDropWidgetContent::~AirDropWidgetContent() = default;

TrayWidgetTileLook AirDropWidgetContent::look(const TrayWidgetTileShape& shape, const std::optional<QString>& unavailable) {
    const QString title = shareToDeviceName();
    // Why nothing can be sent takes the hint's place, and shows even where the hint would not.
    const QString hint = unavailable.value_or(hintText());
    const bool showsHint = unavailable || shape.isVeryLong();
    const double m = shape.minSide();
    TrayWidgetTileLook look{.layout = shape.layout(), .symbol = QStringLiteral("antenna.radiowaves.left.and.right")};
    switch (look.layout) {
    case TrayWidgetTileShape::Layout::compact: break;
    case TrayWidgetTileShape::Layout::stackedVertical:
        look.spacing = 0.08 * m;
        look.horizontalPadding = kVerticalPadding;
        look.texts.append({title, SystemTextStyle::caption2, QFont::Medium, TrayWidgetTone::secondary});
        if (showsHint)
            look.texts.append({hint, SystemTextStyle::caption2, QFont::Normal, TrayWidgetTone::tertiary, 2, 0.7});
        break;
    case TrayWidgetTileShape::Layout::stackedHorizontal:
        look.spacing = 0.1 * m;
        look.texts.append({title, SystemTextStyle::subheadline, QFont::DemiBold, TrayWidgetTone::primary});
        if (showsHint)
            look.texts.append({hint, SystemTextStyle::caption2, QFont::Normal, TrayWidgetTone::secondary});
        break;
    }
    return look;
}

std::optional<QString> AirDropWidgetContent::unavailableText() const {
    return shareUnavailableText(platform_.sharing().airDropUnavailability());
}

QColor AirDropWidgetContent::symbolColor() const {
    const QColor resting = trayWidgetPaint::toneColor(TrayWidgetTone::secondary, systemColorScheme());
    return trayWidgetPaint::brightened(mixed(resting, accentBlue_, highlight_), kTargetedBrightness * highlight_);
}

std::optional<int> AirDropWidgetContent::litWaveLayer() const {
    if (!isDropTargeted_) return std::nullopt;
    return std::min(kWaveLayerCount - 1, int(wavePhase_ * kWaveLayerCount));
}

void AirDropWidgetContent::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    const std::optional<QString> reason = unavailableText();
    const TrayWidgetTileLook current = look(shape_, reason);
    const TrayWidgetTilePlacement placement = TrayWidgetTilePlacement::place(current, shape_);
    const QImage symbol = platform_.symbols().image(
        current.symbol, {.pointSize = placement.symbol.width(), .color = symbolColor(), .scale = devicePixelRatioF()});
    if (const std::optional<int> lit = litWaveLayer()) {
        painter.save();
        painter.setOpacity(kDimmedWaveOpacity);
        painter.drawImage(placement.symbol, symbol);
        painter.setOpacity(1);
        painter.setClipPath(waveLayer(placement.symbol, *lit));
        painter.drawImage(placement.symbol, symbol);
        painter.restore();
    } else {
        painter.save();
        if (reason) painter.setOpacity(kDimmedWaveOpacity);
        painter.drawImage(placement.symbol, symbol);
        painter.restore();
    }
    const Qt::Alignment alignment =
        current.layout == TrayWidgetTileShape::Layout::stackedVertical ? Qt::AlignHCenter : Qt::AlignLeft;
    for (qsizetype i = 0; i < current.texts.size(); ++i)
        trayWidgetPaint::drawText(painter, current.texts[i], placement.texts[i], alignment, scheme);
}

DockDropDelegate AirDropWidgetContent::dropDelegate(const QMimeData* mime) {
    const QPointer<AirDropWidgetContent> self(this);
    platform::Platform* platform = &platform_;
    return {.fileTrayState = nullptr,
            .isDropTargeted = [self] { return self && self->isDropTargeted_; },
            .setDropTargeted = [self](bool on) {
                if (self) self->setDropTargeted(on);
            },
            .acceptedTypes = dockAcceptedDropTypes(),
            .operation = Qt::CopyAction,
            .performAction = [platform, mime](const QList<DockDropPayload>&) {
                if (mime) shareDroppedItems(*platform, mime);
            },
            .magnification = magnificationCoordinator_};
}

void AirDropWidgetContent::setDropTargeted(bool targeted) {
    if (isDropTargeted_ == targeted) return;
    isDropTargeted_ = targeted;
    const double from = highlight_, to = targeted ? 1.0 : 0.0;
    highlightAnimation_->start(seconds(kHighlightSeconds), TimingCurve::easeOut(), [this, from, to](double progress) {
        highlight_ = from + (to - from) * progress;
        update();
    });
    wavePhase_ = 0;
    if (targeted)
        runWaves();
    else
        waves_->stop();
    update();
}

void AirDropWidgetContent::runWaves() {
    waves_->start(seconds(kWaveCycleSeconds), TimingCurve::linear(),
                  [this](double progress) {
                      wavePhase_ = progress;
                      update();
                  },
                  [this] {
                      if (isDropTargeted_) runWaves();
                  });
}

}  // namespace varomint
