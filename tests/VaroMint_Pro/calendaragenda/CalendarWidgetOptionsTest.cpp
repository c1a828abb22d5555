#include "VaroMint_Pro/settingspages/calendar/CalendarSourcesRow.h"
#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptions.h"
#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptionsView.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"
#include "support/KeptPicture.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace varomint {

void PrintTo(const CalendarWidgetOptions::CalendarAppChoice& c, std::ostream* os) {
    *os << c.bundleId.toStdString() << " \"" << c.name.toStdString() << '"';
}

namespace {

using Choice = CalendarWidgetOptions::CalendarAppChoice;

// Calendar applications by desktop entry: id, entry path and the name the desktop shows.
class CalendarWidgetOptionsTest : public testing::Test {
protected:
    void app(const QString& id, const QString& path, const QString& name) {
        sim.workspace().setInstalledApplication(id + (path.contains(u"copy") ? QStringLiteral(".copy") : QString()), path);
        sim.bundles().addBundle(platform::Bundle(path, {{QStringLiteral("CFBundleIdentifier"), id},
                                                        {QStringLiteral("CFBundleName"), name}}));
        listed << id + (path.contains(u"copy") ? QStringLiteral(".copy") : QString());
        sim.workspace().setContentTypeHandlers(QStringLiteral("text/calendar"), listed);
    }

