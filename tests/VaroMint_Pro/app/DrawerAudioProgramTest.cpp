// The audio device widget, its panel and the control panel drawer's audio section in the running
// program, on a PulseAudio daemon of the test's own.

#include "DockProgramFixture.h"

#include "Platform/test/PrivatePulseServer.h"
#include "Corvalle/controls/SettingsDisclosure.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanel.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerAudioSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerInputSummary.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "support/PointerEvents.h"

#include <QRegularExpression>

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
        set(varomint::SettingsKeys::showProfileButton(), true);
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            varomint::WidgetStackConfig stack;
            stack.id = QStringLiteral("audio");
            stack.slotSize = varomint::WidgetStackSlotSize::double_;
            stack.widgetInstances.append({.id = QStringLiteral("audio-1"), .typeId = QStringLiteral("audioDevice")});
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles(
                {profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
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

    varomint::WidgetStackView* audioStack() { return stackTile(QStringLiteral("audio")); }
    varomint::AudioDeviceWidgetContent* audioTile() {
        varomint::WidgetStackView* stack = audioStack();
        return stack ? stack->findChild<varomint::AudioDeviceWidgetContent*>() : nullptr;
    }
    static void mouse(QWidget& widget, QEvent::Type type, QPointF at) {
        pointer::send(widget, type, at, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    }
    void click(QWidget& widget) {
        // Laid out as shown.
        for (int pass = 0; pass < 8; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
    QWidget& panelWindow() { return panels().window(); }
    std::optional<QString> shownPanel() { return panels().currentlyDisplayedID(); }

    // Opens the drawer from the dock's profile button; its audio section, if it shows one.
    varomint::DrawerAudioSection* openDrawer() {
        varomint::DockContainerView* c = container(mainKey());
        auto* button = c ? c->findChild<varomint::DockProfileButton*>() : nullptr;
        EXPECT_TRUE(button);
        if (!button) return nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        click(*button);
        if (shownPanel() != QStringLiteral("profileButton")) ADD_FAILURE() << "the drawer is not shown";
        // The pointer moves on into the drawer, which keeps it open.
        sim.input().moveTo(panels().frame().center());
        const auto sections = panelWindow().findChildren<varomint::DrawerAudioSection*>();
        for (varomint::DrawerAudioSection* section : sections)
            if (section->isVisibleTo(&panelWindow())) return section;
        return nullptr;
    }
    void closeDrawer() {
        panels().hide(false);
        sim.exec().advance(1s);
        settle();
    }
    // The sink's volume in percent as the daemon reports it (its first channel).
    int sinkVolume(const QString& sink) {
        static const QRegularExpression percent(QStringLiteral("(\\d+)%"));
        const QRegularExpressionMatch match = percent.match(QString::fromStdString(pactl({"get-sink-volume", sink})));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    static QStringList titles(const QList<varomint::DrawerActionRow*>& rows) {
        QStringList out;
        for (const varomint::DrawerActionRow* row : rows) out << row->options().title;
        return out;
    }

    // The shown drawer, drawn whole.
    void saveDrawer(const QString& file) {
        if (auto* drawer = panelWindow().findChild<varomint::ControlPanelDrawer*>())
            savePicture(*drawer, QStringLiteral("audioviews-") + file);
    }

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
    savePicture(*audioStack(), QStringLiteral("audioviews-program-tile"));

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
    savePicture(panelWindow(), QStringLiteral("audioviews-program-panel"));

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

TEST_F(DrawerAudioProgramTest, TheDrawerListsTheSinksItsSliderSetsTheVolumeAndARowTheDefault) {
    start();
    varomint::DrawerAudioSection* section = openDrawer();
    ASSERT_TRUE(section);
    EXPECT_EQ(titles(section->outputRows()), (QStringList{"Speakers", "Headset"}));
    EXPECT_TRUE(varomint::AudioDeviceRow::isCurrent(*section->outputRows().front()));
    EXPECT_FALSE(section->showsAudioDevices());
    saveDrawer(QStringLiteral("program-drawer"));

    // A press a quarter along the slider's track sets a quarter of the volume.
    varomint::InlineSlider& slider = *section->slider();
    ASSERT_GT(slider.width(), 40);
    const double y = slider.height() / 2.0;
    const QPointF quarter(slider.thumbSize() / 2 + (slider.width() - slider.thumbSize()) * 0.25, y);
    mouse(slider, QEvent::MouseButtonPress, quarter);
    mouse(slider, QEvent::MouseButtonRelease, quarter);
    settle();
    EXPECT_NEAR(slider.value(), 0.25, 0.02);
    EXPECT_TRUE(waitFor([&] { return std::abs(sinkVolume(QStringLiteral("desk_speakers")) - 25) <= 2; }))
        << "the daemon reports " << sinkVolume(QStringLiteral("desk_speakers")) << "%";

    // A click on the card beside its slider, where the chevron is, opens the list.
    QWidget& header = *section->outputCard()->header();
    const QPointF chevron(header.width() - 10.0, header.height() / 2.0);
    mouse(header, QEvent::MouseButtonPress, chevron);
    mouse(header, QEvent::MouseButtonRelease, chevron);
    sim.exec().advance(1s);
    settle();
    EXPECT_TRUE(section->showsAudioDevices());
    varomint::DrawerActionRow* headset = rowTitled(section->outputRows(), QStringLiteral("Headset"));
    ASSERT_TRUE(headset);
    click(*headset);
    EXPECT_EQ(pactl({"get-default-sink"}), "usb_headset");
    EXPECT_TRUE(varomint::AudioDeviceRow::isCurrent(*headset));
    EXPECT_FALSE(section->showsAudioDevices());  // the list folds after the choice
    EXPECT_EQ(shownPanel(), QStringLiteral("profileButton"));  // and the drawer stays
}

TEST_F(DrawerAudioProgramTest, ASinkLoadedWhileTheProgramRunsIsListedAtTheNextOpening) {
    start();
    varomint::DrawerAudioSection* first = openDrawer();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->outputRows().size(), 2);
    ASSERT_TRUE(pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                             QStringLiteral("sink_name=late_sink"),
                             QStringLiteral("sink_properties=device.description=Late")}));
    // The program's own device list has it before the drawer opens again.
    ASSERT_TRUE(waitFor([] { return varomint::AudioDeviceManager().outputDevices().size() == 3; }));
    EXPECT_EQ(first->outputRows().size(), 2);  // the open drawer keeps the lists of its opening
    closeDrawer();

    varomint::DrawerAudioSection* second = openDrawer();
    ASSERT_TRUE(second);
    EXPECT_EQ(titles(second->outputRows()), (QStringList{"Speakers", "Headset", "Late"}));
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(palette);
        }
        second->setShowsAudioDevices(dark);
        // The opened list asks for room one level a turn, up to the shared panel.
        for (int turn = 0; turn < 8; ++turn) {
            sim.exec().advance(200ms);
            sim.processQtEvents();
            settle();
        }
        saveDrawer(dark ? QStringLiteral("program-drawer-expanded-dark") : QStringLiteral("program-drawer-light"));
    }
    QApplication::setPalette(saved);
}

TEST_F(DrawerAudioProgramTest, AfterTheSoundServerRestartsTheDrawerListsItsDevicesAndSetsTheVolumeAgain) {
    start();
    ASSERT_TRUE(waitFor([] { return varomint::AudioDeviceManager().outputDevices().size() == 2; }));
    pulse.stop();
    ASSERT_TRUE(waitFor([] { return varomint::AudioDeviceManager().outputDevices().empty(); }));
    ASSERT_TRUE(pulse.start()) << qPrintable(pulse.error());
    ASSERT_TRUE(waitFor([] { return varomint::AudioDeviceManager().outputDevices().size() == 2; }))
        << "the program reaches the restarted server";

    varomint::DrawerAudioSection* section = openDrawer();
    ASSERT_TRUE(section);
    EXPECT_EQ(titles(section->outputRows()), (QStringList{"Speakers", "Headset"}));
    varomint::InlineSlider& slider = *section->slider();
    const QPointF quarter(slider.thumbSize() / 2 + (slider.width() - slider.thumbSize()) * 0.25, slider.height() / 2.0);
    mouse(slider, QEvent::MouseButtonPress, quarter);
    mouse(slider, QEvent::MouseButtonRelease, quarter);
    settle();
    EXPECT_TRUE(waitFor([&] { return std::abs(sinkVolume(QStringLiteral("desk_speakers")) - 25) <= 2; }))
        << "the daemon reports " << sinkVolume(QStringLiteral("desk_speakers")) << "%";
}

TEST_F(DrawerAudioProgramTest, WithTheSoundServerHungTheDrawerOpensAndItsClicksReturnWithoutIt) {
    start();
    ASSERT_TRUE(waitFor([] { return varomint::AudioDeviceManager().outputDevices().size() == 2; }));
    pulse.pause();
    {
        // Should the program wait for the server, it is let go long after, and that shows.
        const PrivatePulseServer::HangGuard guard(pulse);
        varomint::DrawerAudioSection* section = openDrawer();
        if (section) {
            varomint::InlineSlider& slider = *section->slider();
            const QPointF half(slider.width() / 2.0, slider.height() / 2.0);
            mouse(slider, QEvent::MouseButtonPress, half);
            mouse(slider, QEvent::MouseButtonRelease, half);
            settle();
        }
        EXPECT_FALSE(guard.letGo()) << "the program waited for the hung sound server";
        saveDrawer(QStringLiteral("program-drawer-hung-server"));
        closeDrawer();
    }
    pulse.resume();
    // Once the server answers again, so does the drawer.
    ASSERT_TRUE(waitFor([] { return varomint::AudioDeviceManager().outputDevices().size() == 2; }));
    varomint::DrawerAudioSection* section = openDrawer();
    ASSERT_TRUE(section);
    EXPECT_EQ(titles(section->outputRows()), (QStringList{"Speakers", "Headset"}));
}

}  // namespace

