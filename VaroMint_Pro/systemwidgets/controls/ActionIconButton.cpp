#include "VaroMint_Pro/systemwidgets/controls/ActionIconButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MonospacedDigits.h"
#include "VaroMint_Pro/ui/PlainTooltip.h"
#include "VaroMint_Pro/ui/PressableButtonStyle.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace varomint {

namespace {

constexpr double kDefaultCornerRadius = 12;
constexpr double kMinimumCornerRadius = 4;
constexpr double kCornerRadiusFraction = 0.18;
constexpr double kNaturalContentSize = 18;
constexpr double kCountFadeSeconds = 0.15;
constexpr SpringCurve kPressSpring{0.1, 0.85};
constexpr SpringCurve kHoverSpring{0.3, 0.75};
constexpr double kPinSymbolSize = 7;
constexpr double kPinPadding = 3;

// Two soft dark rims that keep the glyph readable on any card.
struct GlyphShadow {
    double opacity;
    double radius;
};
constexpr std::array<GlyphShadow, 2> kGlyphShadows{{{0.30, 0.5}, {0.15, 1.0}}};

QFont countFont() {
    QFont font = systemFont(SystemTextStyle::caption2, QFont::Bold);
    return font;
}

}  // namespace

// The clickable face of a button with an action: the whole frame, shrinking while pressed.
class ActionIconButton::Surface : public QAbstractButton {
public:
    Surface(ActionIconButton& owner) : QAbstractButton(&owner), owner_(owner) {}

protected:
    bool hitButton(const QPoint& pos) const override { return owner_.frameRect().contains(QPointF(pos)); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (owner_.style_) owner_.style_->applyScale(p, owner_.frameRect());
        owner_.paintContent(p);
    }

private:
    ActionIconButton& owner_;
};

// The small round pin in the bottom-trailing corner.
class ActionIconButton::PinToggle : public QAbstractButton {
public:
    PinToggle(ActionIconButton& owner, QWidget* parent) : QAbstractButton(parent), owner_(owner) {
        const int side = int(std::ceil(kPinSymbolSize + 2 * kPinPadding));
        setFixedSize(side, side);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ColorScheme scheme = systemColorScheme();
        const bool hovered = owner_.isHovered();
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(primaryColor(scheme), hovered ? 0.12 : 0.06));
        p.drawEllipse(QRectF(rect()));
        const QColor label = owner_.options_.isPinned ? primaryColor(scheme) : secondaryColor(scheme);
        const QImage symbol = platform::Platform::current().symbols().image(
            owner_.pinBadgeSymbol(),
            {.pointSize = kPinSymbolSize, .color = withOpacity(label, hovered ? 0.7 : 0.3), .scale = devicePixelRatioF()});
        p.drawImage(QRectF(kPinPadding, kPinPadding, kPinSymbolSize, kPinSymbolSize), symbol);
    }

private:
    ActionIconButton& owner_;
};

ActionIconButton::ActionIconButton(Options options, QWidget* parent)
    : QWidget(parent),
      options_(std::move(options)),
      countFade_(0, [this](double) { update(); }),
      cardHover_(0, [this](double) { update(); }) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    auto* backgrounds = new SettingBinding<bool>(this, SettingsKeys::showActionButtonBackgrounds(),
                                           [this](const bool& shown) { setShowBackgrounds(shown); });
    showBackgrounds_ = backgrounds->value();
    // The badge reaches past the frame's corner; the widget keeps room for it.
    if (options_.onTogglePin)
        setContentsMargins(0, 0, int(kPinBadgeOffset), int(kPinBadgeOffset));
    ActionIconFrame{options_.size}.apply(*this);

    QWidget* host = this;
    if (options_.action) {
        surface_ = new Surface(*this);
        surface_->setFocusPolicy(Qt::NoFocus);
        style_ = new PressableButtonStyle(*surface_, {.isHovered = {.get = [this] { return hovered_; },
                                                                    .set = [this](const bool& h) { setHovered(h); }},
                                                      .pressScale = kPressScale,
                                                      .pressAnimation = kPressSpring,
                                                      .hoverAnimation = kHoverSpring});
        connect(surface_, &QAbstractButton::clicked, this, [this] {
            if (options_.action) options_.action();
        });
        connect(surface_, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
        host = surface_;
    }
    if (options_.onTogglePin) {
        pin_ = new PinToggle(*this, host);
        pin_->setToolTip(pinTooltip());
        connect(pin_, &QAbstractButton::clicked, this, [this] {
            if (options_.onTogglePin) options_.onTogglePin();
        });
    }
}