    platform::test::SimScope sim;
    QStringList listed;
};

TEST_F(CalendarWidgetOptionsTest, ChoicesAreEachApplicationOnceByNameWithAGoneChoiceLast) {
    app(QStringLiteral("org.gnome.Calendar"), QStringLiteral("/apps/org.gnome.Calendar.desktop"), QStringLiteral("Calendar"));
    app(QStringLiteral("com.example.zcal"), QStringLiteral("/apps/zcal.desktop"), QStringLiteral("zeta planner"));
    app(QStringLiteral("org.kde.korganizer"), QStringLiteral("/apps/korganizer.desktop"), QStringLiteral("KOrganizer"));
    // A second copy of KOrganizer, listed after the first, under another name.
    app(QStringLiteral("org.kde.korganizer"), QStringLiteral("/apps/copy/korganizer.desktop"), QStringLiteral("KOrganizer Copy"));
    // A listed entry whose bundle cannot be read is left out.
    sim.workspace().setInstalledApplication(QStringLiteral("broken"), QStringLiteral("/apps/missing.desktop"));
    listed << QStringLiteral("broken");
    sim.workspace().setContentTypeHandlers(QStringLiteral("text/calendar"), listed);

    const std::vector<Choice> expected = {{"org.gnome.Calendar", "Calendar"},
                                          {"org.kde.korganizer", "KOrganizer"},
                                          {"com.example.zcal", "zeta planner"}};
    EXPECT_EQ(CalendarWidgetOptions::installedCalendarApps(sim.platform(), QString()), expected);
    std::vector<Choice> withGone = expected;
    withGone.push_back({"com.flexibits.fantastical2.mac", "com.flexibits.fantastical2.mac"});
    EXPECT_EQ(CalendarWidgetOptions::installedCalendarApps(sim.platform(), "com.flexibits.fantastical2.mac"), withGone);
    EXPECT_EQ(CalendarWidgetOptions::installedCalendarApps(sim.platform(), "org.kde.korganizer"), expected);
}

TEST_F(CalendarWidgetOptionsTest, ThePickerListsTheDefaultThenTheApplicationsAndStoresTheChoice) {
    app(QStringLiteral("org.gnome.Calendar"), QStringLiteral("/apps/org.gnome.Calendar.desktop"), QStringLiteral("Calendar"));
    Defaults::standard().set(SettingsKeys::preferredCalendarAppBundleId(), QStringLiteral("com.gone.app"));
    std::unique_ptr<CalendarWidgetOptionsView> view(CalendarWidgetOptionsView::forWidgetType(QStringLiteral("dailyAgenda")));
    ASSERT_TRUE(view);
    EXPECT_EQ(CalendarWidgetOptionsView::forWidgetType(QStringLiteral("weather")), nullptr);
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->show();
    QComboBox* picker = view->applicationRow()->picker();
    ASSERT_EQ(picker->count(), 4);
    EXPECT_EQ(picker->itemText(0), QStringLiteral("System Default"));
    EXPECT_EQ(picker->itemData(0).toString(), QString());
    EXPECT_EQ(picker->itemText(2), QStringLiteral("Calendar"));
    EXPECT_EQ(picker->itemText(3), QStringLiteral("com.gone.app"));
    EXPECT_EQ(picker->currentIndex(), 3) << "the stored choice stays selected";
    EXPECT_EQ(picker->width(), CalendarWidgetOptions::kPickerWidth);

    picker->activated(2);
    EXPECT_EQ(Defaults::standard().get(SettingsKeys::preferredCalendarAppBundleId()), QStringLiteral("org.gnome.Calendar"));
    picker->activated(0);
    EXPECT_EQ(Defaults::standard().get(SettingsKeys::preferredCalendarAppBundleId()), QString());
}

TEST_F(CalendarWidgetOptionsTest, CalendarFilesAreAddedThroughTheOpenPanelOnceAndRemovedBySelection) {
    CalendarSourcesRow row(sim.platform());
    sim.modal().answerOpenPanel({QStringLiteral("/home/u/work.ics"), QStringLiteral("/home/u/./home.ics")});
    row.addButton()->click();
    sim.modal().answerOpenPanel({QStringLiteral("/home/u/work.ics"), QStringLiteral("relative.ics")});
    row.addButton()->click();
    sim.modal().answerOpenPanel({QStringLiteral("/home/u/calendars")});
    row.addFolderButton()->click();
    sim.modal().cancelOpenPanel();
    row.addButton()->click();
    const QList<QString> expected = {"/home/u/work.ics", "/home/u/home.ics", "/home/u/calendars"};
    EXPECT_EQ(Defaults::standard().get(SettingsKeys::calendarSources()), expected);
    ASSERT_EQ(row.list()->count(), 3);

    EXPECT_FALSE(row.removeButton()->isEnabled());
    row.list()->item(1)->setSelected(true);
    row.removeButton()->click();
    EXPECT_EQ(Defaults::standard().get(SettingsKeys::calendarSources()),
              (QList<QString>{"/home/u/work.ics", "/home/u/calendars"}));
    EXPECT_EQ(row.list()->count(), 2);
}

// A file name that looks like markup is shown as written in its row's tooltip.
TEST_F(CalendarWidgetOptionsTest, ASourcesTooltipShowsItsPathAsWritten) {
    const QString path = QStringLiteral("/home/u/R&D &amp; co.ics");
    CalendarSourcesRow row(sim.platform());
    sim.modal().answerOpenPanel({path});
    row.addButton()->click();
    ASSERT_EQ(row.list()->count(), 1);
    // As a tooltip reads its text: markup when it looks like it, else the text itself.
    const QString tooltip = row.list()->item(0)->toolTip();
    QTextDocument shown;
    if (Qt::mightBeRichText(tooltip)) shown.setHtml(tooltip);
    else shown.setPlainText(tooltip);
    EXPECT_EQ(shown.toPlainText(), path);
}

// The options as the widget editor shows them, when VAROMINT_TEST_PICTURES names a folder.
TEST_F(CalendarWidgetOptionsTest, PicturesOfTheOptions) {
    const QString folder = varomint::test::pictureFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "set VAROMINT_TEST_PICTURES to look at the options";
    Defaults::standard().set(SettingsKeys::calendarSources(),
                             QList<QString>{"/home/user/Calendars/work.ics", "/home/user/Calendars/shared"});
    const std::unique_ptr<QWidget> view(CalendarWidgetOptionsView::forWidgetType(QStringLiteral("calendar")));
    ASSERT_TRUE(view);
    view->resize(560, view->sizeHint().height());
    view->show();
    EXPECT_TRUE(view->grab().save(QDir(folder).filePath(QStringLiteral("calendar-options.png"))));
}

}  // namespace
}  // namespace varomint
