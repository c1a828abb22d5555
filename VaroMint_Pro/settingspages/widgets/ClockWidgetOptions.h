#pragma once

#include "VaroMint_Pro/dockmodel/ClockSettings.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;

namespace corvalle {
class SettingsRow;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

// The options of one clock widget: 24-hour time, the date line and its format, the analog face,
// seconds and the time zone. Every change is written through `instance` at once. [main]
class ClockWidgetOptions : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPickerWidth = 200;

    struct TimeZoneOption {
        QString identifier;
        QString label;
        bool operator==(const TimeZoneOption&) const = default;
    };

    explicit ClockWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent = nullptr);

    // Every zone the system knows, by identifier in character-code order, labelled with its
    // offset at the moment the list was first asked for; made once per process.
    static const QList<TimeZoneOption>& timeZoneOptions();
    // "America/St Johns (GMT-3:30)": underscores as blanks, the offset without minutes when
    // they are less than one.
    static QString timeZoneLabel(const QString& identifier, int offsetFromGmtSeconds);

    // The instance's clock settings, or the clock defaults when it holds none.
    static ClockSettings settings(const WidgetInstance& instance);

    corvalle::SettingsToggle* use24HourToggle() const { return use24Hour_; }
    corvalle::SettingsToggle* showDateToggle() const { return showDate_; }
    corvalle::SettingsToggle* analogFaceToggle() const { return analogFace_; }
    corvalle::SettingsToggle* showSecondsToggle() const { return showSeconds_; }
    corvalle::SettingsRow* dateFormatRow() const { return dateFormatRow_; }
    QComboBox* dateFormatPicker() const { return dateFormat_; }
    QComboBox* timeZonePicker() const { return timeZone_; }

private:
    void write(ClockSettings settings);
    void refresh();

    Binding<WidgetInstance> instance_;
    corvalle::SettingsToggle* use24Hour_;
    corvalle::SettingsToggle* showDate_;
    corvalle::SettingsToggle* analogFace_;
    corvalle::SettingsToggle* showSeconds_;
    corvalle::SettingsRow* dateFormatRow_;
    QComboBox* dateFormat_;
    QComboBox* timeZone_;
};

}  // namespace varomint
