#include "VaroMint_Pro/settingspages/widgets/WidgetOptionsViews.h"

#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/quickactions/QuickActionsWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/ClockWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/NowPlayingWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/ShowDesktopWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/TrashWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/WeatherWidgetOptions.h"

namespace varomint {

QWidget* widgetOptionsView(const QString& typeId, const Binding<WidgetInstance>& instance,
                           const WidgetMarketplace& marketplace, WeatherClient* weather, QWidget* parent) {
    if (typeId == QLatin1String("clock")) return new ClockWidgetOptions(instance, parent);
    if (typeId == QLatin1String("nowPlaying")) return new NowPlayingWidgetOptions(instance, parent);
    if (typeId == QLatin1String("showDesktop")) return new ShowDesktopWidgetOptions(instance, parent);
    if (typeId == QLatin1String("trash")) return new TrashWidgetOptions(instance, parent);
    if (typeId == QLatin1String("weather"))
        return weather ? new WeatherWidgetOptions(instance, *weather, parent) : nullptr;
    // These edit settings of their own, not the widget.
    if (QWidget* view = QuickActionsWidgetOptions::forWidgetType(typeId, parent)) return view;
    if (QWidget* view = CalendarWidgetOptionsView::forWidgetType(typeId, parent)) return view;
    return MarketplaceWidgetOptionsView::forWidgetType(typeId, marketplace, parent);
}

}  // namespace varomint
