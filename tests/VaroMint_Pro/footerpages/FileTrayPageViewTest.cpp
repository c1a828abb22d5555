#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderFooterSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

using varomint::DockPosition;
using varomint::FileTrayPageInputs;
using varomint::FileTrayPageView;
using varomint::FileTrayPinnedFolder;

class FileTrayPageViewTest : public ::testing::Test {
protected:
    FileTrayPinnedFolder pin(const QString& name, std::optional<qint64> maxSlots = std::nullopt) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        QDir().mkpath(path);
        return {.id = "id-" + name, .path = path, .displayName = name, .maxZoneSlots = maxSlots};
    }
    void setPinned(const QList<FileTrayPinnedFolder>& folders) {
        ASSERT_TRUE(defaults().set(varomint::SettingsKeys::fileTrayPinnedFolders(), folders));
        settle();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        }
    }
    static const varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    FileTrayPageInputs inputs(DockPosition position = DockPosition::bottom, double length = 900) {
        return {.fileTrayState = &state,
                .appearance = {.iconSize = 48, .dockPosition = position},
                .referenceLength = length};
    }
    static QStringList titles(const FileTrayPageView& page) {
        QStringList all;
        for (QWidget* section : page.sections())
            if (auto* titled = qobject_cast<varomint::FooterZoneSection*>(section))
                all.append(titled->title());
            else if (auto* folder = qobject_cast<varomint::FileTrayPinnedFolderFooterSection*>(section))
                all.append(folder->section()->title());
        return all;
    }

    platform::test::SimScope sim;
    varomint::FileTrayStorage storage{sim.platform()};
    varomint::FileTrayPinnedFolderContentStore folderContents;
    varomint::FileTrayState state{storage, folderContents, sim.platform()};
};

TEST_F(FileTrayPageViewTest, ShowsTheTrayTheAirDropZoneAndTheFirstThreeFoldersInOrder) {
    setPinned({pin("Work"), pin("Photos"), pin("Music"), pin("Later")});
    FileTrayPageView page(inputs(), nullptr, &sim.platform());
    EXPECT_EQ(titles(page), (QStringList{"File Tray", "Send to Device", "Work", "Photos", "Music"}));

    // The switch takes the zone away at once; the tray takes the freed length.
    const double before = page.layout().plan().trayExtent;
    ASSERT_TRUE(defaults().set(varomint::SettingsKeys::showAirDropZone(), false));
    settle();
    EXPECT_EQ(titles(page), (QStringList{"File Tray", "Work", "Photos", "Music"}));
    EXPECT_EQ(page.airDropZone(), nullptr);
    EXPECT_GT(page.layout().plan().trayExtent, before);
}

TEST_F(FileTrayPageViewTest, SectionsAreLaidAlongTheDockAtTheirExtents) {
    setPinned({pin("Fixed", 3)});
    struct Case {
        DockPosition position;
        bool vertical;
    };
    for (const Case& c : {Case{DockPosition::bottom, false}, Case{DockPosition::left, true}}) {
        SCOPED_TRACE(c.vertical ? "left" : "bottom");
        FileTrayPageView page(inputs(c.position, 700), nullptr, &sim.platform());
        const varomint::FileTrayPagePlan plan = page.layout().plan();
        page.resize(c.vertical ? QSize(90, 700) : QSize(700, 90));
        const QList<QWidget*> sections = page.sections();
        ASSERT_EQ(sections.size(), 3);
        const QList<double> extents{plan.trayExtent, *plan.airDropExtent, plan.folders.front().extent};
        for (qsizetype i = 0; i < 3; ++i) {
            const QRect frame = sections[i]->geometry();
            EXPECT_NEAR(c.vertical ? frame.height() : frame.width(), extents[i], 1) << i;
            if (i > 0) {
                const QRect previous = sections[i - 1]->geometry();
                EXPECT_NEAR(c.vertical ? frame.top() - previous.bottom() - 1 : frame.left() - previous.right() - 1, 8, 1);
            }
        }
    }
}

TEST_F(FileTrayPageViewTest, NewLengthsKeepTheSectionsAndANewFolderListRebuildsThem) {
    setPinned({pin("Kept")});
    FileTrayPageView page(inputs(DockPosition::bottom, 600), nullptr, &sim.platform());
    const QList<QWidget*> before = page.sections();
    varomint::FileTrayView* tray = page.fileTrayView();
    page.folderTargeting("id-Kept").set(true);

    page.setInputs(inputs(DockPosition::bottom, 1200));
    EXPECT_EQ(page.sections(), before);
    EXPECT_EQ(page.fileTrayView()->fields().visibleSlotCount, page.layout().plan().traySlots.count);
    EXPECT_GT(tray->fields().visibleSlotCount, 4);
    EXPECT_TRUE(page.isExternalZoneTargeted());

    // The targeted folder leaves the page: so does its targeting.
    setPinned({pin("New")});
    EXPECT_NE(page.sections(), before);
    EXPECT_FALSE(page.isExternalZoneTargeted());
    EXPECT_FALSE(page.fileTrayView()->fields().externalZoneTargeted);
}

