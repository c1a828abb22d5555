#include "AudioViewsFixture.h"

#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/IconContent.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanel.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanelBuilder.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"

#include <QLabel>

namespace {

using namespace audioviewstest;
using varomint::AudioDevicePanel;
using varomint::AudioDeviceRow;
using varomint::DrawerActionRow;

QStringList titles(const QList<DrawerActionRow*>& rows) {
    QStringList out;
    for (const DrawerActionRow* row : rows) out << row->options().title;
    return out;
}

// The titles of the rows that carry the checkmark.
QStringList checked(const QList<DrawerActionRow*>& rows) {
    QStringList out;
    for (const DrawerActionRow* row : rows)
        if (AudioDeviceRow::isCurrent(*row)) out << row->options().title;
    return out;
}

class AudioDevicePanelTest : public AudioViewsTest {
protected:
    AudioDevicePanel panel{service, [this] {
                               ++dismissals;
                           }};
    int dismissals = 0;
};

TEST_F(AudioDevicePanelTest, ReadsTheDevicesWhenShownAndChecksTheDefaults) {
    panel.show();
    settle();
    EXPECT_EQ(titles(panel.outputRows()), (QStringList{"MacBook Pro Speakers", "Studio Display", "AirPods Max"}));
    EXPECT_EQ(titles(panel.inputRows()), (QStringList{"Studio Display", "AirPods Max", "Yeti Microphone"}));
    EXPECT_EQ(checked(panel.outputRows()), QStringList{"MacBook Pro Speakers"});
    EXPECT_EQ(checked(panel.inputRows()), QStringList{"Studio Display"});
    EXPECT_FALSE(panel.inputSection()->isHidden());
    const auto* header = qobject_cast<QLabel*>(panel.outputSection()->headerLabel());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), QStringLiteral("OUTPUT"));
    const DrawerActionRow& first = *panel.outputRows().front();
    EXPECT_EQ(first.options().iconContent, varomint::IconContent::sfSymbol(QStringLiteral("laptopcomputer")));
    EXPECT_EQ(first.options().iconSize, 22);
    EXPECT_FALSE(first.options().revealsTrailingOnHover);
    EXPECT_GE(panel.sizeHint().width(), 240);
}

TEST_F(AudioDevicePanelTest, ChoosingARowMakesItTheDefaultAndMovesOnlyItsSectionsCheckmark) {
    panel.show();
    settle();
    panel.outputRows().at(2)->options().action();
    EXPECT_EQ(audio().state().defaultOutput, 90u);
    EXPECT_EQ(checked(panel.outputRows()), QStringList{"AirPods Max"});
    EXPECT_EQ(checked(panel.inputRows()), QStringList{"Studio Display"});
    panel.inputRows().at(2)->options().action();
    EXPECT_EQ(audio().defaultInput(), 95u);
    EXPECT_EQ(checked(panel.inputRows()), QStringList{"Yeti Microphone"});
    EXPECT_EQ(checked(panel.outputRows()), QStringList{"AirPods Max"});
    // The panel stays, and the lists are not read again.
    EXPECT_EQ(dismissals, 0);
    EXPECT_EQ(panel.outputRows().size(), 3);
}

TEST_F(AudioDevicePanelTest, ARefusedSwitchLeavesTheCheckmarkOnTheSystemsDefault) {
    panel.show();
    settle();
    audio().refuseWrites(true);
    panel.outputRows().at(1)->options().action();
    EXPECT_EQ(defaultWrites(), 1);
    EXPECT_EQ(audio().state().defaultOutput, 73u);
    EXPECT_EQ(checked(panel.outputRows()), QStringList{"MacBook Pro Speakers"});
}

TEST_F(AudioDevicePanelTest, ItDoesNotFollowChangesElsewhereUntilShownAgain) {
    panel.show();
    settle();
    audio().changeDefaultOutput(81);
    audio().plug(
        {.id = 99, .name = QStringLiteral("USB Speakers"), .transport = QStringLiteral("usb"), .output = true});
    settle();
    EXPECT_EQ(checked(panel.outputRows()), QStringList{"MacBook Pro Speakers"});
    EXPECT_EQ(panel.outputRows().size(), 3);
    panel.hide();
    panel.show();
    settle();
    EXPECT_EQ(checked(panel.outputRows()), QStringList{"Studio Display"});
    EXPECT_EQ(titles(panel.outputRows()).last(), QStringLiteral("USB Speakers"));
}

TEST_F(AudioDevicePanelTest, DeviceNamesAreShownAsTheyAre) {
    audio().plug({.id = 98,
                  .name = QStringLiteral("<b>Bold</b> & <img src=x>"),
                  .transport = QStringLiteral("usb"),
                  .output = true});
    AudioDevicePanel opened(service, {});
    EXPECT_EQ(titles(opened.outputRows()).last(), QStringLiteral("<b>Bold</b> & <img src=x>"));
}

class AudioDevicePanelWithoutInputsTest : public AudioViewsTest {
protected:
    AudioDevicePanelWithoutInputsTest() : AudioViewsTest(speakersOnly()) {}
};

TEST_F(AudioDevicePanelWithoutInputsTest, ShowsOnlyTheOutputSection) {
    AudioDevicePanel panel(service, {});
    panel.show();
    settle();
    EXPECT_EQ(panel.outputRows().size(), 3);
    EXPECT_TRUE(panel.inputRows().isEmpty());
    EXPECT_TRUE(panel.inputSection()->isHidden());
}

TEST_F(AudioDevicePanelTest, TheBuilderNeedsAServiceAndClosesThroughTheStacksHide) {
    EXPECT_FALSE(varomint::AudioDevicePanelBuilder{}({}));
    int hides = 0;
    varomint::WidgetPanelContext context;
    context.hidePanel = [&hides] {
        ++hides;
    };
    std::optional<varomint::WidgetPanelContent> built =
        varomint::AudioDevicePanelBuilder{.audioService = service}(context);
    ASSERT_TRUE(built);
    auto* built_panel = qobject_cast<AudioDevicePanel*>(built->view.get());
    ASSERT_TRUE(built_panel);
    EXPECT_EQ(built_panel->outputDevices().size(), 3);
    built_panel->onDismiss()();
    EXPECT_EQ(hides, 1);
}

TEST_F(AudioDevicePanelTest, Pictures) {
    for (const bool dark : {false, true}) {
        if (dark) goDark();
        AudioDevicePanel shown(service, {});
        shown.show();
        settle();
        shown.resize(shown.sizeHint());
        settle();
        savePicture(shown, dark ? QStringLiteral("panel-dark") : QStringLiteral("panel-light"),
                    dark ? QColor(40, 40, 44) : QColor(236, 236, 240));
    }
}

}  // namespace
