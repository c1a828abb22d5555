#include "fixtures/settings/PictureLightness.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTextButton.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/core/Value.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimMetadataIndex.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerRow.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"
#include "VaroMint_Pro/settingspages/SettingsAppPickerSheet.h"
#include "fixtures/TestPictures.h"
#include "support/PointerEvents.h"

#include <QPointer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace settingsdock_test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::MetadataItem;
using platform::Value;
using varomint::AppLauncherResult;
using varomint::SearchableAppPickerRow;
using varomint::SearchableAppPickerView;
using Location = SearchableAppPickerView::Location;
using Kind = Location::Kind;
using Accessory = SearchableAppPickerView::Accessory;

MetadataItem app(const QString& name, const QString& path, const std::optional<QString>& id = std::nullopt) {
    return {Value(name), Value(path), id ? Value(*id) : Value(), Value(u"com.apple.application-bundle"_s)};
}

AppLauncherResult result(const QString& name, std::optional<QString> bundleId) {
    return {.id = u"/Applications/"_s + name + u".app"_s, .name = name,
            .bundlePath = u"/Applications/"_s + name + u".app"_s, .bundleIdentifier = std::move(bundleId), .icon = {}};
}

struct Options {
    QHash<QString, Location> locations;
    bool allowMoveHere = false;
    std::optional<QString> groupId;
    bool moveHere = false;
    bool finder = true;
};

// A picker over three installed applications, with closures that record what it asks for.
class SearchableAppPickerViewTest : public ::testing::Test {
protected:
    SearchableAppPickerViewTest() {
        sim.metadataIndex().setItems({app(u"Safari.app"_s, u"/Applications/Safari.app"_s, u"com.apple.Safari"_s),
                                      app(u"Mail.app"_s, u"/System/Applications/Mail.app"_s, u"com.apple.mail"_s),
                                      app(u"Notes.app"_s, u"/System/Applications/Notes.app"_s, u"com.apple.Notes"_s)});
    }
    ~SearchableAppPickerViewTest() override { view.reset(); }

    SearchableAppPickerView& make() { return make(Options{}); }
    SearchableAppPickerView& make(Options options) {
        std::function<void(const QString&)> onMoveHere;
        if (options.moveHere) onMoveHere = [this](const QString& key) { moved << key; };
        std::function<void()> onUseFinder;
        if (options.finder) onUseFinder = [this] { ++finderUses; };
        view = std::make_unique<SearchableAppPickerView>(
            u"Add Applications"_s,
            [locations = options.locations](const QString& key) { return locations.value(key); },
            options.allowMoveHere, options.groupId, onMoveHere,
            [this](const QList<AppLauncherResult>& results) { confirmed.append(results); }, [this] { ++cancels; },
            onUseFinder, &iconMemo);
        view->resize(SearchableAppPickerView::kIdealSize);
        view->show();
        return *view;
    }
    void settle() {
        for (int i = 0; i < 20; ++i) {
            sim.exec().advance(20ms);
            sim.processQtEvents();
        }
    }
    QStringList rowNames() const {
        QStringList names;
        for (SearchableAppPickerRow* row : view->rows()) names << row->nameLabel()->text();
        return names;
    }
    SearchableAppPickerRow* row(const QString& name) const {
        for (SearchableAppPickerRow* r : view->rows())
            if (r->nameLabel()->text() == name) return r;
        return nullptr;
    }
    void tap(SearchableAppPickerRow* r) {
        ASSERT_NE(r, nullptr);
        const QPointF at(40, r->height() / 2.0);
        pointer::click(*r, at);
    }

    platform::test::SimScope sim;
    // The picker's icons, kept for this test alone.
    varomint::DockItemIconMemo iconMemo;
    std::unique_ptr<SearchableAppPickerView> view;
    QStringList moved;
    QList<QList<AppLauncherResult>> confirmed;
    int cancels = 0;
    int finderUses = 0;
};

