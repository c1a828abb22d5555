// The AirDrop widget's tile: drops are shared through the platform's sharing or opened with the
// chosen application, and the targeted look comes and goes with the drag.

#include "WidgetsFixture.h"

#include "Platform/sharing/Sharing.h"
#include "Platform/sim/SimSharing.h"
#include "VaroMint_Pro/filetray/widgets/AirDropWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgetTilePainter.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using namespace varomint;

const QColor kBlue(0, 122, 255);

class AirDropWidgetContentTest : public WidgetsFixture {
protected:
    std::unique_ptr<AirDropWidgetContent> tile(QSizeF size = {40, 40}) {
        return std::make_unique<AirDropWidgetContent>(size, false, &magnification, kBlue, nullptr, &sim.platform());
    }
    // Each share as its URLs joined by blanks.
    QStringList airDropped() {
        QStringList all;
        for (const auto& entry : sim.journal().entries("sharing.perform")) {
            QStringList items;
            for (const platform::Value& item : entry.fields.value("items").list())
                items.append(item.toString().value_or(QString()));
            all.append(items.join(u' '));
        }
        return all;
    }
    void settleLoading() {
        settle();
        sim.exec().advance(2100ms);
        settle();
    }
};

TEST_F(AirDropWidgetContentTest, DroppedFilesAndLinksGoToTheSharingServiceOrTheChosenApplication) {
    const QUrl a = file("a.txt");
    const QUrl link("https://example.org/page");
    struct Case {
        const char* name;
        FileTrayShareTarget target;
        QString bundleId;
        QStringList airDropped;
        qsizetype openedWithApp;
    };
    const Case cases[] = {
        {"by AirDrop", FileTrayShareTarget::airDrop, "", {a.toString() + u' ' + link.toString()}, 0},
        {"with the chosen application", FileTrayShareTarget::customApp, "com.apple.mail", {}, 1},
        {"an application that is not installed", FileTrayShareTarget::customApp, "org.example.absent",
         {a.toString() + u' ' + link.toString()}, 0},
    };
    const Defaults& defaults = Defaults::standard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        ASSERT_TRUE(defaults.set(SettingsKeys::fileTrayShareTarget(), c.target));
        ASSERT_TRUE(defaults.set(SettingsKeys::fileTrayShareAppBundleId(), c.bundleId));
        const auto widget = tile();
        const auto mime = urlDrag({a, link});
        ASSERT_TRUE(enter(*widget, *mime));
        EXPECT_TRUE(drop(*widget, *mime));
        settleLoading();
        EXPECT_EQ(airDropped(), c.airDropped);
        EXPECT_EQ(sim.journal().count("workspace.openURLs"), c.openedWithApp);
    }
}

TEST_F(AirDropWidgetContentTest, ATrayItemDroppedOnTheTileIsSharedAndStaysInTheTray) {
    const QUuid id = stored("kept.txt");
    const QUrl url = storage->item(id)->originalURL();
    state->beginDrag(id);
    const auto widget = tile();
    const auto mime = urlDrag({url});
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_TRUE(drop(*widget, *mime));
    settleLoading();
    EXPECT_EQ(airDropped(), QStringList{url.toString()});
    EXPECT_EQ(storedURLs(), QList<QUrl>{url});
}

TEST_F(AirDropWidgetContentTest, WithoutTheSharingServiceADropIsTakenAndNothingHappens) {
    static_cast<platform::sim::SimSharing&>(sim.platform().sharing())
        .setServiceAvailable(QString(platform::kNSSharingServiceNameSendViaAirDrop), false);
    const auto widget = tile();
    const auto mime = urlDrag({file("c.txt")});
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_TRUE(drop(*widget, *mime));
    settleLoading();
    EXPECT_TRUE(airDropped().isEmpty());
}

TEST_F(AirDropWidgetContentTest, WhileTargetedTheSymbolTurnsBlueBrightensAndLightsItsWavesInTurn) {
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 3.0));
    const auto widget = tile();
    const QColor resting = trayWidgetPaint::toneColor(TrayWidgetTone::secondary, systemColorScheme());
    EXPECT_EQ(widget->symbolColor(), resting);
    EXPECT_FALSE(widget->litWaveLayer());

    const auto mime = urlDrag({file("a.txt")});
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_TRUE(magnification.isPaused());
    // At three times the speed a scaled change would be over after 50 ms.
    sim.exec().advance(70ms);
    settle();
    EXPECT_GT(widget->highlightProgress(), 0);
    EXPECT_LT(widget->highlightProgress(), 1);
    sim.exec().advance(100ms);
    settle();
    EXPECT_DOUBLE_EQ(widget->highlightProgress(), 1);
    EXPECT_EQ(widget->symbolColor(), trayWidgetPaint::brightened(kBlue, AirDropWidgetContent::kTargetedBrightness));
    QList<int> lit;
    for (int frame = 0; frame < 12; ++frame) {
        if (const std::optional<int> layer = widget->litWaveLayer(); layer && (lit.isEmpty() || lit.last() != *layer))
            lit.append(*layer);
        sim.exec().advance(200ms);
        settle();
    }
    // Inner to outer, then again: the effect keeps running.
    ASSERT_GE(lit.size(), 4);
    for (qsizetype i = 1; i < lit.size(); ++i) EXPECT_EQ(lit[i], (lit[i - 1] + 1) % AirDropWidgetContent::kWaveLayerCount);

    leave(*widget);
    EXPECT_FALSE(widget->litWaveLayer());
    EXPECT_EQ(magnification.pauses().fileDragTargetCount(), 0);
    sim.exec().advance(170ms);
    settle();
    EXPECT_EQ(widget->symbolColor(), resting);
}

}  // namespace
