#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleVolumeView.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MonospacedDigits.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kPadding = 0.16;
constexpr double kTrackThickness = 0.09;
constexpr double kThumbSize = 0.24;
constexpr double kVerticalSpacing = 0.1;
constexpr double kWideSpacing = 0.14;
constexpr double kRowSpacing = 0.1;
constexpr double kSymbolPerFontPoint = 1.15;
constexpr double kSmallestTextScale = 0.5;

QFont percentFont(double size) { return systemFontOfSize(size, QFont::DemiBold); }

void drawMonospaced(QPainter& p, const QString& text, const QRectF& frame, const QFontMetricsF& metrics) {
    const double baseline = frame.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    drawMonospacedDigits(p, QPointF(frame.right() - monospacedDigitsWidth(text, metrics), baseline), text, metrics);
}

}  // namespace

NowPlayingIdleVolumeView::NowPlayingIdleVolumeView(QSizeF size, bool isVertical, QWidget* parent,
                                                   VolumeController* volume)
    : QWidget(parent),
      size_(size),
      isVertical_(isVertical),
      volume_(volume),
      thumb_(volume_ ? volume_->volume() : 0, [this](double value) {
          if (slider_) slider_->setValue(value);
      }) {
    setAttribute(Qt::WA_TranslucentBackground);
    const double side = std::min(size.width(), size.height());
    slider_ = new InlineSlider(isVertical ? Qt::Vertical : Qt::Horizontal, kTrackThickness * side, kThumbSize * side,
                               this);
    slider_->setValue(thumb_.value());
    connect(slider_, &InlineSlider::valueChanged, this, [this](double value) {
        if (volume_) volume_->setVolume(float(value));
    });
    if (volume_) connect(volume_, &VolumeController::changed, this, &NowPlayingIdleVolumeView::refresh);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    layOut();
    refresh();
}

QString NowPlayingIdleVolumeView::volumePercentText(double volume) {
    const double percent = std::isfinite(volume) ? std::round(std::clamp(volume, 0.0, 1.0) * 100) : 0;
    return QString::number(int(percent)) + QStringLiteral(" %");
}

QString NowPlayingIdleVolumeView::symbolName() const {
    return volume_ ? volume_->symbolName() : VolumeController::symbolName(0, false);
}

QString NowPlayingIdleVolumeView::percentText() const { return volumePercentText(volume_ ? volume_->volume() : 0); }

void NowPlayingIdleVolumeView::refresh() {
    if (volume_) {
        const std::optional<SpringCurve>& spring = volume_->changeAnimation();
        if (spring && !slider_->isDragging()) thumb_.spring(volume_->volume(), *spring);
        else thumb_.set(volume_->volume());
    }
    layOut();
    update();
}

void NowPlayingIdleVolumeView::layOut() {
    const double w = size_.width();
    const double h = size_.height();
    const double side = std::min(w, h);
    const QRectF inner = QRectF(0, 0, w, h).adjusted(kPadding * side, kPadding * side, -kPadding * side,
                                                     -kPadding * side);
    const double icon = systemFontSize(SystemTextStyle::title3) * kSymbolPerFontPoint;
    const double thumb = kThumbSize * side;
    const QString text = percentText();

    // The percentage shrinks, to half its size at most, when its room is short.
    const double fullSize = systemFontSize(SystemTextStyle::body);
    const double room = isVertical_ ? inner.width() : inner.width() - icon - kRowSpacing * side;
    const double natural = monospacedDigitsWidth(text, QFontMetricsF(percentFont(fullSize)));
    percentFontSize_ = natural > room && natural > 0 ? fullSize * std::max(kSmallestTextScale, room / natural) : fullSize;
    const QFontMetricsF metrics(percentFont(percentFontSize_));
    const double textHeight = metrics.height();
    const double textWidth = std::min(room, monospacedDigitsWidth(text, metrics));

    if (isVertical_) {
        const double spacing = kVerticalSpacing * side;
        const double x = inner.center().x();
        speaker_ = QRectF(x - icon / 2, inner.top(), icon, icon);
        percent_ = QRectF(x - textWidth / 2, speaker_.bottom() + spacing, textWidth, textHeight);
        const double top = percent_.bottom() + spacing;
        slider_->setGeometry(QRectF(x - thumb / 2, top, thumb, std::max(thumb, inner.bottom() - top)).toRect());
        return;
    }
    const double spacing = kWideSpacing * side;
    const double row = std::max(icon, textHeight);
    const double total = row + spacing + thumb;
    const double top = inner.center().y() - total / 2;
    speaker_ = QRectF(inner.left(), top + (row - icon) / 2, icon, icon);
    percent_ = QRectF(inner.right() - textWidth, top + (row - textHeight) / 2, textWidth, textHeight);
    slider_->setGeometry(QRectF(inner.left(), top + row + spacing, inner.width(), thumb).toRect());
}

void NowPlayingIdleVolumeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor primary = primaryColor(systemColorScheme());
    // The speaker symbols share one square, so the box of the widest keeps its place for all.
    DockItemIcon::paintSymbol(p, symbolName(), speaker_, primary);
    const QFont font = percentFont(percentFontSize_);
    p.setFont(font);
    p.setPen(primary);
    drawMonospaced(p, percentText(), percent_, QFontMetricsF(font));
}

}  // namespace varomint
