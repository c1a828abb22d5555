#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace varomint;

namespace {

DockAppState app(const QString& id) {
    DockAppState s;
    s.id = id;
    s.key = id;
    return s;
}

DockItem folder(const QString& path) { return DockItem(DockItem::Folder{.path = path}); }

QStringList idsOf(const QList<DockAppState>& states) {
    QStringList out;
    for (const DockAppState& s : states) out << s.id;
    std::ranges::sort(out);
    return out;
}

TEST(DockSelectionStateTest, TogglesKeepIdsAndCachesTogether) {
    DockSelectionState selection;
    int changes = 0;
    QObject::connect(&selection, &DockSelectionState::selectionChanged, [&] { ++changes; });
    selection.toggleApp(QStringLiteral("mail"), app(QStringLiteral("mail")));
    selection.toggleApp(QStringLiteral("safari"), app(QStringLiteral("safari")));
    selection.toggleItem(QStringLiteral("docs"), folder(QStringLiteral("/Users/me/Documents")));
    EXPECT_EQ(idsOf(selection.selectedAppStates()), (QStringList{"mail", "safari"})) << "the folder is not an app";
    EXPECT_EQ(selection.selectedIds().size(), 3);

    selection.toggleApp(QStringLiteral("mail"), app(QStringLiteral("mail")));
    EXPECT_EQ(idsOf(selection.selectedAppStates()), QStringList{"safari"});
    selection.toggleApp(QStringLiteral("mail"), app(QStringLiteral("mail")));
    EXPECT_EQ(idsOf(selection.selectedAppStates()), (QStringList{"mail", "safari"}));
    EXPECT_EQ(changes, 5);

    // Ids taken out by assignment leave their cache entries behind, never reported.
    selection.setSelectedIds({QStringLiteral("docs")});
    EXPECT_TRUE(selection.selectedAppStates().isEmpty());
    selection.clear();
    selection.setSelectedIds({QStringLiteral("mail")});
    EXPECT_TRUE(selection.selectedAppStates().isEmpty()) << "clear emptied the caches";
}

TEST(DockSelectionStateTest, NotifiesOnlyRealChanges) {
    DockSelectionState selection;
    int selectionChanges = 0, targetChanges = 0;
    QObject::connect(&selection, &DockSelectionState::selectionChanged, [&] { ++selectionChanges; });
    QObject::connect(&selection, &DockSelectionState::dragTargetIdChanged, [&] { ++targetChanges; });
    selection.clear();
    selection.setSelectedIds({});
    EXPECT_EQ(selectionChanges, 0);
    selection.setDragTargetId(QStringLiteral("mail"));
    selection.setDragTargetId(QStringLiteral("mail"));
    EXPECT_EQ(targetChanges, 1);
    selection.toggleApp(QStringLiteral("mail"), app(QStringLiteral("mail")));
    selection.clear();
    EXPECT_EQ(selectionChanges, 2);
    EXPECT_EQ(selection.dragTargetId(), QStringLiteral("mail")) << "ending the selection leaves the drag alone";
}

}  // namespace
