// The clock and show-desktop widgets of the running program on the simulated desktop, whose
// virtual clock the clocks read.

#include "DockProgramFixture.h"

#include "VaroMint_Pro/calendar/panel/CalendarPanel.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/showdesktop/ShowDesktopWidgetContent.h"
#include "VaroMint_Pro/ui/LoopedSceneView.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Journal.h"
#include "support/PointerEvents.h"

#include <QTimeZone>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using varomint::ClockDateFormat;
using varomint::ClockSettings;
using varomint::ClockWidgetContent;
using varomint::ShowDesktopWidgetContent;
using Slot = varomint::WidgetStackSlotSize;

// The program on the desk in New York on Saturday, March 14, 2026 at 11:04:05, with Mail and
// five stacks: a plain clock, a 24-hour clock in Tokyo with its date and seconds, a wide analog
// clock with its date, and two show-desktop tiles.
class ClockWidgetProgramTest : public DockProgramTest {
protected:
    ClockWidgetProgramTest() : previousLocale_(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        sim.clock().setTimeZone(QTimeZone("America/New_York"));
        sim.clock().setWallTime(QDateTime(QDate(2026, 3, 14), QTime(15, 4, 5), Qt::UTC));
        ClockSettings tokyo;
        tokyo.use24Hour = true;
        tokyo.timezoneIdentifier = QStringLiteral("Asia/Tokyo");
        tokyo.showDate = true;
        tokyo.dateFormat = ClockDateFormat::dayMonth;
        tokyo.showSeconds = true;
        ClockSettings analog;
        analog.showDate = true;
        QList<varomint::DockItem> pinned{app("com.apple.mail", "Mail")};
        add(pinned, "clock-plain", Slot::single, "clock", std::nullopt);
        add(pinned, "clock-tokyo", Slot::single, "clock", tokyo);
        add(pinned, "clock-analog", Slot::triple, "clock", analog);
        add(pinned, "desktop", Slot::single, "showDesktop",
            varomint::ShowDesktopSettings{.symbol = QStringLiteral("macwindow"), .hidesDock = false});
        add(pinned, "desktop-wide", Slot::triple, "showDesktop", std::nullopt);
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", pinned)});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    ~ClockWidgetProgramTest() override { QLocale::setDefault(previousLocale_); }

    void add(QList<varomint::DockItem>& pinned, const char* id, Slot slot, const char* type,
             std::optional<varomint::BuiltInWidgetSettings> settings) {
        varomint::WidgetStackConfig stack;
        stack.id = QString::fromLatin1(id);
        stack.slotSize = slot;
        stack.widgetInstances.append(
            {.id = stack.id + "-1", .typeId = QString::fromLatin1(type), .builtInSettings = std::move(settings)});
        withProfiles([stack](varomint::DockProfileManager& profiles) { profiles.stackEdits().addWidgetStack(stack); });
        pinned.append(varomint::DockItem::WidgetStackReference{stack.id});
    }

    void advance(platform::Duration d) {
        sim.exec().advance(d);
        settle();
        sim.processQtEvents();
        settle();
    }
    varomint::WidgetStackView* stack(const char* id) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == QLatin1StringView(id) && view->isVisible()) return view;
        return nullptr;
    }
    template <typename Content>
    Content* content(const char* id) {
        varomint::WidgetStackView* view = stack(id);
        return view ? view->findChild<Content*>() : nullptr;
    }
    void mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        pointer::send(widget, type, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button);
        settle();
    }
    void click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton) {
        mouse(widget, QEvent::MouseButtonPress, button);
        mouse(widget, QEvent::MouseButtonRelease, button);
    }
    // The pointer rests on the stack and holds the button down until its panel opens.
    void hold(QWidget& widget) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        pointer::enter(widget, at);
        mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton);
        advance(1s);
        mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton);
        advance(100ms);
    }
    std::optional<QString> shownPanel() { return panels().currentlyDisplayedID(); }
    qsizetype dockNotifications() { return sim.journal().count(QStringLiteral("skylight.dockNotification")); }

    void save(const QString& name) {
        if (varomint::DockContainerView* c = container(mainKey())) savePicture(*c->window(), name);
        if (shownPanel()) savePicture(panels().window(), name + QStringLiteral("-panel"));
    }

private:
    QLocale previousLocale_;
};

// Each clock reads the desktop's clock in its own zone and format, and keeps up with it.
TEST_F(ClockWidgetProgramTest, EachClockShowsTheDesktopsTimeInItsZoneAndFormat) {
    launch();
    advance(1s);
    ClockWidgetContent* plain = content<ClockWidgetContent>("clock-plain");
    ClockWidgetContent* tokyo = content<ClockWidgetContent>("clock-tokyo");
    ClockWidgetContent* analog = content<ClockWidgetContent>("clock-analog");
    ASSERT_TRUE(plain && tokyo && analog);
    // A widget without settings of its own is the default clock.
    EXPECT_EQ(plain->settings(), ClockSettings{});
    EXPECT_EQ(plain->layout(), ClockWidgetContent::Layout::text);
    EXPECT_EQ(plain->texts(), (QStringList{"11:04", "AM"}));
    EXPECT_EQ(tokyo->texts(), (QStringList{"00:04:06", "15/03"}));
    EXPECT_EQ(analog->layout(), ClockWidgetContent::Layout::faceBesideText);
    EXPECT_EQ(analog->texts(), (QStringList{"AM", "11:04", "Sat, Mar 14"}));

    advance(1s);
    EXPECT_EQ(tokyo->texts().first(), "00:04:07");
    // The minute clock turns on the minute, 53 seconds on.
    advance(52s);
    EXPECT_EQ(plain->texts().first(), "11:04");
    advance(1s);
    EXPECT_EQ(plain->texts().first(), "11:05");
    EXPECT_EQ(content<ClockWidgetContent>("clock-plain"), plain) << "the stack kept its tile";

    // The user's zone moves: the plain clock follows it, Tokyo's stays.
    sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
    advance(60s);
    ClockWidgetContent* moved = content<ClockWidgetContent>("clock-plain");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->texts(), (QStringList{"4:06", "PM"}));
    EXPECT_EQ(content<ClockWidgetContent>("clock-tokyo")->texts().first(), "00:06:00");
}

