#include "WidgetOptionsFixture.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/widgets/AddWidgetList.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetPickerCard.h"
#include "support/PointerEvents.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace settingswidgetoptions_test {
namespace {

using varomint::AddWidgetList;
using varomint::WidgetDefinition;
using varomint::WidgetPickerCard;
using varomint::WidgetStackConfig;

class WidgetPickerCardTest : public WidgetOptionsTest {
protected:
    void hover(QWidget& card, bool in) {
        if (in) {
            pointer::enter(card, QPointF(5, 5));
        } else {
            pointer::leave(card);
        }
    }
    const WidgetDefinition clock{.id = QStringLiteral("clock"), .name = QStringLiteral("Clock"),
                                 .iconSymbol = QStringLiteral("clock")};
};

TEST_F(WidgetPickerCardTest, HoverMovesFillAndBorderBetweenRestingAndHoveredOpacities) {
    for (const double speed : {1.0, 4.0}) {
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed));
        WidgetPickerCard card(clock, [] {});
        // Away from the pointer, so only the test's own events move the hover.
        card.move(400, 400);
        card.show();
        EXPECT_DOUBLE_EQ(card.fillOpacity(), 0.04);
        EXPECT_DOUBLE_EQ(card.borderOpacity(), 0.08);
        hover(card, true);
        EXPECT_TRUE(card.isHovered());
        if (speed >= 3.99) {
            EXPECT_DOUBLE_EQ(card.fillOpacity(), 0.08) << "no animation at this speed";
        } else {
            EXPECT_LT(card.fillOpacity(), 0.08) << "springs at speed 1";
            settle(30);
        }
        EXPECT_NEAR(card.fillOpacity(), 0.08, 1e-3);
        EXPECT_NEAR(card.borderOpacity(), 0.15, 1e-3);
        hover(card, false);
        settle(30);
        EXPECT_NEAR(card.fillOpacity(), 0.04, 1e-3);
        EXPECT_NEAR(card.borderOpacity(), 0.08, 1e-3);
    }
}

TEST_F(WidgetPickerCardTest, AClickRunsTheActionOnceAndLeavesTheHover) {
    int runs = 0;
    WidgetPickerCard card(clock, [&runs] { ++runs; });
    card.resize(card.sizeHint());
    card.show();
    hover(card, true);
    card.click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(card.isHovered());
}

TEST_F(WidgetPickerCardTest, CardsHaveOneHeightWhateverTheNameOrSymbol) {
    WidgetPickerCard shortCard(clock, [] {});
    WidgetPickerCard longCard({.id = QStringLiteral("long"),
                               .name = QString(200, u'W'),
                               .iconSymbol = QStringLiteral("no.such.symbol")},
                              [] {});
    EXPECT_EQ(shortCard.sizeHint().height(), longCard.sizeHint().height());
    EXPECT_EQ(shortCard.minimumSizeHint().width(), longCard.minimumSizeHint().width())
        << "a long name is cut, not a reason to widen the grid";
}

class AddWidgetListTest : public WidgetOptionsTest {
protected:
    varomint::Binding<WidgetStackConfig> stackBinding() {
        return {[this] { return stack; }, [this](const WidgetStackConfig& value) { stack = value; }};
    }
    std::unique_ptr<AddWidgetList> open() {
        auto list = std::make_unique<AddWidgetList>(stackBinding(), marketplace, [this] { ++closes; });
        list->resize(520, list->sizeHint().height());
        list->show();
        sim.processQtEvents();
        return list;
    }
    void hold(std::initializer_list<const char*> types) {
        for (const char* type : types)
            stack.widgetInstances.append(
                varomint::WidgetInstance::make(QString::fromLatin1(type), varomint::systemApplicationLocator()));
    }
    static QStringList ids(const AddWidgetList& list) {
        QStringList out;
        for (const WidgetPickerCard* card : list.cards()) out << card->definition().id;
        return out;
    }
    static bool searchShown(const AddWidgetList& list) {
        return list.searchField() && list.searchField()->isVisibleTo(&list);
    }

    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    WidgetStackConfig stack{.id = QStringLiteral("stack-1")};
    int closes = 0;
    const QStringList offerable{"clock", "calendar", "dailyAgenda", "battery", "weather", "nowPlaying",
                                "fileTray", "airDrop", "showDesktop", "controlPanelActions", "audioDevice"};
};