TEST_F(SearchableAppPickerViewTest, AppearingListsEverythingAfterShowingTheSearch) {
    make();
    EXPECT_EQ(view->emptyText(), u"Searching…"_s);
    EXPECT_EQ(view->focusWidget(), view->searchField()) << "the caret goes to the search field";
    settle();
    EXPECT_EQ(rowNames(), (QStringList{u"Mail"_s, u"Notes"_s, u"Safari"_s}));
    EXPECT_EQ(view->emptyText(), QString());

    // A later query keeps the earlier rows until its own results arrive.
    sim.metadataIndex().setGatheringHangs(true);
    view->setSearchText(u"saf"_s);
    sim.exec().advance(200ms);
    sim.processQtEvents();
    EXPECT_EQ(rowNames(), (QStringList{u"Mail"_s, u"Notes"_s, u"Safari"_s}));
    sim.metadataIndex().setGatheringHangs(false);

    view->setSearchText(u"zzz"_s);
    settle();
    EXPECT_TRUE(rowNames().isEmpty());
    EXPECT_EQ(view->emptyText(), u"No apps found"_s);
}

TEST_F(SearchableAppPickerViewTest, TheConfirmButtonCountsTheTicks) {
    make();
    settle();
    struct Case {
        QStringList ticked;
        QString title;
        bool enabled;
    };
    const QList<Case> cases{
        {{}, u"Add App"_s, false},
        {{u"Mail"_s}, u"Add App"_s, true},
        {{u"Mail"_s, u"Notes"_s, u"Safari"_s}, u"Add 3 Apps"_s, true},
    };
    for (const Case& c : cases) {
        for (const AppLauncherResult& r : view->selected()) view->toggleSelection(r);
        for (const QString& name : c.ticked) tap(row(name));
        EXPECT_EQ(view->confirmButton()->title(), c.title) << c.ticked.join(u',').toStdString();
        EXPECT_EQ(!view->confirmButton()->isDisabled(), c.enabled) << c.ticked.join(u',').toStdString();
    }
}

TEST_F(SearchableAppPickerViewTest, AResultWithoutABundleIdentifierIsKeyedByItsName) {
    struct Case {
        std::optional<QString> bundleId;
        QString key;
    };
    for (const Case& c : QList<Case>{{u"com.x.Foo"_s, u"com.x.Foo"_s}, {std::nullopt, u"Foo Bar"_s}, {u""_s, u"Foo Bar"_s}})
        EXPECT_EQ(SearchableAppPickerView::appKey(result(u"Foo Bar"_s, c.bundleId)), c.key);
}

TEST_F(SearchableAppPickerViewTest, RowsShowWhereTheApplicationSitsAndWhatCanBeDoneWithIt) {
    const Location pinned{Kind::topLevel};
    const Location inThisGroup{Kind::group, u"G1"_s, u"Work"_s};
    const Location inOtherGroup{Kind::group, u"G2"_s, u"Games"_s};
    struct Case {
        const char* name;
        Options options;
        Location location;
        std::optional<QString> badge;
        Accessory accessory;
    };
    const QList<Case> cases{
        {"not placed", {}, {}, std::nullopt, Accessory::tick},
        {"pinned, adding at the top", {}, pinned, u"Pinned"_s, Accessory::none},
        {"in a group, adding at the top", {}, inOtherGroup, u"In Games"_s, Accessory::none},
        {"in the group edited", {.allowMoveHere = true, .groupId = u"appGroup:G1"_s, .moveHere = true}, inThisGroup,
         u"In Work"_s, Accessory::added},
        {"pinned, adding to a group", {.allowMoveHere = true, .groupId = u"appGroup:G1"_s, .moveHere = true}, pinned,
         u"Pinned"_s, Accessory::moveHere},
        {"in another group, adding to a group",
         {.allowMoveHere = true, .groupId = u"appGroup:G1"_s, .moveHere = true}, inOtherGroup, u"In Games"_s,
         Accessory::moveHere},
        {"move allowed without an action", {.allowMoveHere = true, .groupId = u"appGroup:G1"_s}, pinned, u"Pinned"_s,
         Accessory::none},
    };
    for (const Case& c : cases) {
        Options options = c.options;
        options.locations.insert(u"com.apple.mail"_s, c.location);
        make(options);
        settle();
        SearchableAppPickerRow* mail = row(u"Mail"_s);
        ASSERT_NE(mail, nullptr) << c.name;
        EXPECT_EQ(mail->state().badge, c.badge) << c.name;
        EXPECT_EQ(mail->badgeLabel()->isVisibleTo(mail), c.badge.has_value()) << c.name;
        EXPECT_EQ(mail->state().accessory, c.accessory) << c.name;
        EXPECT_EQ(mail->moveHereButton()->isVisibleTo(mail), c.accessory == Accessory::moveHere) << c.name;
        EXPECT_EQ(mail->addedMark()->isVisibleTo(mail), c.accessory == Accessory::added) << c.name;
        tap(mail);
        EXPECT_EQ(view->selected().size(), c.accessory == Accessory::tick ? 1 : 0) << c.name << ": only free rows tick";
    }
}