// The wide clock's face plays the minute's frames from the current second, beside the time.
TEST_F(ClockWidgetProgramTest, TheWideClockDrawsItsAnalogFaceBesideTheTime) {
    launch();
    advance(1s);
    ClockWidgetContent* analog = content<ClockWidgetContent>("clock-analog");
    ASSERT_TRUE(analog);
    varomint::LoopedSceneView* face = analog->face();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->frameCount(), 60);
    EXPECT_EQ(face->currentFrame(), analog->components().second);
    const double shortSide = std::min(analog->width(), analog->height());
    EXPECT_EQ(face->width(), int(std::floor(0.88 * shortSide)));

    const QImage picture = face->grab().toImage();
    int black = 0, red = 0, white = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 250) continue;
            if (c.red() < 20 && c.green() < 20 && c.blue() < 20) ++black;
            else if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
            else if (c.red() > 220 && c.green() > 220 && c.blue() > 220) ++white;
        }
    EXPECT_GT(black, picture.width() * picture.height() / 3);
    EXPECT_GT(red, 4);
    EXPECT_GT(white, 10);
    save(QStringLiteral("clock-dock"));
}

// The clock has the calendar's panel.
TEST_F(ClockWidgetProgramTest, HoldingAClockOpensTheCalendarPanel) {
    launch();
    advance(1s);
    varomint::WidgetStackView* view = stack("clock-plain");
    ASSERT_TRUE(view);
    hold(*view);
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-clock-plain"));
    EXPECT_TRUE(panels().window().findChild<varomint::CalendarPanel*>());
    save(QStringLiteral("clock-held"));
}

// The show-desktop tiles draw their symbols, the long one with its title and hint; a click asks
// the system dock to show the desktop and opens no panel.
TEST_F(ClockWidgetProgramTest, TheShowDesktopTileDrawsItsSymbolAndItsClickShowsTheDesktop) {
    launch();
    advance(1s);
    ShowDesktopWidgetContent* own = content<ShowDesktopWidgetContent>("desktop");
    ShowDesktopWidgetContent* wide = content<ShowDesktopWidgetContent>("desktop-wide");
    ASSERT_TRUE(own && wide);
    EXPECT_EQ(own->symbol(), "macwindow");
    EXPECT_EQ(own->layout(), ShowDesktopWidgetContent::Layout::symbol);
    EXPECT_TRUE(own->texts().isEmpty());
    EXPECT_EQ(wide->symbol(), "window.awning");
    EXPECT_EQ(wide->layout(), ShowDesktopWidgetContent::Layout::rowWithTitleAndHint);
    EXPECT_EQ(wide->texts(), (QStringList{"Show Desktop", "Reveal your desktop"}));

    QImage picture(own->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    own->render(&picture, {}, {}, QWidget::DrawChildren);
    const QRect symbol = own->symbolFrame().toAlignedRect();
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0) {
                EXPECT_TRUE(symbol.adjusted(-1, -1, 1, 1).contains(x, y)) << x << "," << y;
                ++drawn;
            }
    EXPECT_GT(drawn, symbol.width() * 2);

    click(*stack("desktop"), Qt::RightButton);
    EXPECT_EQ(shownPanel(), std::nullopt);
    EXPECT_EQ(dockNotifications(), 0);
    click(*stack("desktop"));
    click(*stack("desktop-wide"));
    const auto notices = sim.journal().entries(QStringLiteral("skylight.dockNotification"));
    ASSERT_EQ(notices.size(), 2);
    for (const auto& notice : notices)
        EXPECT_EQ(notice.fields.value(QStringLiteral("name")).toString(), QStringLiteral("com.apple.showdesktop.awake"));
    save(QStringLiteral("showdesktop-dock"));
}

}  // namespace

// Below the design size the stacks draw their pages shrunk, and the clocks still keep time.
TEST_F(ClockWidgetProgramTest, ClocksOfADockBelowTheDesignSizeTickAsTheyShrink) {
    set(varomint::SettingsKeys::dockIconSize(), 40.0);
    launch();
    advance(1s);
    varomint::WidgetStackView* view = stack("clock-tokyo");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(40, 40));
    ClockWidgetContent* tokyo = content<ClockWidgetContent>("clock-tokyo");
    ASSERT_TRUE(tokyo);
    EXPECT_EQ(tokyo->texts(), (QStringList{"00:04:06", "15/03"}));
    advance(1s);
    EXPECT_EQ(tokyo->texts().first(), "00:04:07");
    advance(53s);
    EXPECT_EQ(content<ClockWidgetContent>("clock-plain")->texts().first(), "11:05");
    save(QStringLiteral("clock-program-small-dock"));
}
