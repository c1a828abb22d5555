#include "VaroMint_Pro/settingspages/widgets/ClockWidgetOptions.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetSettingsField.h"

#include <QComboBox>
#include <QDateTime>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace varomint {

namespace {

using settingsrows::description;
using settingsrows::named;

constexpr std::array kDateFormats{ClockDateFormat::system, ClockDateFormat::monthDay, ClockDateFormat::dayMonth};

QList<ClockWidgetOptions::TimeZoneOption> makeTimeZoneOptions() {
    QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<ClockWidgetOptions::TimeZoneOption> options;
    options.reserve(ids.size());
    for (const QByteArray& id : ids) {
        const QTimeZone zone(id);
        if (!zone.isValid()) continue;
        const QString identifier = QString::fromLatin1(id);
        options.append({identifier, ClockWidgetOptions::timeZoneLabel(identifier, zone.offsetFromUtc(now))});
    }
    return options;
}

}  // namespace

QString ClockWidgetOptions::timeZoneLabel(const QString& identifier, int offsetFromGmtSeconds) {
    const QChar sign = offsetFromGmtSeconds < 0 ? u'-' : u'+';
    const int magnitude = std::abs(offsetFromGmtSeconds);
    const int hours = magnitude / 3600;
    const int remainder = magnitude % 3600;
    const QString offset = remainder >= 60
                               ? QStringLiteral("GMT%1%2:%3").arg(sign).arg(hours).arg(remainder / 60, 2, 10, QChar(u'0'))
                               : QStringLiteral("GMT%1%2").arg(sign).arg(hours);
    return QString(identifier).replace(u'_', u' ') + QStringLiteral(" (") + offset + u')';
}

const QList<ClockWidgetOptions::TimeZoneOption>& ClockWidgetOptions::timeZoneOptions() {
    // A function-local static: built once, even when first asked for from two threads.
    static const QList<TimeZoneOption> options = makeTimeZoneOptions();
    return options;
}

ClockSettings ClockWidgetOptions::settings(const WidgetInstance& instance) {
    return widgetSettingsOr(instance, ClockSettings{});
}

ClockWidgetOptions::ClockWidgetOptions(Binding<WidgetInstance> instance, QWidget* parent)
    : QWidget(parent), instance_(std::move(instance)) {
    const auto field = [this](auto member) {
        return widgetSettingsField<ClockSettings>(instance_, &ClockWidgetOptions::settings, member, [this] { refresh(); });
    };
    use24Hour_ = new corvalle::SettingsToggle(named("24-Hour Format"), description("Display time in 24-hour format"),
                                              field(&ClockSettings::use24Hour), this);
    showDate_ = new corvalle::SettingsToggle(named("Show Date"), description("Display date below time in compact mode"),
                                             field(&ClockSettings::showDate), this);
    analogFace_ = new corvalle::SettingsToggle(named("Analog Clock Face"),
                                               description("Show the analog clock face in wider widget sizes"),
                                               field(&ClockSettings::showAnalogFace), this);
    showSeconds_ = new corvalle::SettingsToggle(named("Show Seconds"), description("Include seconds in the digital time"),
                                                field(&ClockSettings::showSeconds), this);

    dateFormat_ = widgetoptions::popUpPicker(kPickerWidth);
    dateFormat_->addItem(settingsrows::localized("System Default", "Clock date format option"));
    dateFormat_->addItem(QStringLiteral("MM/DD"));
    dateFormat_->addItem(QStringLiteral("DD/MM"));
    dateFormatRow_ = new corvalle::SettingsRow(named("Date Format"), description("Choose how the date is displayed"),
                                               dateFormat_, this);
    connect(dateFormat_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= int(kDateFormats.size())) return;
        ClockSettings s = settings(instance_.get());
        s.dateFormat = kDateFormats[std::size_t(index)];
        write(s);
    });

    timeZone_ = widgetoptions::popUpPicker(kPickerWidth);
    timeZone_->addItem(settingsrows::localized("System Default", ""), QString());
    timeZone_->insertSeparator(1);
    for (const TimeZoneOption& option : timeZoneOptions()) timeZone_->addItem(option.label, option.identifier);
    auto* timeZoneRow = new corvalle::SettingsRow(named("Timezone"), description("Override the displayed timezone"),
                                                  timeZone_, this);
    connect(timeZone_, &QComboBox::activated, this, [this](int index) {
        const QVariant identifier = timeZone_->itemData(index);
        if (!identifier.isValid()) return;
        ClockSettings s = settings(instance_.get());
        s.timezoneIdentifier = identifier.toString();
        write(s);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* row : {static_cast<QWidget*>(use24Hour_), static_cast<QWidget*>(showDate_),
                         static_cast<QWidget*>(analogFace_), static_cast<QWidget*>(showSeconds_),
                         static_cast<QWidget*>(dateFormatRow_), static_cast<QWidget*>(timeZoneRow)})
        layout->addWidget(row);
    refresh();
}

void ClockWidgetOptions::write(ClockSettings settings) {
    writeWidgetSettings(instance_, std::move(settings));
    refresh();
}

void ClockWidgetOptions::refresh() {
    const ClockSettings s = settings(instance_.get());
    widgetoptions::setRowActive(*dateFormatRow_, s.showDate);
    const auto format = std::find(kDateFormats.begin(), kDateFormats.end(), s.dateFormat);
    dateFormat_->setCurrentIndex(format == kDateFormats.end() ? -1 : int(format - kDateFormats.begin()));
    // A stored zone the system no longer knows selects nothing rather than a wrong zone.
    timeZone_->setCurrentIndex(s.timezoneIdentifier.isEmpty() ? 0 : timeZone_->findData(s.timezoneIdentifier));
}

}  // namespace varomint