TEST_F(SearchableAppPickerViewTest, MoveHereMarksTheApplicationAddedWhateverTheDockSays) {
    Options options{.allowMoveHere = true, .groupId = u"appGroup:G1"_s, .moveHere = true};
    options.locations.insert(u"com.apple.mail"_s, Location{Kind::topLevel});
    make(options);
    settle();
    SearchableAppPickerRow* mail = row(u"Mail"_s);
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(mail->moveHereButton()->isVisibleTo(mail));
    mail->moveHereButton()->click();
    EXPECT_EQ(moved, QStringList{u"com.apple.mail"_s});
    EXPECT_EQ(mail->state().accessory, Accessory::added);
    EXPECT_FALSE(mail->state().badge.has_value());
    EXPECT_TRUE(view->movedKeys().contains(u"com.apple.mail"_s));
    tap(mail);
    EXPECT_TRUE(view->selected().isEmpty()) << "a moved row ignores taps";

    // A tick made before the move is dropped by it.
    SearchableAppPickerRow* notes = row(u"Notes"_s);
    tap(notes);
    ASSERT_EQ(view->selected().size(), 1);
    view->moveHere(u"com.apple.Notes"_s, notes->result());
    EXPECT_TRUE(view->selected().isEmpty());
    EXPECT_EQ(view->confirmButton()->title(), u"Add App"_s);
}

TEST_F(SearchableAppPickerViewTest, TicksSurviveOtherSearchesAndConfirmInTheOrderTicked) {
    make();
    settle();
    tap(row(u"Safari"_s));
    tap(row(u"Mail"_s));
    view->setSearchText(u"not"_s);
    settle();
    ASSERT_EQ(rowNames(), QStringList{u"Notes"_s});
    EXPECT_TRUE(view->clearButton()->isVisibleTo(view.get()));
    tap(row(u"Notes"_s));
    EXPECT_EQ(view->confirmButton()->title(), u"Add 3 Apps"_s) << "ticks out of sight still count";

    static_cast<QPushButton*>(view->clearButton())->click();
    EXPECT_EQ(view->searchText(), QString());
    EXPECT_FALSE(view->clearButton()->isVisibleTo(view.get()));
    settle();
    EXPECT_EQ(rowNames(), (QStringList{u"Mail"_s, u"Notes"_s, u"Safari"_s}));
    for (SearchableAppPickerRow* r : view->rows()) EXPECT_TRUE(r->state().ticked) << r->nameLabel()->text().toStdString();
    EXPECT_TRUE(row(u"Mail"_s)->tickMark()->isVisibleTo(row(u"Mail"_s)));

    view->confirmButton()->click();
    ASSERT_EQ(confirmed.size(), 1);
    QStringList names;
    for (const AppLauncherResult& r : confirmed.front()) names << r.name;
    EXPECT_EQ(names, (QStringList{u"Safari"_s, u"Mail"_s, u"Notes"_s}));
    EXPECT_EQ(cancels, 0) << "the presenter closes the sheet, not the picker";
}

TEST_F(SearchableAppPickerViewTest, CloseAndCancelBothCancelAndTheFallbackShowsOnlyWhenGiven) {
    make();
    view->closeButton()->click();
    view->cancelButton()->click();
    EXPECT_EQ(cancels, 2);
    ASSERT_NE(view->useFinderButton(), nullptr);
    view->useFinderButton()->click();
    EXPECT_EQ(finderUses, 1);

    make({.finder = false});
    EXPECT_EQ(view->useFinderButton(), nullptr);
}

// The settings lists' sheet: every application free to tick, the bundle identifiers of the
// ticked ones handed over once, none on cancel.
// The settings lists' sheet keeps the icons its picker draws in the memo it is given, where the
// next picker finds them.
TEST_F(SearchableAppPickerViewTest, TheSettingsListsSheetKeepsItsIconsInTheMemoItIsGiven) {
    QWidget host;
    QPointer<varomint::SettingsAppPickerSheet> sheet =
        varomint::SettingsAppPickerSheet::present(host, u"Pick"_s, [](const QList<QString>&) {}, &iconMemo);
    settle();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->view()->rows().size(), 3);
    EXPECT_EQ(iconMemo.count(), 3);
    sheet->reject();
    settle();
}

