#include "VaroMint_Pro/dockmodel/DockIconModel.h"

#include <QHash>
#include <QSet>

#include <type_traits>

namespace varomint {

namespace {

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

QString DockIconModel::id() const {
    return std::visit(Overloaded{
                          [](const DockAppState& s) { return s.id; },
                          [](const ItemTile& t) { return t.item.id(); },
                          [](const AppGroupTile& t) { return t.item.id(); },
                          [](const Separator& s) { return s.id; },
                          [](const Spacer& s) { return s.id; },
                          [](const WidgetStackConfig& c) { return c.id; },
                          [](const OrphanedWindowState& w) { return w.id; },
                          [](DockZoneEdge edge) { return QStringLiteral("zoneBoundary:") + rawValue(edge); },
                          [](const RunningAppsAnchor&) { return QStringLiteral("runningAppsAnchor"); },
                          [](const HandoffAnchor&) { return QStringLiteral("handoffAnchor"); },
                      },
                      case_);
}

bool DockIconModel::operator==(const DockIconModel& other) const {
    if (case_.index() != other.case_.index()) return false;
    return std::visit(
        [&other](const auto& mine) -> bool {
            using C = std::decay_t<decltype(mine)>;
            const C& theirs = std::get<C>(other.case_);
            if constexpr (std::is_same_v<C, DockAppState>)
                return mine == theirs;
            else if constexpr (std::is_same_v<C, ItemTile>)
                // Equal ids are of one kind: the id carries the case.
                return mine.item.id() == theirs.item.id() && mine.icon.customIconScale == theirs.icon.customIconScale;
            else if constexpr (std::is_same_v<C, AppGroupTile>)
                return mine.item == theirs.item && mine.items == theirs.items &&
                       mine.icon.customIconScale == theirs.icon.customIconScale && mine.runtime == theirs.runtime;
            else if constexpr (std::is_same_v<C, Separator> || std::is_same_v<C, Spacer>)
                return mine.id == theirs.id;
            else if constexpr (std::is_same_v<C, WidgetStackConfig>)
                return mine == theirs;
            else if constexpr (std::is_same_v<C, OrphanedWindowState>)
                return mine.id == theirs.id && mine.title == theirs.title &&
                       mine.previewImage.has_value() == theirs.previewImage.has_value();
            else if constexpr (std::is_same_v<C, DockZoneEdge>)
                return mine == theirs;
            else
                return true;
        },
        case_);
}

DockIconModel DockIconModel::forItem(const DockItem& item, const DockItemIconMetrics& metrics, const AppGroupRuntime& runtime) {
    if (item.is<DockItem::Folder>() || item.is<DockItem::File>() || item.is<DockItem::Url>())
        return DockIconModel(ItemTile{item, DockItemIconPresentation::forItem(item, metrics)});
    if (const DockItem::AppGroup* group = item.as<DockItem::AppGroup>())
        return DockIconModel(AppGroupTile{item, group->items, DockItemIconPresentation::forItem(item, metrics), runtime});
    if (const DockItem::Separator* separator = item.as<DockItem::Separator>()) return DockIconModel(Separator{separator->id});
    if (const DockItem::Spacer* spacer = item.as<DockItem::Spacer>()) return DockIconModel(Spacer{spacer->id});
    if (const DockItem::WidgetStackReference* reference = item.as<DockItem::WidgetStackReference>())
        return DockIconModel(item.widgetStackConfig().value_or(WidgetStackConfig{reference->id}));
    if (const DockItem::ZoneBoundary* boundary = item.as<DockItem::ZoneBoundary>()) return DockIconModel(boundary->edge);
    if (item.is<DockItem::HandoffAnchor>()) return DockIconModel(HandoffAnchor{});
    // Application items are app slots built from a DockAppState; the running-apps anchor is what remains.
    return DockIconModel(RunningAppsAnchor{});
}

QList<DockItem> reorderDockItems(const QList<DockItem>& items, const QStringList& order) {
    if (order.isEmpty()) return items;
    QHash<QString, qsizetype> firstOf;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!firstOf.contains(items[i].id())) firstOf.insert(items[i].id(), i);
    QList<DockItem> arranged;
    QSet<QString> named(order.cbegin(), order.cend());
    for (const QString& id : order)
        if (const auto it = firstOf.constFind(id); it != firstOf.constEnd()) arranged.push_back(items[*it]);
    for (const DockItem& item : items)
        if (!named.contains(item.id())) arranged.push_back(item);
    return arranged;
}

}  // namespace varomint
