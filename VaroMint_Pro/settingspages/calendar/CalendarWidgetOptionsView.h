#pragma once

#include <QWidget>

namespace platform {
class Platform;
}

namespace varomint {

class CalendarSourcesRow;
class CalendarWidgetOptions;

// The options of a calendar or daily agenda widget: the calendar application and the calendar
// files read besides the desktop's own. [main]
class CalendarWidgetOptionsView : public QWidget {
    Q_OBJECT

public:
    explicit CalendarWidgetOptionsView(platform::Platform& platform, QWidget* parent = nullptr);

    // For "calendar" and "dailyAgenda"; null for every other type.
    static CalendarWidgetOptionsView* forWidgetType(const QString& typeId, QWidget* parent = nullptr);

    CalendarWidgetOptions* applicationRow() const { return application_; }
    CalendarSourcesRow* sourcesRow() const { return sources_; }

private:
    CalendarWidgetOptions* application_;
    CalendarSourcesRow* sources_;
};

}  // namespace varomint
