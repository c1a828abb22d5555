#include "VaroMint_Pro/dock/groups/DockHandoffIcon.h"

#include "Platform/exec/Queue.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QCoreApplication>
#include <QPainter>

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
    f.iconSize = dock.iconSize;
    f.adornmentTextSize = dock.adornmentTextSize;
    f.dockPosition = dock.dockPosition;
    f.indicatorStyle = dock.indicatorStyle;
    f.enableMagnification = dock.enableMagnification;
    f.magnificationScale = dock.magnificationScale;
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

DockIcon* DockHandoffIcon::create(const HandoffActivity& activity, const Dock& dock, quellarix::Quellarix& facade,
                                  platform::Queue& main, DockIconEnvironment environment, QWidget* parent) {
    DockIconInputs inputs = UtilityDockIcon::inputs(fields(activity, dock));
    inputs.onTap = [&facade, &main, id = activity.id] { main.post([&facade, id] { facade.openHandoffItem(id); }); };
    const std::optional<QImage> image = activity.icon;
    auto icon = [image](QPainter& p, const QRectF& rect, double) {
        if (image && !image->isNull()) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect, *image);
            p.restore();
            return;
        }
        DockItemIcon::paintSymbol(p, HandoffActivity::kDefaultDeviceSymbol,
                                  rect.adjusted(rect.width() / 5, rect.height() / 5, -rect.width() / 5, -rect.height() / 5),
                                  primaryColor(systemColorScheme()));
    };
    const QString symbol = activity.deviceSymbol;
    const double iconSize = dock.iconSize;
    auto overlay = [symbol, iconSize](QPainter& p, const QRectF& core) {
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
        DockItemIcon::paintSymbol(p, symbol, b.symbol, primaryColor(scheme));
        p.restore();
    };
    return new DockIcon(std::move(inputs), std::move(icon), std::move(overlay), std::move(environment), parent);
}

}  // namespace varomint
