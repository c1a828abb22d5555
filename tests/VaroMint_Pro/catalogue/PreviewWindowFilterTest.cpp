#include "VaroMint_Pro/previews/PreviewWindowFilter.h"

#include <gtest/gtest.h>

using varomint::PreviewFilterDesktop;
using varomint::PreviewFilterWindow;
using varomint::PreviewWindowFilterSettings;

namespace {

const PreviewFilterDesktop kDesktop{QSet<quint64>{3, 8}, 1};

TEST(PreviewWindowFilter, EachFilterLeavesOutOnlyWhatItNames) {
    const PreviewWindowFilterSettings none{false, false, true};
    const PreviewWindowFilterSettings noHidden{false, false, false};
    const PreviewWindowFilterSettings space{true, false, true};
    const PreviewWindowFilterSettings monitor{false, true, true};
    struct Case {
        const char* what;
        PreviewWindowFilterSettings settings;
        PreviewFilterWindow window;
        PreviewFilterDesktop desktop;
        bool kept;
    };
    const Case cases[] = {
        {"no filter keeps a minimized window elsewhere", none, {true, false, {99}, 2}, kDesktop, true},
        {"minimized left out", noHidden, {true, false, {3}, 1}, kDesktop, false},
        {"hidden owner left out", noHidden, {false, true, {3}, 1}, kDesktop, false},
        {"visible kept", noHidden, {false, false, {3}, 1}, kDesktop, true},
        {"on a shown space", space, {false, false, {8}, 2}, kDesktop, true},
        {"on a shown space among others", space, {false, false, {4, 3}, 2}, kDesktop, true},
        {"on another space", space, {false, false, {4}, 1}, kDesktop, false},
        {"on no space", space, {false, false, {}, 1}, kDesktop, false},
        {"spaces unreadable", space, {false, false, {}, 1}, {std::nullopt, 1}, true},
        {"on the pointer's display", monitor, {false, false, {4}, 1}, kDesktop, true},
        {"on another display", monitor, {false, false, {3}, 2}, kDesktop, false},
        {"without an owning display", monitor, {false, false, {3}, std::nullopt}, kDesktop, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(varomint::passesPreviewWindowFilter(c.settings, c.window, c.desktop), c.kept);
    }
}

TEST(PreviewWindowFilter, UngroupedInstancesKeepOnlyThePreviewedProcess) {
    EXPECT_TRUE(varomint::passesInstanceGrouping(true, 402, 401));
    EXPECT_FALSE(varomint::passesInstanceGrouping(false, 402, 401));
    EXPECT_TRUE(varomint::passesInstanceGrouping(false, 401, 401));
    EXPECT_TRUE(varomint::passesInstanceGrouping(false, 402, std::nullopt));
}

TEST(PreviewWindowFilter, SingleWindowAppsAreCountedAfterTheHiddenFilter) {
    // Notes has one visible and one minimized window, Terminal two visible ones.
    const QList<PreviewFilterWindow> windows{{false, false, {3}, 1}, {true, false, {3}, 1}, {false, false, {3}, 1},
                                             {false, false, {3}, 1}};
    const QList<std::optional<QString>> owners{"com.apple.Notes", "com.apple.Notes", "com.apple.Terminal",
                                               "com.apple.Terminal"};
    const auto keptAfterFilter = [&](bool includeHidden) {
        QList<std::optional<QString>> filtered;
        for (qsizetype i = 0; i < windows.size(); ++i)
            if (varomint::passesPreviewWindowFilter({false, false, includeHidden}, windows[i], kDesktop))
                filtered.push_back(owners[i]);
        QList<QString> kept;
        for (qsizetype i : varomint::windowsOfMultiWindowApps(filtered)) kept.push_back(filtered[i].value());
        return kept;
    };
    EXPECT_EQ(keptAfterFilter(true), (QList<QString>{"com.apple.Notes", "com.apple.Notes", "com.apple.Terminal",
                                                     "com.apple.Terminal"}));
    EXPECT_EQ(keptAfterFilter(false), (QList<QString>{"com.apple.Terminal", "com.apple.Terminal"}));
}

TEST(PreviewWindowFilter, WindowsWithoutAnIdentifierCountTogether) {
    const QList<qsizetype> kept =
        varomint::windowsOfMultiWindowApps({std::nullopt, QStringLiteral("com.apple.Mail"), std::nullopt});
    EXPECT_EQ(kept, (QList<qsizetype>{0, 2}));
}

}  // namespace
