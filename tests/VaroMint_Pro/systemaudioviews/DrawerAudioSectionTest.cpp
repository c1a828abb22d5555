#include "AudioViewsFixture.h"

#include "Corvalle/controls/SettingsDisclosure.h"
#include "Corvalle/controls/SettingsFoldBody.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"
#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerAudioSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerInputSummary.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerSymbolButton.h"
#include "support/PointerEvents.h"

#include <QLabel>

namespace {

using namespace audioviewstest;
using namespace std::chrono_literals;
using varomint::AudioDeviceRow;
using varomint::DrawerActionRow;
using varomint::DrawerAudioDevices;
using varomint::DrawerAudioSection;

QStringList checked(const QList<DrawerActionRow*>& rows) {
    QStringList out;
    for (const DrawerActionRow* row : rows)
        if (AudioDeviceRow::isCurrent(*row)) out << row->options().title;
    return out;
}

class DrawerAudioSectionTest : public AudioViewsTest {
protected:
    std::unique_ptr<DrawerAudioSection> open() {
        auto section =
            std::make_unique<DrawerAudioSection>(DrawerAudioDevices::read(service.get()), nullptr, service, &volume);
        section->resize(300, section->sizeHint().height());
        section->show();
        settle();
        return section;
    }
    // The body of a card is out of the layout when it is folded at rest.
    static bool isOpen(corvalle::SettingsDisclosure& card) { return !card.body()->isFolded(); }

    varomint::VolumeController volume{sim.platform()};
};

TEST_F(DrawerAudioSectionTest, TheDrawersSnapshotIsTheSystemsDevicesAtTheOpening) {
    const DrawerAudioDevices devices = DrawerAudioDevices::read(service.get());
    ASSERT_EQ(devices.audioDevices.size(), 3);
    EXPECT_EQ(devices.inputDevices.size(), 3);
    ASSERT_TRUE(devices.currentAudioDevice);
    EXPECT_EQ(devices.currentAudioDevice->id, 73u);
    ASSERT_TRUE(devices.currentInputDevice);
    EXPECT_EQ(devices.currentInputDevice->id, 81u);
    // Read through the platform's devices when the drawer gives no service.
    EXPECT_EQ(DrawerAudioDevices::read().audioDevices, devices.audioDevices);
}

TEST_F(DrawerAudioSectionTest, ShowsBothCardsCollapsedUnderSystem) {
    auto section = open();
    const auto* header = qobject_cast<QLabel*>(section->section()->headerLabel());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), QStringLiteral("SYSTEM"));
    ASSERT_TRUE(section->inputCard());
    EXPECT_FALSE(section->showsAudioDevices());
    EXPECT_FALSE(section->showsInputDevices());
    EXPECT_FALSE(isOpen(*section->outputCard()));
    EXPECT_EQ(section->inputSummary()->text(), QStringLiteral("Studio Display"));
    EXPECT_EQ(checked(section->outputRows()), QStringList{"MacBook Pro Speakers"});
    EXPECT_EQ(checked(section->inputRows()), QStringList{"Studio Display"});
}

TEST_F(DrawerAudioSectionTest, AClickOnTheOutputSummaryOpensItsList) {
    auto section = open();
    QWidget* header = section->outputCard()->header();
    // Beside the slider, where the chevron sits.
    pointer::click(*header, {header->width() - 8.0, header->height() / 2.0});
    settle();
    EXPECT_TRUE(section->showsAudioDevices());
    EXPECT_TRUE(isOpen(*section->outputCard()));
}

TEST_F(DrawerAudioSectionTest, ChoosingAnOutputMakesItTheDefaultAndFoldsTheList) {
    auto section = open();
    section->setShowsAudioDevices(true);
    section->setShowsInputDevices(true);
    settle();
    section->outputRows().at(2)->options().action();
    EXPECT_EQ(audio().state().defaultOutput, 90u);
    EXPECT_EQ(checked(section->outputRows()), QStringList{"AirPods Max"});
    EXPECT_FALSE(section->showsAudioDevices());
    EXPECT_TRUE(section->showsInputDevices());  // the other card stays
    sim.exec().advance(2s);
    settle();
    EXPECT_FALSE(isOpen(*section->outputCard()));

    // The current one again: written again, still checked, folded.
    section->setShowsAudioDevices(true);
    settle();
    const qsizetype writes = defaultWrites();
    section->outputRows().at(2)->options().action();
    EXPECT_EQ(defaultWrites(), writes + 1);
    EXPECT_EQ(checked(section->outputRows()), QStringList{"AirPods Max"});
    EXPECT_FALSE(section->showsAudioDevices());
}

