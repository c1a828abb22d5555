#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleSymbol.h"

#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace varomint {

namespace {

// A symbol drawn at a font stands a little taller than the font's size.
constexpr double kSymbolPerFontPoint = 1.15;

}  // namespace

NowPlayingIdleSymbol::NowPlayingIdleSymbol(QString fallbackSymbol, bool showsLiveVolume, Layout layout,
                                           QWidget* parent, VolumeController* volume)
    : QWidget(parent),
      fallbackSymbol_(std::move(fallbackSymbol)),
      showsLiveVolume_(showsLiveVolume),
      layout_(layout),
      volume_(volume) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (showsLiveVolume_ && volume_) connect(volume_, &VolumeController::changed, this, qOverload<>(&QWidget::update));
}

QString NowPlayingIdleSymbol::symbolName() const {
    if (showsLiveVolume_ && volume_) return volume_->symbolName();
    return fallbackSymbol_.isEmpty() ? QString(kNowPlayingDefaultIdleSymbol) : fallbackSymbol_;
}

double NowPlayingIdleSymbol::symbolSize() const {
    if (!layout_.isCompact()) return systemFontSize(SystemTextStyle::body) * kSymbolPerFontPoint;
    if (showsLiveVolume_) return systemFontSize(SystemTextStyle::title1) * kSymbolPerFontPoint;
    return kCompactFitFraction * *layout_.compactSide;
}

QColor NowPlayingIdleSymbol::symbolColor() const {
    const ColorScheme scheme = systemColorScheme();
    if (!layout_.isCompact()) return tertiaryColor(scheme);
    QColor color = showsLiveVolume_ ? primaryColor(scheme) : secondaryColor(scheme);
    color.setAlphaF(color.alphaF() * (showsLiveVolume_ ? 0.85 : 0.6));
    return color;
}

QSize NowPlayingIdleSymbol::sizeHint() const {
    const double side = layout_.isCompact() ? std::max(*layout_.compactSide, symbolSize()) : symbolSize();
    const int s = int(std::ceil(side));
    return {s, s};
}

void NowPlayingIdleSymbol::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    drawSelf(p, event->region());
}

void NowPlayingIdleSymbol::drawSelf(QPainter& p, const QRegion&) {
    p.setRenderHint(QPainter::Antialiasing);
    const double side = symbolSize();
    QRectF frame(0, 0, side, side);
    frame.moveCenter(QRectF(rect()).center());
    DockItemIcon::paintSymbol(p, symbolName(), frame, symbolColor());
}

void NowPlayingIdleSymbol::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) redraw(*this);
    QWidget::changeEvent(event);
}

}  // namespace varomint
