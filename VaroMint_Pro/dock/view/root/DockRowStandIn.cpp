#include "VaroMint_Pro/dock/view/root/DockRowStandIn.h"

#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/model/views/DockItemIcon.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/row/DockSeparatorMetrics.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kCardRadiusFactor = 0.18;

// The application a slot shows, when it shows one.
const DockAppState* appOf(const DockRowSlot& slot) {
    return slot.model ? std::get_if<DockAppState>(&slot.model->value()) : nullptr;
}

AppStateIconFields appFields(const DockSettings& s, const DockRowPlan& plan, const DockRowSlot& slot, int keyboardIndex,
                             const DockRowStandIn::Services& services) {
    AppStateIconFields f;
    f.state = *appOf(slot);
    f.iconSize = plan.iconSize;
    f.adornmentTextSize = s.adornmentTextSize;
    f.cardRadius = plan.iconSize * kCardRadiusFactor + s.cardCornerRadiusExtra;
    f.keyboardIndex = keyboardIndex;
    if (slot.kind == DockRowSlot::Kind::pinnedTile && slot.pinnedIndex) f.pinnedIndex = int(*slot.pinnedIndex);
    f.navController = services.navController;
    f.enableWindowPreviews = s.enableWindowPreviews;
    f.dockPreviewHideOnIconClick = s.dockPreviewHideOnIconClick;
    f.hoverToActivate = s.hoverToActivate;
    f.hoverActivateDelay = s.hoverActivateDelay;
    f.instantHoverWhenPanelOpen = s.instantHoverWhenPanelOpen;
    f.keepMagnificationWithPanels = s.keepMagnificationWithPanels;
    f.longPressDelay = s.longPressDelay;
    f.dockPosition = plan.edge;
    f.magnificationCoordinator = services.magnification;
    f.iconInsetPadding = s.iconInsetPadding;
    f.indicatorStyle = s.indicatorStyle;
    f.enableMagnification = s.enableMagnification && slot.magnifies;
    f.magnificationScale = s.magnificationScale;
    f.enhancedRunningIndicators = s.enhancedRunningIndicators;
    f.showSingleWindowDot = s.showSingleWindowDot;
    f.focusedAppHandleBar = s.focusedAppHandleBar;
    f.dimMinimizedIcons = s.dimMinimizedIcons;
    f.minimizedIconDimOpacity = s.minimizedIconDimOpacity;
    f.enableNotificationBadges = s.enableNotificationBadges;
    f.dockClickAction = s.dockClickAction;
    f.singleWindowFallback = s.singleWindowFallback;
    f.enableHoverHaptic = s.enableHoverHaptic;
    f.enableBounceAnimation = s.enableBounceAnimation;
    f.cardBackgroundOpacity = s.cardBackgroundOpacity;
    f.enableIconGestures = s.enableIconGestures;
    f.dockSelectionState = services.selection;
    return f;
}

// A tile that is no application: its name, and what its icon draws.
struct PlainTile {
    QString name;
    DockIcon::Icon icon;
};

DockIcon::Icon symbolIcon(QString symbol) {
    return [symbol = std::move(symbol)](QPainter& painter, const QRectF& rect, double) {
        DockItemIcon::paintSymbol(painter, symbol, rect.adjusted(rect.width() * 0.18, rect.height() * 0.18,
                                                                 -rect.width() * 0.18, -rect.height() * 0.18),
                                  QColor(60, 60, 67));
    };
}

PlainTile plainTile(const DockRowSlot& slot) {
    if (slot.model) {
        if (const auto* item = std::get_if<DockIconModel::ItemTile>(&slot.model->value())) {
            return {item->item.displayName(), [presentation = item->icon](QPainter& painter, const QRectF& rect, double) {
                        DockItemIcon::paintContent(painter, presentation, rect, QColor(60, 60, 67));
                    }};
        }
        if (const auto* group = std::get_if<DockIconModel::AppGroupTile>(&slot.model->value())) {
            return {group->item.displayName(), [presentation = group->icon](QPainter& painter, const QRectF& rect, double) {
                        DockItemIcon::paintContent(painter, presentation, rect, QColor(60, 60, 67));
                    }};
        }
        if (const auto* window = std::get_if<OrphanedWindowState>(&slot.model->value())) {
            return {window->title, [image = window->previewImage.value_or(QImage())](QPainter& painter, const QRectF& rect, double) {
                        if (image.isNull()) {
                            DockItemIcon::paintSymbol(painter, QStringLiteral("macwindow"), rect, QColor(60, 60, 67));
                            return;
                        }
                        painter.drawImage(rect, image);
                    }};
        }
        if (const auto* stack = std::get_if<WidgetStackConfig>(&slot.model->value()))
            return {stack->displayName(), symbolIcon(stack->iconSymbol())};
    }
    if (slot.kind == DockRowSlot::Kind::handoff) return {QStringLiteral("Handoff"), symbolIcon(QStringLiteral("rectangle.on.rectangle.angled"))};
    return {QString(), symbolIcon(QStringLiteral("questionmark"))};
}

