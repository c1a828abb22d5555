#pragma once

#include "Corvalle/controls/SettingsReorderableRow.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockZonePlacement.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;

namespace varomint {

class DockProfileManager;

// One dock item as a row of the dock page's item lists (a profile's pinned items, an app group's
// members): its icon, title, optional subtitle and, for an item in an edge zone, the zone mark,
// in the library's row container with a drag handle and a remove control. It only reads;
// `onDelete` does the removing. [main]
class PinnedItemRow : public corvalle::SettingsReorderableRow {
    Q_OBJECT

public:
    static constexpr double kIconSize = 28;

    // `widgetStackDefinition`: for a widget stack reference, the stack the list wants shown.
    // The icon follows the custom icon version of `profiles`.
    PinnedItemRow(const DockProfileManager& profiles, DockItem item, std::optional<WidgetStackConfig> widgetStackDefinition,
                  double rowHorizontalPadding, DockZonePlacement zone, std::function<void()> onDelete,
                  QWidget* parent = nullptr);

    // The stack a row shows: the given definition, else the one the item refers to.
    static std::optional<WidgetStackConfig> stackConfiguration(const DockItem& item,
                                                               const std::optional<WidgetStackConfig>& definition);
    static QString title(const DockItem& item, const std::optional<WidgetStackConfig>& definition);
    static std::optional<QString> subtitle(const DockItem& item, const std::optional<WidgetStackConfig>& stack);
    // The zone mark's symbol; none for the centre.
    static std::optional<QString> zoneSymbol(DockZonePlacement zone);

    const DockItem& item() const { return item_; }
    // The texts in full; the labels cut them to their width with an ellipsis.
    const QString& titleText() const { return titleText_; }
    const std::optional<QString>& subtitleText() const { return subtitleText_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    // The zone the row marks; an item dragged across a zone's edge takes the new one.
    void setZone(DockZonePlacement zone);
    DockZonePlacement zone() const { return zone_; }
    // The zone mark while the item sits in an edge zone, else null.
    QWidget* zoneMark() const { return zoneMark_; }
    // The icon widget: a group thumbnail, a stack's symbol or the item's resolved icon.
    QWidget* icon() const { return icon_; }
    // The custom icon badge over the icon, when the item has a custom icon and is no group.
    QWidget* customIconBadge() const { return badge_; }
    // The ground the list lays under the row (its selection tint); clear by default.
    void setListRowBackground(const QColor& color);
    const QColor& listRowBackground() const { return listRowBackground_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PinnedItemRow(QWidget* content, const DockProfileManager& profiles, DockItem item,
                  std::optional<WidgetStackConfig> widgetStackDefinition, double rowHorizontalPadding,
                  DockZonePlacement zone, std::function<void()> onDelete, QWidget* parent);
    QWidget* makeIcon(const std::optional<WidgetStackConfig>& stack);

    const DockProfileManager& profiles_;
    DockItem item_;
    QString titleText_;
    std::optional<QString> subtitleText_;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QWidget* zoneMark_ = nullptr;
    QWidget* icon_ = nullptr;
    QWidget* badge_ = nullptr;
    QColor listRowBackground_{Qt::transparent};
    DockZonePlacement zone_ = DockZonePlacement::center;
    QHBoxLayout* contentRow_ = nullptr;
};

}  // namespace varomint
