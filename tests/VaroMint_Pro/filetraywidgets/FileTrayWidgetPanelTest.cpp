// The file tray widget's panel: its rows, what each runs, the question before the tray is
// cleared, and the stack's actions on objects that may be gone.

#include "WidgetsFixture.h"

#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/filetray/widgets/AirDropWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgets.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QFile>

namespace {

using namespace varomint;

QString symbolOf(const DrawerActionRow& row) {
    const auto* symbol = std::get_if<IconContent::SfSymbol>(&row.options().iconContent.value);
    return symbol ? symbol->name : QString();
}

class FileTrayWidgetPanelTest : public WidgetsFixture {
protected:
    platform::sim::SimModalUI& modal() { return static_cast<platform::sim::SimModalUI&>(sim.platform().modalUI()); }
};

TEST_F(FileTrayWidgetPanelTest, ClearAllIsOfferedOnlyWhileTheTrayHeldFiles) {
    struct Case {
        qint64 fileCount;
        QStringList titles;
        QStringList symbols;
        QList<bool> destructive;
    };
    const Case cases[] = {
        {0, {"Open Tray"}, {"tray"}, {false}},
        {3, {"Open Tray", "Clear All (3)"}, {"tray", "trash.slash"}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileCount);
        const FileTrayWidgetPanel panel(c.fileCount, {}, {}, {});
        QStringList titles, symbols;
        QList<bool> destructive;
        for (const DrawerActionRow* row : panel.rows()) {
            titles.append(row->options().title);
            symbols.append(symbolOf(*row));
            destructive.append(row->options().isDestructive);
            EXPECT_DOUBLE_EQ(row->options().iconSize, 22);
            EXPECT_FALSE(row->hasSubtitle());
            EXPECT_FALSE(row->trailing());
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(symbols, c.symbols);
        EXPECT_EQ(destructive, c.destructive);
        EXPECT_GE(panel.sizeHint().width(), FileTrayWidgetPanel::kWidth);
        EXPECT_LE(panel.sizeHint().width(), FileTrayWidgetPanel::kMaxWidth);
    }
}

TEST_F(FileTrayWidgetPanelTest, EachRowRunsItsActionThenClosesThePanelAndClearingAsksFirst) {
    struct Case {
        const char* name;
        int row;
        bool confirms;
        QStringList runs;
    };
    const Case cases[] = {
        {"open", 0, true, {"open", "dismiss"}},
        {"clear, confirmed", 1, true, {"confirm 4", "clear", "dismiss"}},
        {"clear, refused", 1, false, {"confirm 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList runs;
        FileTrayWidgetPanel panel(
            4, [&] { runs.append("open"); }, [&] { runs.append("clear"); }, [&] { runs.append("dismiss"); },
            [&](qint64 n) {
                runs.append(QStringLiteral("confirm %1").arg(n));
                return c.confirms;
            });
        panel.resize(panel.sizeHint());
        pointer::click(*panel.rows()[c.row]);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST_F(FileTrayWidgetPanelTest, TheQuestionIsTheProgramsAlertAndItsCancelButtonKeepsTheTray) {
    struct Case {
        int response;
        bool cleared;
    };
    for (const Case c : {Case{1001, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.response);
        sim.journal().clear();
        modal().answer(c.response);
        EXPECT_EQ(FileTrayWidgetPanel::confirmClearWithAlert(2), c.cleared);
        const auto alerts = sim.journal().entries("modal.alert");
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts[0].fields.value("message").toString(), QStringLiteral("Clear All"));
    }
}

TEST_F(FileTrayWidgetPanelTest, TheStacksPanelOpensTheTrayAndClearsItsOwnCopiesAfterConfirmation) {
    // A copy the tray made of dropped data, and a file of the user's own.
    const QString copyFolder = storage->dropsDirectory()->toLocalFile();
    const QString copy = copyFolder + QStringLiteral("/Dropped.txt");
    ASSERT_TRUE(sim.platform().fileSystem().createDirectory(copyFolder));
    ASSERT_TRUE(sim.platform().fileSystem().createFile(copy, "dropped"));
    storage->addFile(FileItem(QUuid::createUuid(), QUrl::fromLocalFile(copy), QDateTime::currentDateTimeUtc(), sim.platform()));
    const QUuid own = stored("own.txt");
    state->setSelectedFileIds({own});

    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator coordinator{screenMemory};
    const auto open = makeFileTrayWidgetPanel(state.get(), expansion.get(), &coordinator);
    EXPECT_EQ(open->fileCount(), 2);
    pointer::click(*open->rows()[0]);
    EXPECT_EQ(expansion->state(), DockExpansionState::superExpanded);
    EXPECT_FALSE(expansion->focusFileTrayOnOpen());

    const auto clear = makeFileTrayWidgetPanel(state.get(), expansion.get(), &coordinator);
    ASSERT_EQ(clear->rows().size(), 2);
    modal().answer(1000);
    pointer::click(*clear->rows()[1]);
    settle();
    EXPECT_TRUE(storage->storedFiles().isEmpty());
    EXPECT_TRUE(state->selectedFileIds().isEmpty());
    EXPECT_FALSE(sim.platform().fileSystem().exists(copy));
    // The user's own file is only taken out of the tray.
    EXPECT_TRUE(sim.platform().fileSystem().exists(sim.platform().locations().home() + "/own.txt"));
}

TEST_F(FileTrayWidgetPanelTest, ActionsWhoseObjectsAreGoneDoNothing) {
    stored("a.txt");
    varomint::ScreenFunctionsState screenMemory;
    auto coordinator = std::make_unique<PanelCoordinator>(screenMemory);
    const auto panel = makeFileTrayWidgetPanel(state.get(), expansion.get(), coordinator.get());
    ASSERT_EQ(panel->rows().size(), 2);
    expansion.reset();
    state.reset();
    coordinator.reset();
    pointer::click(*panel->rows()[0]);
    modal().answer(1000);
    pointer::click(*panel->rows()[1]);
    settle();
    EXPECT_EQ(storage->storedFiles().size(), 1);
}

TEST_F(FileTrayWidgetPanelTest, AClickOnTheStackOpensTheFooterZoneOrClosesItWhenOpen) {
    fileTrayWidgetClicked(*expansion);
    EXPECT_EQ(expansion->state(), DockExpansionState::superExpanded);
    EXPECT_FALSE(expansion->focusFileTrayOnOpen());
    fileTrayWidgetClicked(*expansion);
    EXPECT_EQ(expansion->state(), DockExpansionState::expanded);
    EXPECT_EQ(trayWidgetPanelId(u"stack-7"), "widgetStack-stack-7");
}

TEST_F(FileTrayWidgetPanelTest, TheStackBuildsEachWidgetByItsTypeId) {
    const TrayWidgetSlot full{{40, 40}, false, state.get(), expansion.get(), &magnification};
    EXPECT_TRUE(qobject_cast<FileTrayWidgetContent*>(makeTrayWidgetContent(QStringLiteral("fileTray"), full).get()));
    const auto airDrop = makeTrayWidgetContent(QStringLiteral("airDrop"), full);
    ASSERT_TRUE(qobject_cast<AirDropWidgetContent*>(airDrop.get()));
    EXPECT_EQ(static_cast<AirDropWidgetContent*>(airDrop.get())->accentBlue(), trayWidgetAccentBlue());
    EXPECT_FALSE(makeTrayWidgetContent(QStringLiteral("clock"), full));
    // Without a tray state or a controller the slot stays clear.
    for (const TrayWidgetSlot& missing : {TrayWidgetSlot{{40, 40}, false, nullptr, expansion.get(), nullptr},
                                          TrayWidgetSlot{{40, 40}, false, state.get(), nullptr, nullptr}}) {
        const auto clear = makeTrayWidgetContent(QStringLiteral("fileTray"), missing);
        ASSERT_TRUE(clear);
        EXPECT_FALSE(qobject_cast<FileTrayWidgetContent*>(clear.get()));
        EXPECT_EQ(clear->size(), QSize(40, 40));
    }
}

}  // namespace
