#pragma once

#include "Corvalle/controls/SettingsRow.h"

#include <QString>

#include <vector>

class QComboBox;

namespace platform {
class Platform;
}

namespace varomint {

// The settings row in which the user picks the calendar application that a click on a calendar
// widget opens: "System Default", then the applications that open calendar files. The list is
// made again each time the row is shown. [main]
class CalendarWidgetOptions : public corvalle::SettingsRow {
    Q_OBJECT

public:
    static constexpr int kPickerWidth = 200;

    struct CalendarAppChoice {
        QString bundleId;  // also its identity
        QString name;

        bool operator==(const CalendarAppChoice&) const = default;
    };

    explicit CalendarWidgetOptions(platform::Platform& platform, QWidget* parent = nullptr);

    // The picker's entries after the system default: each application once (the first the
    // system lists), by name; the stored choice last when no application has it.
    static std::vector<CalendarAppChoice> installedCalendarApps(platform::Platform& platform, const QString& current);

    const std::vector<CalendarAppChoice>& installedApps() const { return installedApps_; }
    QComboBox* picker() const { return picker_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    platform::Platform& platform_;
    QComboBox* picker_;
    std::vector<CalendarAppChoice> installedApps_;
};

}  // namespace varomint
