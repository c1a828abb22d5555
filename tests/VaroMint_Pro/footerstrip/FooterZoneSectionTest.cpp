#include "FooterStripTestTile.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionLabel.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionTitles.h"
#include "VaroMint_Pro/filetray/footer/VerticalMarqueeLabel.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace footerstrip_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockHoverStatusState;
using varomint::DockPosition;
using varomint::FooterZoneSection;
using varomint::VerticalMarqueeLabel;

class FooterZoneSectionTest : public ::testing::Test {
protected:
    void advance(platform::Duration d) { sim.exec().advance(d); }
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    platform::test::SimScope sim;
};

TEST_F(FooterZoneSectionTest, SectionTitlesAreLookedUpByTheirEnglishTextAsFooterZoneSectionLabels) {
    struct Case {
        QString english;
        std::function<QString()> title;
    };
    const Case cases[] = {{QStringLiteral("Open Apps"), varomint::openAppsSectionTitle},
                          {QStringLiteral("File Tray"), varomint::fileTraySectionTitle},
                          {QStringLiteral("Send to Device"), varomint::airDropSectionTitle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        EXPECT_EQ(c.title(), c.english);
        // Another comment's translation is not this label's.
        sim.localizer().setTranslation(c.english, QStringLiteral("elsewhere"), QStringLiteral("Widget name"));
        EXPECT_EQ(c.title(), c.english);
        sim.localizer().setTranslation(c.english, QStringLiteral("«") + c.english + QStringLiteral("»"),
                                       QStringLiteral("Footer zone section label"));
        EXPECT_EQ(c.title(), QStringLiteral("«") + c.english + QStringLiteral("»"));
    }
}

TEST_F(FooterZoneSectionTest, TheLabelLiesOnTheSideAwayFromTheDockAndTheContentTakesTheRest) {
    struct Case {
        DockPosition position;
        QSizeF size;
        std::optional<double> contentCross;
        QRectF label, content;
    };
    const Case cases[] = {
        // Bottom: content of its own 56, label below it after a gap of 3, inset by 6.
        {DockPosition::bottom, {300, 81}, 56, {6, 59, 294, 22}, {0, 0, 300, 56}},
        // Top: the label first.
        {DockPosition::top, {300, 81}, 56, {6, 0, 294, 22}, {0, 25, 300, 56}},
        // A taller section centres the stack.
        {DockPosition::bottom, {300, 101}, 56, {6, 69, 294, 22}, {0, 10, 300, 56}},
        // Left and right: the label 56 wide (icon 48 + 8) centred above, the content down the rest.
        {DockPosition::left, {56, 400}, 56, {0, 0, 56, 22}, {0, 25, 56, 375}},
        {DockPosition::right, {70, 400}, 56, {7, 0, 56, 22}, {7, 25, 56, 375}},
        {DockPosition::right, {70, 400}, std::nullopt, {7, 0, 56, 22}, {0, 25, 70, 375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(varomint::toRaw(c.position).toString().toStdString());
        const FooterZoneSection::Layout l = FooterZoneSection::layout(c.position, 48, c.size, c.contentCross);
        EXPECT_EQ(l.label, c.label);
        EXPECT_EQ(l.content, c.content);
    }
}

TEST_F(FooterZoneSectionTest, HorizontalDocksShowTheHoveredNameBesideTheTitleAndVerticalDocksInItsPlace) {
    for (const DockPosition position : {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right}) {
        SCOPED_TRACE(varomint::toRaw(position).toString().toStdString());
        DockHoverStatusState hover;
        FooterZoneSection section(QStringLiteral("Open Apps"), position, 48, &hover, new SolidTile);
        section.resize(section.sizeHint());
        section.show();
        // A label of the dock's axis, which never takes the pointer.
        ASSERT_NE(section.label(), nullptr);
        EXPECT_EQ(section.horizontalLabel() != nullptr, varomint::isHorizontal(position));
        EXPECT_TRUE(section.label()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QWidget* hit = section.childAt(section.label()->geometry().center());
        EXPECT_TRUE(hit == nullptr || !section.label()->isAncestorOf(hit));

        hover.show(QStringLiteral("footer-running-mail"), QStringLiteral("Mail"));
        if (auto* label = section.horizontalLabel()) {
            const varomint::DockHoverStatusLabel::Content content = label->statusLabel().content();
            EXPECT_EQ(content.title, QStringLiteral("Open Apps"));
            EXPECT_EQ(content.value, QStringLiteral("Mail"));
            EXPECT_TRUE(content.isActive);
            EXPECT_FALSE(content.reservesValueSpace);
            EXPECT_FALSE(content.placeholder);
        } else {
            EXPECT_EQ(section.verticalLabel()->text(), QStringLiteral("Mail"));
            EXPECT_EQ(section.verticalLabel()->marquee().text(), QStringLiteral("Mail"));
        }

        hover.clear(QStringLiteral("footer-running-mail"), false);
        advance(1s);
        if (auto* label = section.horizontalLabel()) {
            EXPECT_FALSE(label->statusLabel().content().value);
            EXPECT_FALSE(label->statusLabel().content().isActive);
        } else {
            EXPECT_EQ(section.verticalLabel()->text(), QStringLiteral("Open Apps"));
        }
    }
}

TEST_F(FooterZoneSectionTest, ContentThatChangesItsSizeIsLaidOutAgainAndTheSectionAsksForTheNewSize) {
    auto* content = new GrowingTile;
    FooterZoneSection section(QStringLiteral("File Tray"), DockPosition::bottom, 48, nullptr, content);
    section.resize(300, 120);
    section.show();
    EXPECT_EQ(content->geometry(), QRect(0, 24, 300, 48));  // (120 - 48 - 25) / 2 from the top
    EXPECT_EQ(section.sizeHint().height(), 48 + 25);

    content->setHint(QSize(48, 70));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(content->geometry(), QRect(0, 13, 300, 70));
    EXPECT_EQ(section.sizeHint().height(), 70 + 25);
}

TEST_F(FooterZoneSectionTest, TheVerticalLabelsDotGrowsInTheAccentWhileHoveringAndRestsSmallAndSecondary) {
    DockHoverStatusState hover;
    VerticalMarqueeLabel label(QStringLiteral("File Tray"), &hover, 56, 4, 3);
    label.resize(56, 22);
    label.show();
    const QColor idle = varomint::withOpacity(varomint::secondaryColor(varomint::systemColorScheme()), 0.55);
    EXPECT_DOUBLE_EQ(label.dotScale(), 0.82);
    EXPECT_EQ(label.dotColor().rgba(), idle.rgba());
    EXPECT_DOUBLE_EQ(label.textOpacity(), 0.82);

    defaults().set(varomint::SettingsKeys::customAccentColor(), varomint::CodableColor{1, 0, 0});
    hover.show(QStringLiteral("tray-1"), QStringLiteral("Report.pdf"));
    advance(1s);
    EXPECT_DOUBLE_EQ(label.dotScale(), 1);
    EXPECT_EQ(label.dotColor().rgb(), QColor(255, 0, 0).rgb());
    EXPECT_DOUBLE_EQ(label.textOpacity(), 1);
    defaults().set(varomint::SettingsKeys::customAccentColor(), std::nullopt);
    EXPECT_EQ(VerticalMarqueeLabel::hoverDotColor(), varomint::resolvedAccentColor());

    hover.clear(QStringLiteral("tray-1"), true);
    advance(1s);
    EXPECT_DOUBLE_EQ(label.dotScale(), 0.82);
    EXPECT_EQ(label.text(), QStringLiteral("File Tray"));

    // Without a hover state: always the title, small and secondary.
    VerticalMarqueeLabel plain(QStringLiteral("AirDrop"), nullptr, 56, 4, 3);
    EXPECT_FALSE(plain.isHovering());
    EXPECT_EQ(plain.text(), QStringLiteral("AirDrop"));
    EXPECT_DOUBLE_EQ(plain.dotScale(), 0.82);
}

TEST_F(FooterZoneSectionTest, TheTextAreaIsTheWidthLessDotInsetAndGapNeverNegativeAndLongNamesScrollAfterTheirDelay) {
    struct Case {
        double width, inset, spacing, text;
    };
    const Case cases[] = {{56, 4, 3, 43}, {13, 4, 3, 0}, {10, 4, 3, 0}, {0, 4, 3, 0}, {100, 0, 0, 94}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_DOUBLE_EQ(VerticalMarqueeLabel::textWidth(c.width, c.inset, c.spacing), c.text);
    }

    DockHoverStatusState hover;
    VerticalMarqueeLabel label(QStringLiteral("AirDrop"), &hover, 56, 4, 3);
    label.resize(56, 22);
    label.show();
    hover.show(QStringLiteral("top-file-/a"), QStringLiteral("A very long document name.pdf"));
    ASSERT_TRUE(label.marquee().isMarquee());
    advance(1400ms);
    EXPECT_DOUBLE_EQ(label.marquee().scroller().offset(), 0);
    advance(600ms);
    EXPECT_LT(label.marquee().scroller().offset(), 0);

    // A short name is drawn still, as plain text.
    hover.show(QStringLiteral("top-file-/b"), QStringLiteral("b"));
    EXPECT_FALSE(label.marquee().isMarquee());
}

}  // namespace
}  // namespace footerstrip_test