namespace {

// A sound device whose name is far wider than the drawer: every place that shows it keeps it on
// its line, whole and uncut by the drawer's edge, ending in "…" where it does not fit.
TEST_F(DrawerAudioProgramTest, ALongDeviceNameFitsOrEndsInAnEllipsisWhereverItIsShown) {
    const QString name = QStringLiteral("Studio-Monitor-Headphones-Amplifier-With-A-Very-Long-Product-Name");
    ASSERT_TRUE(pulse.error().isEmpty()) << qPrintable(pulse.error());
    ASSERT_TRUE(pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                             QStringLiteral("sink_name=long_sink"),
                             QStringLiteral("sink_properties=device.description=%1").arg(name)}));
    ASSERT_TRUE(pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                             QStringLiteral("source_name=long_mic"),
                             QStringLiteral("description=%1").arg(name)}));
    start();
    ASSERT_TRUE(pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("long_sink")}));
    ASSERT_TRUE(pulse.pactl({QStringLiteral("set-default-source"), QStringLiteral("long_mic")}));
    ASSERT_TRUE(waitFor([this, &name] {
        auto* tile = audioTile();
        return tile && tile->labelView() && tile->labelView()->text() == name;
    }));

    // The tile's label stays inside the tile, scrolling as a marquee.
    varomint::AudioDeviceWidgetContent* tile = audioTile();
    varomint::MarqueeText* label = tile->labelView();
    EXPECT_TRUE(label->isMarquee());
    EXPECT_TRUE(tile->rect().contains(label->geometry())) << "label within the tile";

    varomint::DrawerAudioSection* section = openDrawer();
    ASSERT_TRUE(section);
    section->setShowsAudioDevices(true);
    for (int turn = 0; turn < 8; ++turn) {
        sim.exec().advance(200ms);
        sim.processQtEvents();
        settle();
    }
    saveDrawer(QStringLiteral("program-drawer-long-name"));
    QWidget& window = panelWindow();
    // Drawn whole: nothing above the widget cuts it off.
    const auto uncut = [&window](const QWidget& widget) {
        const QRect inWindow(widget.mapTo(&window, QPoint(0, 0)), widget.size());
        return window.rect().contains(inWindow) && widget.visibleRegion().boundingRect() == widget.rect();
    };
    varomint::DrawerActionRow* output = rowTitled(section->outputRows(), name);
    ASSERT_TRUE(output);
    EXPECT_TRUE(uncut(*output)) << "the output row";
    // The input list stays folded behind the summary, which names the current input.
    varomint::DrawerInputSummary* summary = section->inputSummary();
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->text().contains(name));
    EXPECT_TRUE(uncut(*summary)) << "the input summary";
    EXPECT_TRUE(summary->shownText().endsWith(QChar(0x2026))) << qPrintable(summary->shownText());
    closeDrawer();

    // The tile's own panel lists it too.
    restPointerOn(*audioStack());
    longPress(*audioStack());
    ASSERT_EQ(shownPanel(), QStringLiteral("widgetStack-audio"));
    sim.exec().advance(1s);
    settle();
    savePicture(window, QStringLiteral("audioviews-program-panel-long-name"));
    const auto panels = window.findChildren<varomint::AudioDevicePanel*>();
    ASSERT_EQ(panels.size(), 1);
    varomint::DrawerActionRow* listed = rowTitled(panels.front()->outputRows(), name);
    ASSERT_TRUE(listed);
    EXPECT_TRUE(uncut(*listed)) << "the panel's row";
}

}  // namespace
