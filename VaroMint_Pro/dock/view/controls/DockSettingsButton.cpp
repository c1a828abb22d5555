#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/icons/DockHoverIconStyle.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

const QString kGearSymbol = QStringLiteral("gearshape.fill");

}  // namespace

DockSettingsButton::Geometry DockSettingsButton::geometry(double iconSize, DockPosition position, bool compact,
                                                         double cardRadius) {
    const bool vertical = isVertical(position);
    const double narrow = 0.32 * iconSize, wide = 0.54 * iconSize, shortened = 0.55 * iconSize;
    Geometry g;
    if (!compact) g.glyphFrame = {wide, wide};
    else g.glyphFrame = vertical ? QSizeF(wide, narrow) : QSizeF(narrow, wide);
    g.button = {compact && !vertical ? shortened : iconSize, compact && vertical ? shortened : iconSize};
    g.cardCornerRadius = std::min(cardRadius, 0.5 * (compact ? shortened : iconSize));
    return g;
}

DockSettingsButton::DockSettingsButton(Fields fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), ownHoverState_(new DockIconHoverState(this)) {
    setObjectName(fields_.iconId);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&hoverState(), &DockIconHoverState::isHoveredChanged, this, qOverload<>(&QWidget::update));
}

DockIconHoverState& DockSettingsButton::hoverState() const {
    return fields_.externalHoverState ? *fields_.externalHoverState : *ownHoverState_;
}

bool DockSettingsButton::isHovered() const { return hoverState().isHovered(); }

QSize DockSettingsButton::sizeHint() const {
    const bool compact = Defaults::standard().get(SettingsKeys::compactProfileButton());
    const QSizeF s = geometry(fields_.iconSize, fields_.dockPosition, compact, fields_.cardRadius).button;
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

void DockSettingsButton::paintEvent(QPaintEvent*) {
    const Defaults& settings = Defaults::standard();
    const bool compact = settings.get(SettingsKeys::compactProfileButton());
    const Geometry g = geometry(fields_.iconSize, fields_.dockPosition, compact, fields_.cardRadius);
    const ColorScheme scheme = systemColorScheme();
    const QPointF centre = rect().center() + QPointF(0.5, 0.5);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    if (settings.get(SettingsKeys::dockControlsCardBackground())) {
        QRectF card(QPointF(0, 0), g.button);
        card.moveCenter(centre);
        DockCardBackground::paint(p, card, DockCardState::auxiliary, isHovered() ? 1 : 0, g.cardCornerRadius, 0,
                                  Qt::BottomEdge, settings.get(SettingsKeys::cardBackgroundOpacity()), {}, false,
                                  scheme);
    }

    QColor normal = primaryColor(scheme);
    normal.setAlphaF(normal.alphaF() * 0.8);
    const DockHoverIconStyle style{false, normal, resolvedAccentColor(), 90, std::nullopt};
    const DockHoverIconStyle::Look look = style.look(isHovered());
    // Fitted into its frame with the aspect ratio kept: a square gear of the frame's short side.
    const double side = std::min(g.glyphFrame.width(), g.glyphFrame.height());
    const double scale = devicePixelRatioF();
    const QImage gear = platform::Platform::current().symbols().image(kGearSymbol, {side, look.color, scale});
    p.translate(centre);
    p.rotate(look.rotationRadians * 180 / M_PI);
    p.drawImage(QRectF(-side / 2, -side / 2, side, side), gear);
}

}  // namespace varomint