TEST_F(AddWidgetListTest, OffersTheTypesTheStackLacksWithoutTrashAndSearchesFromSeven) {
    const struct {
        std::initializer_list<const char*> held;
        int cards;
        bool search;
    } cases[] = {
        {{}, 11, true},
        {{"trash"}, 11, true},
        {{"clock", "weather", "battery", "trash", "airDrop"}, 7, true},
        {{"clock", "weather", "battery", "calendar", "airDrop"}, 6, false},
        {{"clock", "clock", "weather", "battery", "calendar", "airDrop"}, 6, false},
    };
    for (const auto& c : cases) {
        stack.widgetInstances.clear();
        hold(c.held);
        auto list = open();
        EXPECT_EQ(list->cards().size(), c.cards) << c.cards;
        EXPECT_EQ(searchShown(*list), c.search) << c.cards;
        for (const QString& id : ids(*list)) {
            EXPECT_NE(id, QStringLiteral("trash"));
            EXPECT_FALSE(stack.widgetIds().contains(id)) << id.toStdString();
        }
    }
    stack.widgetInstances.clear();
    auto all = open();
    EXPECT_EQ(ids(*all), offerable) << "catalogue order";
}

TEST_F(AddWidgetListTest, AStackWithEveryTypeShowsTheAllAddedState) {
    for (const QString& type : offerable) hold({type.toLatin1().constData()});
    auto list = open();
    EXPECT_TRUE(list->cards().isEmpty());
    ASSERT_NE(list->messageLabel(), nullptr);
    EXPECT_EQ(list->messageLabel()->text(), QStringLiteral("All widgets have been added"));
    EXPECT_FALSE(searchShown(*list));
}

TEST_F(AddWidgetListTest, TheSearchMatchesNamesIgnoringCaseAndNamesTheFailedText) {
    auto list = open();
    const struct {
        const char* text;
        QStringList ids;
    } cases[] = {
        {"clo", {"clock"}},
        {"CLO", {"clock"}},
        {"playing", {"nowPlaying"}},
        {"nowPlaying", {}},
        {"", offerable},
    };
    for (const auto& c : cases) {
        list->searchField()->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(ids(*list), c.ids) << c.text;
        if (c.ids.isEmpty()) {
            ASSERT_NE(list->messageLabel(), nullptr);
            EXPECT_EQ(list->messageLabel()->text(), QStringLiteral("No widgets match \"nowPlaying\""));
            EXPECT_EQ(list->messageLabel()->textFormat(), Qt::PlainText);
        }
    }
}

TEST_F(AddWidgetListTest, AClickAppendsADefaultWidgetClosesAndTheNextOpeningStartsAfresh) {
    hold({"battery"});
    stack.activeIndex = 0;
    stack.primaryIndex = 0;
    auto list = open();
    list->searchField()->setText(QStringLiteral("wea"));
    ASSERT_EQ(list->cards().size(), 1);
    list->cards().front()->click();

    EXPECT_EQ(closes, 1);
    ASSERT_EQ(stack.widgetInstances.size(), 2);
    const varomint::WidgetInstance& added = stack.widgetInstances.back();
    EXPECT_EQ(added.typeId, QStringLiteral("weather"));
    EXPECT_EQ(added.contentScale, 1.0);
    EXPECT_EQ(added.builtInSettings,
              varomint::BuiltInWidgetSettings::defaultSettings(QStringLiteral("weather"), varomint::systemApplicationLocator()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(added.id)
                    .hasMatch());
    EXPECT_EQ(stack.widgetInstances.front().typeId, QStringLiteral("battery"));
    EXPECT_EQ(stack.primaryIndex, 0);

    list->reload();
    EXPECT_TRUE(list->searchField()->text().isEmpty());
    EXPECT_FALSE(ids(*list).contains(QStringLiteral("weather")));
    EXPECT_EQ(list->cards().size(), 9);
}

TEST_F(AddWidgetListTest, LooksRightLightAndDark) {
    const auto draw = [this](bool dark, const QString& name) {
        auto list = open();
        return picture(*list, dark, name);
    };
    const QImage light = draw(false, QStringLiteral("add-widget-list"));
    const QImage dark = draw(true, QStringLiteral("add-widget-list"));
    EXPECT_GT(meanLightness(light), meanLightness(dark) + 0.3);
    for (const QString& type : offerable) hold({type.toLatin1().constData()});
    draw(false, QStringLiteral("add-widget-list-all-added"));
    // Made in one appearance and shown in the other: the text follows.
    qt.setAppearance(QString(platform::kNSAppearanceNameAqua));
    auto list = open();
    picture(*list, true, QStringLiteral("add-widget-list-all-added"));
    ASSERT_NE(list->messageLabel(), nullptr);
    EXPECT_GT(list->messageLabel()->palette().color(QPalette::WindowText).lightnessF(), 0.5);
}

}  // namespace
}  // namespace settingswidgetoptions_test
