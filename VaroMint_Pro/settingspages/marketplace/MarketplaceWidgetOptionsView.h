#pragma once

#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QList>
#include <QWidget>

#include <memory>

class QLabel;

namespace varomint {

class WidgetMarketplace;

// The options a plug-in widget declares, one settings row per option in its order, each
// storing the user's changes where the plug-in reads them; "No additional options" when it
// declares none.
class MarketplaceWidgetOptionsView : public QWidget {
    Q_OBJECT

public:
    // Standard widths of the table editors it makes.
    static constexpr double kTableColumnWidth = 110;
    static constexpr double kTableDeleteColumnWidth = 24;

    // `provider` is not null.
    explicit MarketplaceWidgetOptionsView(std::shared_ptr<WidgetProvider> provider, QWidget* parent = nullptr);

    // The options of a widget instance of `typeId`: only a type id with a provider loaded in
    // `marketplace` has any, so null for every other (built-in widgets, plug-ins not loaded now).
    static MarketplaceWidgetOptionsView* forWidgetType(const QString& typeId, const WidgetMarketplace& marketplace,
                                                       QWidget* parent = nullptr);

    // The row of one option, unparented: a ToggleRow, PickerRow, SliderRow, TextFieldRow or
    // MarketplaceWidgetTableEditor.
    QWidget* row(const WidgetSetting& setting) const;

    // In option order; empty when the provider declares none.
    const QList<QWidget*>& rows() const { return rows_; }
    // Null when there are options.
    QLabel* emptyText() const { return empty_; }

private:
    std::shared_ptr<WidgetProvider> provider_;
    QList<QWidget*> rows_;
    QLabel* empty_ = nullptr;
};

}  // namespace varomint
