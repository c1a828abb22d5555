#include "VaroMint_Pro/ui/CapsuleButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/DrawerTile.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/NamePill.h"
#include "VaroMint_Pro/ui/PressableButtonStyle.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEnterEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kSymbolSize = 16;
constexpr int kDangerPaddingX = 8;
constexpr int kDangerPaddingY = 3;

QFont captionFont(const QFont& base, QFont::Weight weight) {
    QFont font = base;
    font.setPointSizeF(std::max(base.pointSizeF() - 2, 8.0));
    font.setWeight(weight);
    return font;
}

}  // namespace

double capsuleCornerRadius(double panelCornerRadius) { return drawerCornerRadius(panelCornerRadius); }

CapsuleButton::CapsuleButton(QString systemName, QString tooltip, QWidget* parent)
    : QAbstractButton(parent), systemName_(std::move(systemName)), tooltip_(std::move(tooltip)) {
    setToolTip(tooltip_);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    style_ = new PressableButtonStyle(*this, {.isHovered = {.get = [this] { return hovered_; },
                                                            .set = [this](const bool& hovered) { setHovered(hovered); }},
                                              .pressScale = kPressScale,
                                              .pressAnimation = kPressSpring,
                                              .hoverAnimation = kHoverSpring});
}

double CapsuleButton::hoverProgress() const { return style_->hoverProgress(); }
double CapsuleButton::tileScale() const { return style_->scale(); }

CapsuleButton::~CapsuleButton() { delete namePill_; }

NamePill* CapsuleButton::namePill() const { return namePill_.data(); }

QSize CapsuleButton::sizeHint() const { return {kHeight, kHeight}; }

double CapsuleButton::cornerRadius() const {
    return capsuleCornerRadius(Defaults::standard().get(SettingsKeys::panelCornerRadius()));
}

bool CapsuleButton::hitButton(const QPoint& pos) const {
    return geometry::continuousRoundedRect(QRectF(rect()), cornerRadius()).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void CapsuleButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    if (hovered) {
        showPill();
        // The hovered button stands above its neighbours, so its pill does too.
        raise();
        if (namePill_) namePill_->raise();
    }
    const QPointer<CapsuleButton> self(this);
    springTo(pillAnimation_, kPillSpring, pill_, hovered ? 1.0 : 0.0, [this] { presentPill(pill_); },
             [self] {
                 if (self && !self->hovered_ && self->namePill_) self->namePill_->hide();
             });
}

void CapsuleButton::showPill() {
    if (!parentWidget()) return;
    // The look is taken each time the pill shows.
    if (!namePill_) {
        namePill_ = new NamePill(tooltip_, kPillTextSize, DockBackgroundConfiguration::current(), parentWidget());
    } else {
        namePill_->setConfiguration(DockBackgroundConfiguration::current());
    }
    namePill_->resize(namePill_->sizeHint());  // its natural size, wider than the button when it needs to be
    placePill();
    presentPill(pill_);
    namePill_->show();
}

void CapsuleButton::placePill() {
    if (!namePill_) return;
    const QRect g = geometry();
    namePill_->move(g.center().x() + 1 - namePill_->width() / 2, g.top() - kPillLift);
}

void CapsuleButton::presentPill(double progress) {
    if (!namePill_) return;
    const double shown = std::clamp(progress, 0.0, 1.0);
    namePill_->setPresentation(shown, kPillEntryScale + (1 - kPillEntryScale) * progress);
}

void CapsuleButton::moveEvent(QMoveEvent* event) {
    QAbstractButton::moveEvent(event);
    placePill();
}

void CapsuleButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    placePill();
}

void CapsuleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    style_->applyScale(p, QRectF(rect()));

    const ColorScheme scheme = systemColorScheme();
    const double hover = std::clamp(style_->hoverProgress(), 0.0, 1.0);
    paintDarkenedDrawerTile(p, QRectF(rect()), cornerRadius(), primaryColor(scheme), hover);
    const QColor symbolColour = mixed(secondaryColor(scheme), primaryColor(scheme), hover);
    const QImage symbol = platform::Platform::current().symbols().image(
        systemName_, {.pointSize = kSymbolSize, .color = symbolColour, .scale = devicePixelRatioF()});
    p.drawImage(QRectF(centre.x() - kSymbolSize / 2, centre.y() - kSymbolSize / 2, kSymbolSize, kSymbolSize), symbol);
}

DangerCapsuleButton::DangerCapsuleButton(std::optional<QString> label, std::optional<QIcon> symbol, QWidget* parent)
    : QAbstractButton(parent), label_(std::move(label)), symbol_(std::move(symbol)) {
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DangerCapsuleButton::contentSize() const {
    if (label_) return QFontMetrics(captionFont(font(), QFont::DemiBold)).size(Qt::TextSingleLine, *label_);
    if (symbol_) {
        const int side = QFontMetrics(captionFont(font(), QFont::Bold)).height();
        return {side, side};
    }
    return {0, 0};
}

QSize DangerCapsuleButton::sizeHint() const {
    return contentSize() + QSize(2 * kDangerPaddingX, 2 * kDangerPaddingY);
}

void DangerCapsuleButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    const double from = hover_;
    const double target = hovered ? 1.0 : 0.0;
    const auto apply = [this, from, target](double p) {
        hover_ = from + (target - from) * p;
        update();
    };
    const auto duration = scaledAnimationDuration(seconds(kHoverSeconds), currentAnimationSpeed());
    if (!duration) {
        hoverAnimation_.stop();
        apply(1);
        return;
    }
    hoverAnimation_.start(*duration, TimingCurve::easeOut(), apply);
}

void DangerCapsuleButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void DangerCapsuleButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void DangerCapsuleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    const double radius = capsule.height() / 2;
    const double hover = std::clamp(hover_, 0.0, 1.0);
    QColor red(Qt::red);
    QColor fill = red;
    fill.setAlphaF(float(0.15 + 0.85 * hover));
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    p.fillPath(path, fill);
    QColor border = red;
    border.setAlphaF(0.3);
    p.setPen(QPen(border, 0.5));
    p.drawPath(path);

    const QColor content = mixed(red, QColor(Qt::white), hover);
    if (label_) {
        p.setFont(captionFont(font(), QFont::DemiBold));
        p.setPen(content);
        p.drawText(rect(), Qt::AlignCenter, *label_);
    } else if (symbol_) {
        const QSize size = contentSize();
        QPixmap symbol = symbol_->pixmap(size);
        if (!symbol.isNull()) {
            QPainter tint(&symbol);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(symbol.rect(), content);
        }
        p.drawPixmap(QRect(QPoint(kDangerPaddingX, kDangerPaddingY), size), symbol);
    }
}

}  // namespace varomint