ActionIconButton::~ActionIconButton() = default;

void ActionIconButton::setInfoCount(std::optional<int> count) {
    if (options_.infoCount == count) return;
    const bool wasShowing = showsCount();
    options_.infoCount = count;
    if (showsCount() != wasShowing) countFade_.set(showsCount() ? 1 : 0);
    update();
    if (surface_) surface_->update();
}

void ActionIconButton::setTooltip(const QString& text) {
    // The owner's text is a button's title, which may be the user's own.
    setToolTip(plainTooltip(text));
    if (surface_) surface_->setToolTip(plainTooltip(text));
    setAccessibleName(text);
}

QAbstractButton* ActionIconButton::button() const { return surface_; }
QAbstractButton* ActionIconButton::pinToggle() const { return pin_; }

QString ActionIconButton::pinBadgeSymbol() const {
    return options_.isPinned ? QStringLiteral("pin.slash.fill") : QStringLiteral("pin");
}

QString ActionIconButton::pinTooltip() const {
    return options_.isPinned ? localizedText(u"Unpin from dock", u"Pin toggle tooltip")
                             : localizedText(u"Pin to dock", u"Pin toggle tooltip");
}

QString ActionIconButton::glyphName(const QString& icon) {
    return icon.isEmpty() ? QStringLiteral("questionmark") : icon;
}

double ActionIconButton::cardCornerRadius(std::optional<double> size, std::optional<double> cornerRadiusOverride) {
    if (cornerRadiusOverride) return *cornerRadiusOverride;
    if (size) return std::max(*size * kCornerRadiusFraction, kMinimumCornerRadius);
    return kDefaultCornerRadius;
}

double ActionIconButton::contentScale(std::optional<double> size) {
    return size && *size < kNaturalContentSize ? *size / kNaturalContentSize : 1.0;
}

QColor ActionIconButton::glyphColor(bool showBackgrounds, bool hovered, bool hasAction,
                                    const std::optional<QColor>& tint, bool isPinned, const QColor& accent,
                                    const QColor& primary, const QColor& secondary) {
    if (!showBackgrounds && hovered && hasAction) return accent;
    if (tint) return *tint;
    return isPinned ? primary : secondary;
}

QColor ActionIconButton::glyphColor() const {
    const ColorScheme scheme = systemColorScheme();
    return glyphColor(showBackgrounds_, hovered_, bool(options_.action), options_.tint, options_.isPinned,
                      resolvedAccentColor(), primaryColor(scheme), secondaryColor(scheme));
}

DockCardState ActionIconButton::cardState() const {
    return cardIsHovered() ? DockCardState::focused : DockCardState::idle;
}

bool ActionIconButton::cardIsHovered() const {
    return hovered_ && (options_.action || options_.infoCount);
}

QRectF ActionIconButton::frameRect() const {
    return ActionIconFrame{options_.size}.place(QRectF(contentsRect()));
}

QSize ActionIconButton::sizeHint() const {
    const QSizeF frame = ActionIconFrame{options_.size}.sizeHint();
    const QMargins m = contentsMargins();
    return {int(std::ceil(frame.width())) + m.left() + m.right(), int(std::ceil(frame.height())) + m.top() + m.bottom()};
}

QSize ActionIconButton::minimumSizeHint() const {
    if (options_.size) return sizeHint();
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), int(ActionIconFrame::kDefaultHeight) + m.top() + m.bottom()};
}

void ActionIconButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    const bool wasShowing = showsCount();
    hovered_ = hovered;
    if (showsCount() != wasShowing)
        countFade_.animate(showsCount() ? 1 : 0, seconds(kCountFadeSeconds), TimingCurve::easeInOut());
    // Without an action nothing else springs the hover; with one the style already does.
    cardHover_.spring(cardIsHovered() ? 1 : 0, kHoverSpring);
    update();
    if (surface_) surface_->update();
    if (pin_) pin_->update();
}

void ActionIconButton::setShowBackgrounds(bool shown) {
    if (showBackgrounds_ == shown) return;
    showBackgrounds_ = shown;
    update();
    if (surface_) surface_->update();
}

void ActionIconButton::paintContent(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = frameRect();
    if (showBackgrounds_) {
        DockCardBackground::paint(p, frame, cardState(), std::clamp(cardHover_.value(), 0.0, 1.0), cardCornerRadius(), 0,
                                  Qt::BottomEdge, 1, {}, card_glimmer::isEnabled(*this), systemColorScheme());
    }

    // The glyph stack, drawn proportionally smaller in a button below the natural size.
    p.save();
    const double scale = contentScale(options_.size);
    const QPointF centre = frame.center();
    p.translate(centre);
    p.scale(scale, scale);
    p.translate(-centre);

    const QColor colour = glyphColor();
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    const double glyphSide = systemFontSize(SystemTextStyle::body) * options_.iconScale;
    const QString name = glyphName();
    const QFont font = countFont();
    const QFontMetricsF metrics(font);
    const QString count =
        options_.infoCount ? safeLocalizedFormat(QStringLiteral("%lld"), {qint64(*options_.infoCount)}) : QString();
    const double fade = std::clamp(countFade_.value(), 0.0, 1.0);
    const double dpr = devicePixelRatioF();

    const auto drawStack = [&](const QColor& ink, double grow, double opacity) {
        const double symbolOpacity = opacity * (1 - fade);
        if (symbolOpacity > 0 && glyphSide > 0) {
            const double side = glyphSide + 2 * grow;
            const QImage image = symbols.image(name, {.pointSize = side, .color = ink, .scale = dpr});
            p.setOpacity(symbolOpacity);
            p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), image);
        }
        if (!count.isEmpty() && opacity * fade > 0) {
            p.setOpacity(opacity * fade);
            p.setFont(font);
            p.setPen(QPen(ink, 2 * grow));
            const double width = monospacedDigitsWidth(count, metrics);
            const QPointF baseline(centre.x() - width / 2, centre.y() + (metrics.ascent() - metrics.descent()) / 2);
            if (grow > 0) {
                // The rim of the count: its outline stroked as wide as the shadow reaches.
                QPainterPath path;
                path.addText(baseline, font, count);
                p.strokePath(path, QPen(ink, 2 * grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            } else {
                drawMonospacedDigits(p, baseline, count, metrics);
            }
        }
    };
    for (const GlyphShadow& shadow : kGlyphShadows) drawStack(QColor(0, 0, 0), shadow.radius, shadow.opacity);
    drawStack(colour, 0, 1);
    p.setOpacity(1);
    p.restore();
}

void ActionIconButton::paintEvent(QPaintEvent*) {
    if (surface_) return;  // the surface draws it all, scaled while pressed
    QPainter p(this);
    paintContent(p);
}

void ActionIconButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (surface_) surface_->setGeometry(rect());
    if (pin_) {
        // The badge's bottom-trailing corner sits on the frame's, then moves out by the offset.
        const QRectF frame = frameRect();
        const QPointF corner = frame.bottomRight() + QPointF(kPinBadgeOffset, kPinBadgeOffset);
        pin_->move(int(std::round(corner.x())) - pin_->width(), int(std::round(corner.y())) - pin_->height());
        pin_->raise();
    }
}

void ActionIconButton::enterEvent(QEnterEvent* event) {
    if (!surface_) setHovered(true);
    QWidget::enterEvent(event);
}

void ActionIconButton::leaveEvent(QEvent* event) {
    if (!surface_) setHovered(false);
    QWidget::leaveEvent(event);
}

void ActionIconButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) update();
}

}  // namespace varomint
