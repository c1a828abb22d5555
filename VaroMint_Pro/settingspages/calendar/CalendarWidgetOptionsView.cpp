#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptionsView.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/settingspages/calendar/CalendarSourcesRow.h"
#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptions.h"

#include <QVBoxLayout>

namespace varomint {

CalendarWidgetOptionsView::CalendarWidgetOptionsView(platform::Platform& platform, QWidget* parent)
    : QWidget(parent),
      application_(new CalendarWidgetOptions(platform, this)),
      sources_(new CalendarSourcesRow(platform, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    layout->addWidget(application_);
    layout->addWidget(sources_);
}

CalendarWidgetOptionsView* CalendarWidgetOptionsView::forWidgetType(const QString& typeId, QWidget* parent) {
    if (typeId != QLatin1StringView("calendar") && typeId != QLatin1StringView("dailyAgenda")) return nullptr;
    return new CalendarWidgetOptionsView(platform::Platform::current(), parent);
}

}  // namespace varomint