TEST_F(FileTrayPageViewTest, ADragOverASiblingSectionTellsTheTray) {
    setPinned({pin("A"), pin("B")});
    FileTrayPageView page(inputs(), nullptr, &sim.platform());
    QList<bool> seen;
    QObject::connect(&page, &FileTrayPageView::externalZoneTargetedChanged, [&](bool on) { seen.append(on); });
    varomint::Binding<bool> a = page.folderTargeting("id-A");
    varomint::Binding<bool> b = page.folderTargeting("id-B");
    a.set(true);
    EXPECT_TRUE(a.get());
    EXPECT_FALSE(b.get());
    EXPECT_TRUE(page.isExternalZoneTargeted());
    EXPECT_TRUE(page.fileTrayView()->fields().externalZoneTargeted);
    b.set(true);
    a.set(false);
    EXPECT_TRUE(page.isExternalZoneTargeted());
    b.set(false);
    EXPECT_FALSE(page.isExternalZoneTargeted());
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    EXPECT_TRUE(page.targetedFolderIds().isEmpty());
}

TEST_F(FileTrayPageViewTest, PagesCompareByTheirSharedObjectsNumbersAndFlags) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    varomint::FileTrayState other{storage, folderContents, sim.platform()};
    const FileTrayPageInputs base = inputs();
    struct Case {
        const char* name;
        FileTrayPageInputs changed;
        bool equal;
    };
    auto with = [&](auto change) {
        FileTrayPageInputs copy = base;
        change(copy);
        return copy;
    };
    const Case cases[] = {
        {"the same", base, true},
        {"another binding", with([](auto& i) { i.isAnyZoneTargeted.set = [](bool) {}; }), true},
        {"another tray state", with([&](auto& i) { i.fileTrayState = &other; }), false},
        {"another length", with([](auto& i) { i.referenceLength = 901; }), false},
        {"not a number", with([&](auto& i) { i.referenceLength = nan; }), false},
        {"another edge", with([](auto& i) { i.appearance.dockPosition = DockPosition::top; }), false},
        {"backgrounds off", with([](auto& i) { i.showBackgrounds = false; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base == c.changed, c.equal);
    }
    FileTrayPageInputs notANumber = with([&](auto& i) { i.referenceLength = nan; });
    EXPECT_FALSE(notANumber == notANumber);
}

TEST_F(FileTrayPageViewTest, ANewTraySlotCountMovesTheSectionsOnTheAnimationSpeed) {
    using namespace std::chrono_literals;
    // Bottom dock, icons 48, AirDrop on: at 600 the tray is 486 long with 9 slots.
    struct Case {
        const char* name;
        double speed;
        double newLength;
        double trayAfter;  // the tray section's new length
        bool partway;      // 50 ms after the change
    };
    const Case cases[] = {
        {"more slots", 1, 900, 786, true},
        {"more slots, no animation", 4, 900, 786, false},
        {"the same slot count", 1, 605, 491, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(defaults().set(varomint::SettingsKeys::globalAnimationSpeed(), c.speed));
        FileTrayPageView page(inputs(DockPosition::bottom, 600), nullptr, &sim.platform());
        page.resize(1000, 90);
        QWidget* tray = page.sections().first();
        QWidget* airDrop = page.sections().at(1);
        ASSERT_EQ(tray->width(), 486);
        const int airDropBefore = airDrop->x();

        page.setInputs(inputs(DockPosition::bottom, c.newLength));
        // The tray learns its new slot count at once; only the sections' frames move.
        EXPECT_EQ(page.fileTrayView()->fields().visibleSlotCount, page.layout().plan().traySlots.count);
        sim.exec().advance(50ms);
        if (c.partway) {
            EXPECT_GT(tray->width(), 486);
            EXPECT_LT(tray->width(), c.trayAfter - 1);
            EXPECT_NE(airDrop->x(), airDropBefore);
        } else {
            EXPECT_NEAR(tray->width(), c.trayAfter, 1);
        }
        sim.exec().advance(1s);
        EXPECT_NEAR(tray->width(), c.trayAfter, 1);
        EXPECT_NEAR(airDrop->x(), tray->geometry().right() + 1 + 8, 1);
    }
}

}  // namespace
