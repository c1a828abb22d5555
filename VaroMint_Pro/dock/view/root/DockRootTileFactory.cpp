#include "VaroMint_Pro/dock/view/root/DockRootTileFactory.h"

#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/model/DockProfile.h"
#include "VaroMint_Pro/dock/model/views/DockItemIcon.h"
#include "VaroMint_Pro/dock/view/lists/HandoffActivity.h"
#include "VaroMint_Pro/settings/DockSettings.h"

#include <QPainter>

namespace varomint {

namespace {

const QColor kSymbolColor(60, 60, 67);

const DockAppState* appOf(const DockRowSlot& slot) {
    return slot.model ? std::get_if<DockAppState>(&slot.model->value()) : nullptr;
}

DockIcon::Icon symbolIcon(QString symbol) {
    return [symbol = std::move(symbol)](QPainter& painter, const QRectF& rect, double) {
        const double inset = rect.width() * 0.18;
        DockItemIcon::paintSymbol(painter, symbol, rect.adjusted(inset, inset, -inset, -inset), kSymbolColor);
    };
}

DockIcon::Icon presentationIcon(DockItemIconPresentation presentation) {
    return [presentation = std::move(presentation)](QPainter& painter, const QRectF& rect, double) {
        DockItemIcon::paintContent(painter, presentation, rect, kSymbolColor);
    };
}

// What a plain tile shows and does.
struct PlainTile {
    QString name;
    DockIcon::Icon icon;
    DockIconInputs::Action onTap;
};

PlainTile plainTile(const DockRowSlot& slot, const DockProfile& profile) {
    if (slot.model) {
        const DockIconModel::Case& value = slot.model->value();
        if (const auto* item = std::get_if<DockIconModel::ItemTile>(&value))
            return {item->item.displayName(), presentationIcon(item->icon), [item = item->item] { item.open(); }};
        if (const auto* group = std::get_if<DockIconModel::AppGroupTile>(&value))
            return {group->item.displayName(), presentationIcon(group->icon), {}};
        if (const auto* window = std::get_if<OrphanedWindowState>(&value)) {
            if (!window->previewImage) return {window->title, symbolIcon(QStringLiteral("macwindow")), {}};
            return {window->title, [image = *window->previewImage](QPainter& painter, const QRectF& rect, double) {
                        painter.drawImage(rect, image);
                    }, {}};
        }
        if (const auto* stack = std::get_if<WidgetStackConfig>(&value))
            return {stack->displayName(), symbolIcon(stack->iconSymbol()), {}};
    }
    if (slot.kind == DockRowSlot::Kind::profileButton) {
        return {profile.name, symbolIcon(profile.icon), {}};
    }
    return {QStringLiteral("Handoff"), symbolIcon(HandoffActivity::kDefaultDeviceSymbol), {}};
}

UtilityDockIcon::Fields plainFields(const DockRowSlot& slot, const DockRowPlan& plan, const DockTileFields::Context& c,
                                    PlainTile& tile) {
    UtilityDockIcon::Fields f;
    f.id = slot.id;
    f.name = tile.name;
    // A compact profile button is 0.55 of an icon along the row.
    f.iconSize = slot.kind == DockRowSlot::Kind::profileButton && c.settings.compactProfileButton
                     ? DockRowPlan::settingsPillLengthFor(plan.iconSize, true)
                     : plan.iconSize;
    f.adornmentTextSize = c.settings.adornmentTextSize;
    f.dockPosition = plan.edge;
    f.indicatorStyle = c.settings.indicatorStyle;
    f.enableMagnification = c.settings.enableMagnification && slot.magnifies;
    f.magnificationScale = c.settings.magnificationScale;
    f.magnificationCoordinator = c.magnificationCoordinator;
    f.iconInsetPadding = c.settings.iconInsetPadding;
    f.longPressDelay = c.settings.longPressDelay;
    f.onTap = std::move(tile.onTap);
    return f;
}

}  // namespace

std::optional<AppStateIconFields> DockRootTileFactory::appFields(const DockRowSlot& slot, const DockRowPlan& plan) const {
    const DockAppState* app = appOf(slot);
    if (!app) return std::nullopt;
    const QHash<QString, int> order = services_.keyboardIndexById();
    const std::optional<qsizetype> pinned =
        slot.kind == DockRowSlot::Kind::pinnedTile ? slot.pinnedIndex : std::optional<qsizetype>();
    return DockTileFields::appTile(*app, order.value(app->id), pinned, plan.iconSize, services_.context());
}

QWidget* DockRootTileFactory::createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) {
    if (appOf(slot)) {
        const std::optional<AppStateIconFields> fields = appFields(slot, plan);
        if (!fields) return nullptr;
        AppStateIconUnits units;
        units.tap = [](AppStateIconView& view) { view.fields().state.activateOrLaunch(); };
        return new AppStateIconView(*fields, std::move(units), services_.facade, services_.main, services_.environment,
                                    parent);
    }
    PlainTile tile = plainTile(slot, services_.profile());
    DockIcon::Icon icon = tile.icon;
    return UtilityDockIcon::create(plainFields(slot, plan, services_.context(), tile), std::move(icon), {},
                                   services_.environment, parent);
}

bool DockRootTileFactory::updateTile(QWidget* tile, const DockRowSlot& slot, const DockRowPlan& plan) {
    if (auto* app = qobject_cast<AppStateIconView*>(tile)) {
        const std::optional<AppStateIconFields> fields = appFields(slot, plan);
        if (!fields) return false;
        app->setFields(*fields);
        return true;
    }
    // A plain tile's drawing is fixed when it is made: a new one draws the new item.
    return false;
}

}  // namespace varomint
