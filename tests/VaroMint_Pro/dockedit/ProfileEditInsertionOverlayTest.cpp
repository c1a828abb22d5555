// The insertion bar shown over the pinned drop area while an outside drag previews a slot.

#include "ProfileEditFixture.h"

#include "VaroMint_Pro/dock/view/edit/ProfileEditDropState.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditInsertionIndicator.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTileHooks.h"
#include "support/KeptPicture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace dockedit_test;

class ProfileEditInsertionOverlayTest : public ProfileEditFixture {};

TEST_F(ProfileEditInsertionOverlayTest, OffsetOnlyForAPreviewWithItems) {
    show({app("com.a"), app("com.b"), app("com.c")});
    layOut(2);
    const DockItem docs = folder("/home/u/Documents");
    EXPECT_EQ(editor->insertionIndicatorOffset(), std::nullopt);
    editor->setDropState(ProfileEditDropState::preview(1, {docs}));
    EXPECT_EQ(editor->insertionIndicatorOffset(), 148 + kSpacing / 2 - kStart - 2.5);
    editor->setDropState(ProfileEditDropState::preview(1, {}));
    EXPECT_EQ(editor->insertionIndicatorOffset(), std::nullopt);
    editor->setDropState(ProfileEditDropState::committed());
    EXPECT_EQ(editor->insertionIndicatorOffset(), std::nullopt);
}

TEST_F(ProfileEditInsertionOverlayTest, TheBarStandsAtTheSlotCentredAcrossTheAreaWhilePreviewing) {
    show({app("com.a"), app("com.b"), app("com.c")});
    layOut(2);
    QWidget dock;
    dock.resize(460, 90);
    auto* area = new QWidget(&dock);
    area->setGeometry(100, 5, 5 * int(kStep), 58);
    ProfileEditDropAreaHooks hooks(area, *editor, [](bool) {});
    const auto indicator = [&dock] { return dock.findChild<ProfileEditInsertionIndicator*>(); };

    EXPECT_EQ(indicator(), nullptr);
    editor->setDropState(ProfileEditDropState::preview(2, {folder("/home/u/Documents"), app("com.d")}));
    ASSERT_NE(indicator(), nullptr);
    const QRectF bar = indicator()->pieces().bar.translated(indicator()->pos());
    EXPECT_NEAR(bar.left(), 100 + (204 + kSpacing / 2 - kStart) - 2.5, 1);
    EXPECT_NEAR(bar.center().y(), 5 + 29, 1);
    EXPECT_TRUE(indicator()->pieces().badge);

    if (const QString out = varomint::test::pictureFolder(); !out.isEmpty()) {
        dock.setStyleSheet("background: #3a3c42");
        dock.grab().toImage().save(out + "/insertion-overlay.png");
    }

    editor->setDropState({});
    EXPECT_EQ(indicator(), nullptr);
}

}  // namespace
