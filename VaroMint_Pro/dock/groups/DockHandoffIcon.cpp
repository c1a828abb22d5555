#include "VaroMint_Pro/dock/groups/DockHandoffIcon.h"

#include "Platform/exec/Queue.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/ui/Crossfade.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace varomint {

QString DockHandoffIcon::tooltipText(const HandoffActivity& activity) {
    if (!activity.sourceDeviceName) return activity.appName;
    //: Handoff tile tooltip: app name and source device
    return QCoreApplication::translate("DockHandoffIcon", "%1, from %2").arg(activity.appName, *activity.sourceDeviceName);
}

UtilityDockIcon::Fields DockHandoffIcon::fields(const HandoffActivity& activity, const Dock& dock) {
    UtilityDockIcon::Fields f;
    f.id = kTileId;
    f.name = tooltipText(activity);
    f.appearance = dock.appearance;
    f.magnificationCoordinator = dock.magnificationCoordinator;
    f.iconInsetPadding = dock.iconInsetPadding;
    f.hoverActivateDelay = dock.hoverActivateDelay;
    f.longPressDelay = dock.longPressDelay;
    f.showsTooltip = dock.showsTooltip;
    return f;
}

DockHandoffIcon::Badge DockHandoffIcon::badge(const QRectF& frame, double iconSize) {
    const double s = 0.4 * iconSize;
    const QRectF circle(frame.right() - s, frame.bottom() - s, s, s);
    return {.circle = circle,
            .symbol = circle.adjusted(0.3 * s, 0.3 * s, -0.3 * s, -0.3 * s),
            .shadow = {QColor(0, 0, 0, 51), 0.05 * s, QPointF(0, 0.03 * s)}};
}

namespace {

constexpr int kFadeFrameInterval = 16;  // ms

// What the tile shows of its activity, kept across activities: the icon's cross-fade and the
// device's symbol. A child of the tile, which it repaints while the icon fades.
class HandoffLook : public QObject {
public:
    static inline const char* const kName = "handoffLook";

    explicit HandoffLook(DockIcon& tile)
        : QObject(&tile), crossfade(platform::Platform::current(), DockHandoffIcon::kIconCrossfadeSeconds),
          repaint_(new QTimer(this)) {
        setObjectName(QString::fromLatin1(kName));
        repaint_->setInterval(kFadeFrameInterval);
        connect(repaint_, &QTimer::timeout, this, [this, &tile] {
            tile.update();
            if (!crossfade.isFading() && !crossfade.previous()) repaint_->stop();
        });
    }
    static HandoffLook* of(const DockIcon& tile) {
        return dynamic_cast<HandoffLook*>(tile.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    void show(const HandoffActivity& activity) {
        symbol = activity.deviceSymbol;
        crossfade.setImage(usable(activity.icon));
        crossfade.setIdentity(activity.id);
        if (crossfade.isFading() || crossfade.previous()) repaint_->start();
    }
    static std::optional<QImage> usable(const std::optional<QImage>& image) {
        return image && !image->isNull() ? image : std::nullopt;
    }

    Crossfade crossfade;
    QString symbol;

private:
    QTimer* repaint_;
};

DockIconInputs handoffInputs(const HandoffActivity& activity, const DockHandoffIcon::Dock& dock,
                             quellarix::Quellarix& facade, platform::Queue& main) {
    DockIconInputs inputs = UtilityDockIcon::inputs(DockHandoffIcon::fields(activity, dock));
    inputs.onTap = [&facade, &main, id = activity.id] { main.post([&facade, id] { facade.openHandoffItem(id); }); };
    return inputs;
}

void paintIcon(QPainter& p, const QImage& image, const QRectF& rect) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect, image);
    p.restore();
}

}  // namespace

DockIcon* DockHandoffIcon::create(const HandoffActivity& activity, const Dock& dock, quellarix::Quellarix& facade,
                                  platform::Queue& main, DockIconEnvironment environment, QWidget* parent) {
    // The look belongs to the tile, which is made after its drawing.
    auto look = std::make_shared<QPointer<QObject>>();
    auto icon = [look](QPainter& p, const QRectF& rect, double) {
        const HandoffLook* shown = static_cast<const HandoffLook*>(look->data());
        if (shown && shown->crossfade.top()) {
            if (const auto& below = shown->crossfade.previous()) paintIcon(p, *below, rect);
            p.save();
            p.setOpacity(p.opacity() * shown->crossfade.opacity());
            paintIcon(p, *shown->crossfade.top(), rect);
            p.restore();
            return;
        }
        DockItemIcon::paintSymbol(p, HandoffActivity::kDefaultDeviceSymbol,
                                  rect.adjusted(rect.width() / 5, rect.height() / 5, -rect.width() / 5, -rect.height() / 5),
                                  primaryColor(systemColorScheme()));
    };
    const double iconSize = dock.appearance.iconSize;
    auto overlay = [look, iconSize](QPainter& p, const QRectF& core) {
        const HandoffLook* shown = static_cast<const HandoffLook*>(look->data());
        if (!shown) return;
        const Badge b = badge(core, iconSize);
        const ColorScheme scheme = systemColorScheme();
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        b.shadow.paint(p, b.circle, QStringLiteral("circle"), [&b](double by) {
            QPainterPath path;
            path.addEllipse(b.circle.adjusted(-by, -by, by, by));
            return path;
        });
        p.setPen(Qt::NoPen);
        p.setBrush(opaqueMaterialFill(DockBackgroundMaterial::regular, scheme));
        p.drawEllipse(b.circle);
        QColor border = primaryColor(scheme);
        border.setAlphaF(0.12);
        p.setPen(QPen(border, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(b.circle);
        DockItemIcon::paintSymbol(p, shown->symbol, b.symbol, primaryColor(scheme));
        p.restore();
    };
    auto* tile = new DockIcon(handoffInputs(activity, dock, facade, main), std::move(icon), std::move(overlay),
                              std::move(environment), parent);
    auto* shown = new HandoffLook(*tile);
    *look = shown;
    // The first activity's icon shows at once.
    shown->symbol = activity.deviceSymbol;
    shown->crossfade.setIdentity(activity.id);
    shown->crossfade.appear(HandoffLook::usable(activity.icon));
    return tile;
}

bool DockHandoffIcon::update(DockIcon& tile, const HandoffActivity& activity, const Dock& dock,
                             quellarix::Quellarix& facade, platform::Queue& main) {
    HandoffLook* look = HandoffLook::of(tile);
    if (!look) return false;
    tile.setInputs(handoffInputs(activity, dock, facade, main));
    look->show(activity);
    tile.update();
    return true;
}

const Crossfade* DockHandoffIcon::iconCrossfade(const DockIcon& tile) {
    const HandoffLook* look = HandoffLook::of(tile);
    return look ? &look->crossfade : nullptr;
}

}  // namespace varomint