TEST_F(SearchableAppPickerViewTest, TheSettingsListsSheetHandsOverBundleIdentifiersOnce) {
    QWidget host;
    QList<QList<QString>> handed;
    const auto record = [&handed](const QList<QString>& ids) { handed << ids; };

    QPointer<varomint::SettingsAppPickerSheet> sheet = varomint::SettingsAppPickerSheet::present(host, u"Pick"_s, record);
    settle();
    ASSERT_TRUE(sheet && sheet->isVisible());
    SearchableAppPickerView* picker = sheet->view();
    EXPECT_EQ(picker->title(), u"Pick"_s);
    ASSERT_EQ(picker->rows().size(), 3);
    for (SearchableAppPickerRow* r : picker->rows()) {
        EXPECT_EQ(r->state().accessory, Accessory::tick) << r->nameLabel()->text().toStdString();
        EXPECT_FALSE(r->state().badge.has_value());
    }
    for (SearchableAppPickerRow* r : picker->rows())
        if (r->nameLabel()->text() != u"Mail"_s) picker->toggleSelection(r->result());
    for (SearchableAppPickerRow* r : picker->rows())
        if (r->nameLabel()->text() == u"Mail"_s) picker->toggleSelection(r->result());
    picker->confirmButton()->click();
    settle();
    EXPECT_EQ(handed, (QList<QList<QString>>{{u"com.apple.Notes"_s, u"com.apple.Safari"_s, u"com.apple.mail"_s}}));
    EXPECT_TRUE(sheet.isNull()) << "closed and gone";

    sheet = varomint::SettingsAppPickerSheet::present(host, u"Pick"_s, record);
    sheet->reject();
    settle();
    EXPECT_EQ(handed.size(), 2);
    EXPECT_TRUE(handed.last().isEmpty()) << "a cancel hands over nothing, once";
}

// The sheet drawn in both appearances, empty, listing, ticked and offering "Move here"; the
// pictures go to VAROMINT_TEST_PICTURES when it is set.
class SearchableAppPickerPicturesTest : public SearchableAppPickerViewTest {
protected:
    ~SearchableAppPickerPicturesTest() override { qt.setAppearance({}); }
    QImage draw(const QString& appearance, const QString& name) {
        qt.setAppearance(appearance);
        sim.metadataIndex().setGatheringHangs(true);
        Options options{.allowMoveHere = true, .groupId = u"appGroup:G1"_s, .moveHere = true};
        options.locations.insert(u"com.apple.mail"_s, Location{Kind::topLevel});
        options.locations.insert(u"com.apple.Notes"_s, Location{Kind::group, u"G1"_s, u"Work"_s});
        make(options);
        settle();
        save(view->grab().toImage(), name + u"-searching"_s);
        sim.metadataIndex().setGatheringHangs(false);
        view->setSearchText(u"a"_s);
        settle();
        tap(row(u"Safari"_s));
        settle();
        const QImage listing = view->grab().toImage();
        save(listing, name + u"-results"_s);
        view->setSearchText(u"nothing like it"_s);
        settle();
        save(view->grab().toImage(), name + u"-empty"_s);
        return listing;
    }
    static void save(const QImage& picture, const QString& name) {
        varomint::test::keepPicture(picture, name);
    }
    platform::QtApplication qt;
};

TEST_F(SearchableAppPickerPicturesTest, TheSheetIsDrawnInTheLightAndDarkAppearance) {
    const QImage light = draw(QString(platform::kNSAppearanceNameAqua), u"app-picker-light"_s);
    const QImage dark = draw(QString(platform::kNSAppearanceNameDarkAqua), u"app-picker-dark"_s);
    ASSERT_FALSE(light.isNull());
    EXPECT_GE(light.width(), SearchableAppPickerView::kMinimumSize.width());
    EXPECT_GT(varomint::test::meanLightness(light), varomint::test::meanLightness(dark) + 0.3);
}

}  // namespace
}  // namespace settingsdock_test
