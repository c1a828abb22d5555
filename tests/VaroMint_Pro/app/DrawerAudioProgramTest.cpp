// The audio device widget, its panel and the control panel drawer's audio section in the running
// program, on a PulseAudio daemon of the test's own.

#include "DockProgramFixture.h"

#include "Platform/test/PrivatePulseServer.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanel.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceWidgetContent.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include <QMouseEvent>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::test::PrivatePulseServer;
using platform::test::pumpUntil;

// The daemon comes first: the simulated desktop is pointed at it.
struct PulseDaemon {
    PrivatePulseServer pulse{{{QStringLiteral("desk_speakers"), QStringLiteral("Speakers")},
                              {QStringLiteral("usb_headset"), QStringLiteral("Headset")}},
                             {QStringLiteral("studio_mic")}};
};

// The program on the desk with its audio on the daemon, and an audio device widget stack two
// slots wide beside Mail.
class DrawerAudioProgramTest : protected PulseDaemon, public DockProgramTest {
protected:
    DrawerAudioProgramTest() : DockProgramTest(pulseOptions(pulse.address())) {
        varomint::DockProfileManager& profiles = varomint::DockProfileManager::shared();
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("audio");
        stack.slotSize = varomint::WidgetStackSlotSize::double_;
        stack.widgetInstances.append({.id = QStringLiteral("audio-1"), .typeId = QStringLiteral("audioDevice")});
        profiles.addWidgetStack(stack);
        profiles.setProfiles(
            {profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
        profiles.setActiveProfile(QStringLiteral("home"));
    }

    static platform::sim::SimPlatform::Options pulseOptions(const QString& address) {
        platform::sim::SimPlatform::Options options;
        options.pulseServer = address;
        return options;
    }

    void start() {
        ASSERT_TRUE(pulse.error().isEmpty()) << qPrintable(pulse.error());
        ASSERT_TRUE(pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("desk_speakers")}));
        launch();
        sim.exec().advance(2s);
        settle();
    }
    // Pumps the program until `done` holds, the daemon's answers arriving meanwhile.
    bool waitFor(const std::function<bool()>& done) {
        return pumpUntil(done, [this] {
            sim.processQtEvents();
            sim.exec().runUntilIdle();
        });
    }
    std::string pactl(const QStringList& arguments) {
        return pulse.pactl(arguments).value_or(QString()).trimmed().toStdString();
    }

    varomint::WidgetStackView* audioStack() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == u"audio" && view->isVisible()) return view;
        return nullptr;
    }
    varomint::AudioDeviceWidgetContent* audioTile() {
        varomint::WidgetStackView* stack = audioStack();
        return stack ? stack->findChild<varomint::AudioDeviceWidgetContent*>() : nullptr;
    }
    static void mouse(QWidget& widget, QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
    void click(QWidget& widget) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        mouse(widget, QEvent::MouseButtonPress, at);
        mouse(widget, QEvent::MouseButtonRelease, at);
        settle();
    }
    // Holds the pointer on the tile until its long press opens the panel.
    void longPress(QWidget& widget) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        mouse(widget, QEvent::MouseButtonPress, at);
        sim.exec().advance(1s);
        settle();
        mouse(widget, QEvent::MouseButtonRelease, at);
        settle();
    }
    QWidget& panelWindow() { return varomint::PanelCoordinator::shared().window(); }
    std::optional<QString> shownPanel() { return varomint::PanelCoordinator::shared().currentlyDisplayedID(); }

    static varomint::DrawerActionRow* rowTitled(const QList<varomint::DrawerActionRow*>& rows, const QString& title) {
        for (varomint::DrawerActionRow* row : rows)
            if (row->options().title == title) return row;
        return nullptr;
    }
};

TEST_F(DrawerAudioProgramTest, TheAudioWidgetShowsTheDefaultOutputAndItsPanelSwitchesDevices) {
    start();
    ASSERT_EQ(pactl({"get-default-sink"}), "desk_speakers");
    varomint::AudioDeviceWidgetContent* tile = audioTile();
    ASSERT_TRUE(tile);
    ASSERT_TRUE(waitFor([&] {
        return tile->currentDevice() && tile->currentDevice()->name == u"Speakers";
    }));
    ASSERT_TRUE(tile->labelView());
    EXPECT_EQ(tile->labelView()->text(), QStringLiteral("Speakers"));
    EXPECT_EQ(audioStack()->tooltipText(), QStringLiteral("Speakers"));
    savePicture(*audioStack(), QDir::temp().filePath("audioviews"), QStringLiteral("program-tile"));

    // The pointer rests on the tile, so the panel stays while it is held.
    restPointerOn(*audioStack());
    longPress(*audioStack());
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-audio"));
    const auto panels = panelWindow().findChildren<varomint::AudioDevicePanel*>();
    ASSERT_EQ(panels.size(), 1);
    varomint::AudioDevicePanel& panel = *panels.front();
    varomint::DrawerActionRow* headset = rowTitled(panel.outputRows(), QStringLiteral("Headset"));
    ASSERT_TRUE(headset);
    ASSERT_TRUE(rowTitled(panel.outputRows(), QStringLiteral("Speakers")));
    EXPECT_TRUE(varomint::AudioDeviceRow::isCurrent(*rowTitled(panel.outputRows(), QStringLiteral("Speakers"))));
    sim.exec().advance(1s);
    settle();
    savePicture(panelWindow(), QDir::temp().filePath("audioviews"), QStringLiteral("program-panel"));

    click(*headset);
    EXPECT_EQ(pactl({"get-default-sink"}), "usb_headset");
    EXPECT_TRUE(varomint::AudioDeviceRow::isCurrent(*headset));
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-audio"));  // choosing leaves the panel open
    // The tile follows the system's new default.
    EXPECT_TRUE(waitFor([&] {
        return tile->currentDevice() && tile->currentDevice()->name == u"Headset";
    }));
    EXPECT_EQ(audioStack()->tooltipText(), QStringLiteral("Headset"));
}

}  // namespace