TEST_F(DrawerAudioSectionTest, TheFoldFollowsTheGlobalAnimationSpeed) {
    auto section = open();
    varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), 4.0);
    section->setShowsInputDevices(true);
    settle();
    section->inputRows().at(2)->options().action();
    // At 4 nothing animates: the list is gone without a frame.
    EXPECT_FALSE(isOpen(*section->inputCard()));
    EXPECT_EQ(section->inputSummary()->text(), QStringLiteral("Yeti Microphone"));
    EXPECT_EQ(audio().defaultInput(), 95u);
    EXPECT_EQ(checked(section->inputRows()), QStringList{"Yeti Microphone"});
}

TEST_F(DrawerAudioSectionTest, ARefusedSwitchKeepsTheCheckmarkOnTheSystemsDefault) {
    auto section = open();
    audio().refuseWrites(true);
    section->outputRows().at(1)->options().action();
    EXPECT_EQ(defaultWrites(), 1);
    EXPECT_EQ(checked(section->outputRows()), QStringList{"MacBook Pro Speakers"});
    EXPECT_FALSE(section->showsAudioDevices());
}

TEST_F(DrawerAudioSectionTest, TheSliderAndTheMuteButtonDriveTheVolume) {
    auto section = open();
    EXPECT_DOUBLE_EQ(section->slider()->value(), 0.5);
    varomint::InlineSlider& slider = *section->slider();
    pointer::click(slider, {0, slider.height() / 2.0});  // the left end
    settle();
    EXPECT_FLOAT_EQ(audio().state().devices.at(0).volume, 0);
    EXPECT_EQ(section->muteButton()->symbolName(), varomint::VolumeController::symbolName(0, false));
    EXPECT_TRUE(section->muteButton()->symbolName().startsWith(u"speaker.slash"));

    volume.setVolume(0.7f);
    settle();
    EXPECT_NEAR(section->slider()->value(), 0.7, 1e-6);
    section->muteButton()->click();
    settle();
    EXPECT_TRUE(audio().state().devices.at(0).mute);
    EXPECT_EQ(section->muteButton()->symbolName(), varomint::VolumeController::symbolName(0.7f, true));
    // Another program's change shows too.
    audio().changeVolume(73, 0.25f);
    settle();
    EXPECT_NEAR(section->slider()->value(), 0.25, 1e-6);
}

TEST_F(DrawerAudioSectionTest, AnUnreadableDefaultInputShowsInputAndNoCheckmark) {
    audio().makeNameUnreadable(81);
    auto section = open();
    EXPECT_EQ(section->inputSummary()->text(), QStringLiteral("Input"));
    EXPECT_TRUE(checked(section->inputRows()).isEmpty());
    EXPECT_EQ(section->inputRows().size(), 2);  // the unreadable device is not listed
}

TEST_F(DrawerAudioSectionTest, WithoutInputsOnlyTheOutputCardAndWithoutOutputsAnEmptyList) {
    DrawerAudioDevices devices = DrawerAudioDevices::read(service.get());
    devices.inputDevices.clear();
    DrawerAudioSection outputsOnly(devices, nullptr, service, &volume);
    EXPECT_FALSE(outputsOnly.inputCard());
    EXPECT_FALSE(outputsOnly.inputSummary());
    ASSERT_TRUE(outputsOnly.outputCard());

    DrawerAudioSection nothing(DrawerAudioDevices{}, nullptr, service, &volume);
    EXPECT_TRUE(nothing.outputRows().isEmpty());
    EXPECT_TRUE(nothing.muteButton());
    EXPECT_TRUE(nothing.slider());
}

TEST_F(DrawerAudioSectionTest, Pictures) {
    for (const bool dark : {false, true}) {
        if (dark) goDark();
        const QColor ground = dark ? QColor(40, 40, 44) : QColor(236, 236, 240);
        const QString scheme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        auto section = open();
        savePicture(*section, QStringLiteral("section-collapsed") + scheme, ground);
        section->setShowsAudioDevices(true);
        section->setShowsInputDevices(true);
        // The opened lists ask for room one level a turn, up to the section.
        sim.exec().advance(1s);  // the chevrons turn
        for (int turn = 0; turn < 8; ++turn) settle();
        section->resize(300, section->sizeHint().height());
        settle();
        savePicture(*section, QStringLiteral("section-expanded") + scheme, ground);
    }
}

}  // namespace