UtilityDockIcon::Fields plainFields(const DockSettings& s, const DockRowPlan& plan, const DockRowSlot& slot,
                                    const QString& name, const DockRowStandIn::Services& services) {
    UtilityDockIcon::Fields f;
    f.id = slot.id;
    f.name = name;
    f.iconSize = plan.iconSize;
    f.adornmentTextSize = s.adornmentTextSize;
    f.dockPosition = plan.edge;
    f.indicatorStyle = s.indicatorStyle;
    f.enableMagnification = s.enableMagnification && slot.magnifies;
    f.magnificationScale = s.magnificationScale;
    f.magnificationCoordinator = services.magnification;
    f.iconInsetPadding = s.iconInsetPadding;
    f.longPressDelay = s.longPressDelay;
    if (slot.model) {
        if (const auto* item = std::get_if<DockIconModel::ItemTile>(&slot.model->value()))
            f.onTap = [item = item->item] { item.open(); };
    }
    return f;
}

}  // namespace

DockRowStandIn::DockRowStandIn(Services services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {}

QWidget* DockRowStandIn::makeTile(const DockSettings& settings, const DockRowPlan& plan, const DockRowSlot& slot,
                                  int keyboardIndex) {
    if (appOf(slot)) {
        AppStateIconUnits units;
        units.tap = [](AppStateIconView& view) { view.fields().state.activateOrLaunch(); };
        return new AppStateIconView(appFields(settings, plan, slot, keyboardIndex, services_), std::move(units),
                                    services_.facade, services_.main, services_.environment, this);
    }
    PlainTile plain = plainTile(slot);
    return UtilityDockIcon::create(plainFields(settings, plan, slot, plain.name, services_), std::move(plain.icon), {},
                                   services_.environment, this);
}

void DockRowStandIn::updateTile(QWidget* tile, const DockSettings& settings, const DockRowPlan& plan,
                                const DockRowSlot& slot, int keyboardIndex) {
    if (auto* app = qobject_cast<AppStateIconView*>(tile)) {
        app->setFields(appFields(settings, plan, slot, keyboardIndex, services_));
    } else if (auto* icon = qobject_cast<DockIcon*>(tile)) {
        icon->setInputs(UtilityDockIcon::inputs(plainFields(settings, plan, slot, plainTile(slot).name, services_)));
    }
}

QWidget* DockRowStandIn::settingsButton(const DockSettings& settings, const DockRowPlan& plan) {
    DockRowSlot slot;
    slot.id = dockrow::kSettingsButton;
    UtilityDockIcon::Fields f = plainFields(settings, plan, slot, QStringLiteral("Settings"), services_);
    f.enableMagnification = f.enableMagnification && plan.controlsMagnify;
    if (QWidget* existing = tiles_.value(slot.id)) {
        static_cast<DockIcon*>(existing)->setInputs(UtilityDockIcon::inputs(f));
        return existing;
    }
    return UtilityDockIcon::create(f, symbolIcon(QStringLiteral("gearshape")), {}, services_.environment, this);
}

void DockRowStandIn::show(const DockSettings& settings, const DockRowPlan& plan, const DockRowGeometry& geometry) {
    edge_ = plan.edge;
    iconSize_ = plan.iconSize;
    separators_.clear();
    QHash<QString, QWidget*> kept;
    int keyboardIndex = 0;
    const auto place = [&](const QList<DockRowSlot>& row, const QList<QRectF>& frames) {
        for (qsizetype i = 0; i < row.size() && i < frames.size(); ++i) {
            const DockRowSlot& slot = row[i];
            if (slot.kind == DockRowSlot::Kind::separator) {
                const DockSeparatorMetrics metrics = DockSeparatorMetrics::forIconSize(plan.iconSize);
                separators_.append(metrics.barRect(plan.edge).translated(frames[i].topLeft()));
                continue;
            }
            if (slot.kind == DockRowSlot::Kind::spacer || slot.kind == DockRowSlot::Kind::profileButton) continue;
            const bool navigable = appOf(slot) != nullptr;
            QWidget* tile = tiles_.take(slot.id);
            if (tile) updateTile(tile, settings, plan, slot, keyboardIndex);
            else tile = makeTile(settings, plan, slot, keyboardIndex);
            if (navigable) ++keyboardIndex;
            tile->setGeometry(frames[i].toAlignedRect());
            tile->setWindowOpacity(slot.opacity);
            tile->show();
            kept.insert(slot.id, tile);
        }
    };
    place(plan.leading, geometry.leading);
    place(plan.center, geometry.center);
    place(plan.trailing, geometry.trailing);
    if (geometry.settingsPill) {
        QWidget* gear = settingsButton(settings, plan);
        tiles_.remove(dockrow::kSettingsButton);
        const QRectF pill = *geometry.settingsPill;
        const double side = std::min({pill.width(), pill.height(), plan.iconSize});
        gear->setGeometry(QRectF(pill.center() - QPointF(side / 2, side / 2), QSizeF(side, side)).toAlignedRect());
        gear->show();
        kept.insert(dockrow::kSettingsButton, gear);
    }
    // Tiles of slots that left.
    for (QWidget* gone : std::as_const(tiles_)) gone->deleteLater();
    tiles_ = std::move(kept);
    update();
}

void DockRowStandIn::paintEvent(QPaintEvent*) {
    if (separators_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const DockSeparatorMetrics metrics = DockSeparatorMetrics::forIconSize(iconSize_);
    const QColor color = systemColorScheme() == ColorScheme::dark ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 60);
    for (const QRectF& bar : std::as_const(separators_)) {
        QPainterPath path;
        path.addRoundedRect(bar, metrics.cornerRadius(), metrics.cornerRadius());
        painter.fillPath(path, color);
    }
}

}  // namespace varomint
