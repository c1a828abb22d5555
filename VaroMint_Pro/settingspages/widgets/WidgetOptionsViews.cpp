#include "VaroMint_Pro/settingspages/widgets/WidgetOptionsViews.h"

#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/quickactions/QuickActionsWidgetOptions.h"

namespace varomint {

QWidget* widgetOptionsView(const QString& typeId, const Binding<WidgetInstance>& instance, QWidget* parent) {
    (void)instance;
    // These edit settings of their own, not the widget.
    if (QWidget* view = QuickActionsWidgetOptions::forWidgetType(typeId, parent)) return view;
    if (QWidget* view = CalendarWidgetOptionsView::forWidgetType(typeId, parent)) return view;
    return MarketplaceWidgetOptionsView::forWidgetType(typeId, parent);
}

}  // namespace varomint
