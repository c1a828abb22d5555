#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptions.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/calendar/app/PreferredCalendarApp.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"

#include <QCollator>
#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>

namespace varomint {
namespace {

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

QComboBox* makePicker() {
    auto* picker = new QComboBox;
    picker->setObjectName(QStringLiteral("calendarAppPicker"));
    picker->setFixedWidth(CalendarWidgetOptions::kPickerWidth);
    picker->setAccessibleName(QString());
    return picker;
}

}  // namespace

CalendarWidgetOptions::CalendarWidgetOptions(platform::Platform& platform, QWidget* parent)
    : corvalle::SettingsRow(localized("Calendar App", "Settings control title"),
                            localized("The app that opens when clicking the widget or a day", "Settings control description"),
                            makePicker(), parent),
      platform_(platform),
      picker_(qobject_cast<QComboBox*>(control())) {
    setObjectName(QStringLiteral("calendarWidgetOptions"));
    fill();
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        Defaults::standard().set(SettingsKeys::preferredCalendarAppBundleId(), picker_->itemData(index).toString());
    });
}

std::vector<CalendarWidgetOptions::CalendarAppChoice> CalendarWidgetOptions::installedCalendarApps(
    platform::Platform& platform, const QString& current) {
    std::vector<CalendarAppChoice> choices;
    for (const QUrl& url : calendarAppURLs(platform)) {
        const QString path = url.toLocalFile();
        const auto bundle = platform.bundles().bundleAt(path);
        const std::optional<QString> id = bundle ? bundle->bundleIdentifier() : std::nullopt;
        if (!id || id->isEmpty()) continue;
        if (std::ranges::any_of(choices, [&](const CalendarAppChoice& c) { return c.bundleId == *id; })) continue;
        // The name the desktop shows for the application, else its file's.
        const std::optional<QString> shown = bundle->objectForInfoDictionaryKey(QStringLiteral("CFBundleName")).toString();
        choices.push_back({*id, shown && !shown->isEmpty() ? *shown : QFileInfo(path).completeBaseName()});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::stable_sort(choices, [&collator](const CalendarAppChoice& a, const CalendarAppChoice& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    if (!current.isEmpty() && std::ranges::none_of(choices, [&](const CalendarAppChoice& c) { return c.bundleId == current; }))
        choices.push_back({current, current});
    return choices;
}

void CalendarWidgetOptions::showEvent(QShowEvent* event) {
    corvalle::SettingsRow::showEvent(event);
    installedApps_ = installedCalendarApps(platform_, Defaults::standard().get(SettingsKeys::preferredCalendarAppBundleId()));
    fill();
}

void CalendarWidgetOptions::fill() {
    const QSignalBlocker quiet(picker_);
    picker_->clear();
    picker_->addItem(localized("System Default", "Calendar app picker default choice"), QString());
    picker_->insertSeparator(1);
    for (const CalendarAppChoice& choice : installedApps_) picker_->addItem(choice.name, choice.bundleId);
    const int selected = picker_->findData(Defaults::standard().get(SettingsKeys::preferredCalendarAppBundleId()));
    picker_->setCurrentIndex(std::max(0, selected));
}

}  // namespace varomint
