#include "PanelTestSupport.h"

#include "Platform/core/Platform.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelView.h"
#include "VaroMint_Pro/dock/interaction/PerWindowList.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "support/PointerEvents.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

QList<AppActionsPanelRows::Section> safariSections() {
    AppActionsPanelRows::Inputs in;
    in.state.key = in.state.bundleIdentifier = QStringLiteral("com.apple.Safari");
    in.state.runningApp = nullptr;
    in.hasApplicationURL = true;
    in.revealTitle = QStringLiteral("Show in Files");
    in.extraActions = {{.id = QStringLiteral("removeFromGroup"), .iconName = QStringLiteral("minus.circle"),
                        .title = QStringLiteral("Remove from Group"), .isDestructive = true}};
    return AppActionsPanelRows::of(in);
}

TEST(AppActionsPanelViewTest, EachEntryBecomesARowThatReportsItself) {
    platform::test::SimScope sim;
    QList<AppActionsPanelRows::Entry> clicked;
    AppActionsPanelView view(safariSections(), [&](const AppActionsPanelRows::Entry& e) { clicked << e; });
    view.adjustSize();
    ASSERT_EQ(view.rows().size(), 4);  // Keep in Dock, Don't Show in Dock, Show in Files, Remove from Group
    EXPECT_TRUE(view.rows().last()->options().isDestructive);
    pointer::click(*view.rows()[2]);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0].row, AppActionsPanelRows::Row::reveal);
}

// Pictures to look at: VAROMINT_TEST_PICTURES=/tmp/... writes the panel in light and dark.
TEST(AppActionsPanelViewTest, RendersInLightAndDark) {
    platform::test::SimScope sim;
    AppActionsPanelRows::Inputs in;
    in.state.key = in.state.bundleIdentifier = QStringLiteral("com.apple.Safari");
    in.hasApplicationURL = true;
    in.revealTitle = QStringLiteral("Show in Files");
    in.state.runningApp = platform::Platform::current().workspace().runningApplications().value(0);
    in.state.pid = 1;
    in.hasWindows = true;
    in.hasBundleURL = true;
    in.appExposeAvailable = true;
    in.windowPreviewCount = 3;
    in.commandCount = 2;
    in.extraActions = {{.id = QStringLiteral("removeFromGroup"), .iconName = QStringLiteral("minus.circle"),
                        .title = QStringLiteral("Remove from Group"), .isDestructive = true}};
    const QList<AppActionsPanelRows::Section> sections = AppActionsPanelRows::of(in);
    // Every kind of row: the commands with and without a shortcut, the windows with and without
    // a title, the row under the pointer with its buttons.
    const auto content = [](AppActionsPanelRows::Section::Kind kind) -> std::unique_ptr<QWidget> {
        if (kind == AppActionsPanelRows::Section::Kind::commands) {
            auto column = std::make_unique<QWidget>();
            auto* stack = new QVBoxLayout(column.get());
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(0);
            ResolvedMenuCommand tab{QUuid::createUuid(), {.title = QStringLiteral("New Tab"),
                                                          .shortcutChar = QStringLiteral("t")},
                                    QStringLiteral("File")};
            ResolvedMenuCommand history{QUuid::createUuid(), {.title = QStringLiteral("Show All History")},
                                        QStringLiteral("History")};
            stack->addWidget(new MenuCommandRow(tab, {}, false, {}, {}));
            stack->addWidget(new MenuCommandRow(history, {}, true, {}, {}));
            return column;
        }
        if (kind == AppActionsPanelRows::Section::Kind::windows) {
            QList<WindowPreview> previews;
            for (const auto& [id, title] : {std::pair{1201, QStringLiteral("Start Page")}, {1202, QStringLiteral("Apple")},
                                            {1203, QString()}}) {
                WindowPreview p;
                p.windowId = id;
                p.id = QString::number(id);
                p.title = title;
                previews << p;
            }
            auto list = std::make_unique<PerWindowList>(PerWindowList::Fields{
                .previews = previews, .previewActions = {PreviewAction::close, PreviewAction::minimize, PreviewAction::fullscreen}});
            pointer::enter(*list->rows()[1], QPointF(1, 1));
            return list;
        }
        return nullptr;
    };
    std::unique_ptr<AppActionsPanelView> view;
    dockinteraction_test::renderInLightAndDark(
        QStringLiteral("actions"),
        [&] {
            view = std::make_unique<AppActionsPanelView>(sections, nullptr, nullptr, content);
            return view.get();
        },
        [](QWidget& drawn) { EXPECT_GE(drawn.width(), AppActionsPanelView::kWidth); });
}

}  // namespace
