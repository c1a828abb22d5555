#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"
#include "VaroMint_Pro/ui/background/DockCardPulse.h"
#include "VaroMint_Pro/ui/background/DockCardStateLook.h"
#include "support/ChannelDifference.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;
using State = DockCardState;

namespace {

constexpr double kTolerance = 0.004;  // alpha is stored in 16 bits

TEST(DockCardStateTableTest, EveryStateAtRestAndHovered) {
    platform::test::SimScope sim;
    const ColorScheme scheme = ColorScheme::dark;
    const QColor primary = primaryColor(scheme), gray = systemGrayColor(scheme), accent = resolvedAccentColor();
    struct Row {
        State state;
        QColor fill;
        double fillRest, fillHovered, tintRest, tintHovered;
        QColor border;
        double borderOpacity, wash;
    };
    const Row rows[] = {
        {State::idle, primary, 0.15, 0.23, 0.12, 0.155, gray, 0.2, 0},
        {State::launching, accent, 0.25, 0.33, 0.12, 0.155, accent, 0.3, 0},
        {State::openMinimized, primary, 0.13, 0.13, 0.09, 0.125, gray, 0.12, 0},
        {State::running, primary, 0.17, 0.25, 0.14, 0.175, gray, 0.24, 0},
        {State::focused, accent, 0.25, 0.33, 0.12, 0.155, accent, 0.3, 0},
        {State::pendingSelection, accent, 0.15, 0.15, 0.1, 0.135, accent, 0.2, 0},
        {State::auxiliary, primary, 0.08, 0.16, 0, 0, accent, 0.3, 0.075},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.state));
        for (const bool hovered : {false, true}) {
            const QColor fill = DockCardBackground::fillColor(row.state, hovered ? 1 : 0, scheme);
            EXPECT_EQ(fill.rgb(), row.fill.rgb());
            EXPECT_NEAR(fill.alphaF(), row.fill.alphaF() * (hovered ? row.fillHovered : row.fillRest), kTolerance);
            EXPECT_NEAR(DockCardBackground::tintOpacity(row.state, hovered ? 1 : 0),
                        hovered ? row.tintHovered : row.tintRest, 1e-9);
        }
        const QColor border = DockCardBackground::strokeColor(row.state, scheme);
        EXPECT_EQ(border.rgb(), row.border.rgb());
        EXPECT_NEAR(border.alphaF(), row.border.alphaF() * row.borderOpacity, kTolerance);
        EXPECT_NEAR(DockCardBackground::accentWashColor(row.state).alphaF(), row.wash, kTolerance);
    }
}

TEST(DockCardStateTableTest, OpacityScaleMultipliesEveryLayer) {
    platform::test::SimScope sim;
    for (const State state : {State::idle, State::focused, State::auxiliary}) {
        EXPECT_EQ(DockCardBackground::fillColor(state, 1, ColorScheme::light, 0).alpha(), 0);
        EXPECT_EQ(DockCardBackground::tintOpacity(state, 1, 0), 0);
        EXPECT_EQ(DockCardBackground::strokeColor(state, ColorScheme::light, 0).alpha(), 0);
        EXPECT_EQ(DockCardBackground::accentWashColor(state, 0).alpha(), 0);
    }
    EXPECT_NEAR(DockCardBackground::tintOpacity(State::running, 1, 0.5), 0.0875, 1e-9);
}

TEST(DockCardStateTableTest, AccentLayersHonourTheCustomAccentColour) {
    platform::test::SimScope sim;
    EXPECT_EQ(resolvedAccentColor(), QApplication::palette().color(QPalette::Highlight));
    Defaults::standard().set(SettingsKeys::customAccentColor(), CodableColor{1, 0.5, 0});
    const QColor custom = QColor::fromRgbF(1, 0.5, 0);
    EXPECT_EQ(resolvedAccentColor(), custom);
    EXPECT_EQ(DockCardBackground::fillColor(State::focused, 0, ColorScheme::dark).rgb(), custom.rgb());
    EXPECT_EQ(DockCardBackground::strokeColor(State::auxiliary, ColorScheme::dark).rgb(), custom.rgb());
    EXPECT_EQ(DockCardBackground::accentWashColor(State::auxiliary).rgb(), custom.rgb());
    EXPECT_NEAR(DockCardBackground::strokeColor(State::pendingSelection, ColorScheme::dark).alphaF(), 0.2, kTolerance);
}

TEST(DockCardTintTest, UsesAtMostTheFirstTwoColours) {
    EXPECT_FALSE(DockCardBackground::tintGradient({}));
    const QColor red(Qt::red), green(Qt::green), blue(Qt::blue);
    struct Case {
        QList<QColor> colors;
        QColor start, end;
    };
    for (const Case& c : {Case{{red}, red, red}, Case{{red, green}, red, green}, Case{{red, green, blue}, red, green}}) {
        const auto gradient = DockCardBackground::tintGradient(c.colors);
        ASSERT_TRUE(gradient);
        ASSERT_EQ(gradient->stops().size(), 2);
        EXPECT_EQ(gradient->stops().first().second, c.start);
        EXPECT_EQ(gradient->stops().last().second, c.end);
        EXPECT_EQ(gradient->start(), QPointF(0, 0));
        EXPECT_EQ(gradient->finalStop(), QPointF(1, 1));
    }
}

TEST(DockCardBorderGapTest, CutsTheMiddleOfTheGapEdge) {
    const QRectF card(10, 20, 60, 40);
    EXPECT_FALSE(DockCardBackground::strokeGapRect(card, 0, Qt::BottomEdge));
    EXPECT_FALSE(DockCardBackground::strokeGapRect(card, -3, Qt::BottomEdge));
    struct Case {
        Qt::Edge position;
        QRectF gap;
    };
    const Case cases[] = {
        {Qt::BottomEdge, {30, 56, 20, 4}},
        {Qt::TopEdge, {30, 20, 20, 4}},
        {Qt::LeftEdge, {10, 30, 4, 20}},
        {Qt::RightEdge, {66, 30, 4, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(DockCardBackground::strokeGapRect(card, 20, c.position), c.gap);
}

// Pixels of a card drawn on an opaque ground, to tell the layers apart.
QImage drawCard(State state, double gap, bool glimmer, double s = 1) {
    QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    DockCardBackground::paint(p, QRectF(0, 0, 80, 60), state, 0, 10, gap, Qt::BottomEdge, s, {QColor(Qt::red)},
                              glimmer, ColorScheme::dark);
    return image;
}

TEST(DockCardBorderGapTest, GapCutsBothBordersButNeverTheFill) {
    platform::test::SimScope sim;
    for (const bool glimmer : {false, true}) {
        const QImage full = drawCard(State::running, 0, glimmer);
        const QImage cut = drawCard(State::running, 30, glimmer);
        // The bottom border line in the middle of the edge is gone; at its ends it stays.
        EXPECT_NE(full.pixel(40, 59), cut.pixel(40, 59));
        EXPECT_EQ(full.pixel(20, 59), cut.pixel(20, 59));
        // The fill inside the cut piece, above the border line, is untouched.
        EXPECT_EQ(full.pixel(40, 57), cut.pixel(40, 57));
    }
}

TEST(DockCardGlimmerTest, EnvironmentFallsBackToTheSetting) {
    platform::test::SimScope sim;
    QWidget dock;
    DockCardBackground card(State::idle, false, 8, &dock);
    EXPECT_TRUE(card_glimmer::isEnabled(card));
    Defaults::standard().set(SettingsKeys::cardGlimmerEnabled(), false);
    EXPECT_FALSE(card_glimmer::isEnabled(card));
    card_glimmer::setEnabled(dock, true);
    EXPECT_TRUE(card_glimmer::isEnabled(card));
    EXPECT_NE(drawCard(State::idle, 0, true).pixel(40, 0), drawCard(State::idle, 0, false).pixel(40, 0));
}

// The pulse, on virtual time.
class DockCardPulseTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    int changes = 0;
    DockCardPulse pulse{[this] { ++changes; }};

    void advance(platform::Duration d) { sim.exec().advance(d); }
    void setSpeed(double speed) { Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), speed); }
};

TEST_F(DockCardPulseTest, BreathesBetweenFullAndQuarterOpacity) {
    EXPECT_EQ(pulse.opacity(), 1);
    pulse.start();
    EXPECT_EQ(pulse.phase(), DockCardPulse::Phase::pulsing);
    advance(300ms);
    EXPECT_LT(pulse.opacity(), 1);
    EXPECT_GT(pulse.opacity(), 0.25);
    advance(300ms);
    EXPECT_NEAR(pulse.opacity(), 0.25, 1e-9);
    advance(600ms);
    EXPECT_NEAR(pulse.opacity(), 1, 1e-9);
    advance(600ms);
    EXPECT_NEAR(pulse.opacity(), 0.25, 1e-9);
    EXPECT_GT(changes, 0);
}

TEST_F(DockCardPulseTest, RunsFasterAtAHigherSpeed) {
    setSpeed(2);
    pulse.start();
    advance(300ms);
    EXPECT_NEAR(pulse.opacity(), 0.25, 1e-9);
    advance(300ms);
    EXPECT_NEAR(pulse.opacity(), 1, 1e-9);
}

TEST_F(DockCardPulseTest, RestsOpaqueAfterThirtyTwoSecondsUntilStopped) {
    pulse.start();
    advance(DockCardPulse::kLimit + 2s);
    EXPECT_EQ(pulse.phase(), DockCardPulse::Phase::resting);
    EXPECT_EQ(pulse.opacity(), 1);
    pulse.start();  // still held: no new loop
    advance(300ms);
    EXPECT_EQ(pulse.opacity(), 1);
    pulse.stop();
    pulse.start();
    advance(600ms);
    EXPECT_NEAR(pulse.opacity(), 0.25, 1e-9);
}

TEST_F(DockCardPulseTest, WithAnimationsOffPollsAndPulsesOnceTheSpeedDrops) {
    setSpeed(4);
    pulse.start();
    advance(5s);
    EXPECT_EQ(pulse.opacity(), 1);
    setSpeed(1);
    advance(250ms);  // the next poll starts the dimming
    advance(600ms);
    EXPECT_NEAR(pulse.opacity(), 0.25, 1e-9);
}

TEST_F(DockCardPulseTest, StopEasesBackToFullOpacity) {
    pulse.start();
    advance(600ms);
    pulse.stop();
    EXPECT_EQ(pulse.phase(), DockCardPulse::Phase::idle);
    advance(100ms);
    EXPECT_GT(pulse.opacity(), 0.25);
    EXPECT_LT(pulse.opacity(), 1);
    advance(120ms);  // 0.2 s, and the frame that ends it
    EXPECT_NEAR(pulse.opacity(), 1, 1e-9);
    advance(2s);
    EXPECT_NEAR(pulse.opacity(), 1, 1e-9);
}

TEST(DockCardLifecycleTest, PulsesWhileShownAndLaunching) {
    platform::test::SimScope sim;
    DockCardBackground card(State::launching, false, 8);
    card.resize(60, 60);
    EXPECT_EQ(card.pulse().phase(), DockCardPulse::Phase::idle);
    card.show();
    EXPECT_EQ(card.pulse().phase(), DockCardPulse::Phase::pulsing);
    sim.exec().advance(600ms);
    EXPECT_NEAR(card.cardOpacity(), 0.25, 1e-9);
    card.hide();
    EXPECT_EQ(card.pulse().phase(), DockCardPulse::Phase::idle);
    card.show();
    EXPECT_EQ(card.pulse().phase(), DockCardPulse::Phase::pulsing);
    card.setState(State::running);
    EXPECT_EQ(card.pulse().phase(), DockCardPulse::Phase::idle);
    EXPECT_EQ(card.cardOpacity(), 1);
    card.setState(State::launching);
    EXPECT_EQ(card.pulse().phase(), DockCardPulse::Phase::pulsing);

    DockCardBackground hidden(State::idle, false, 8);
    hidden.setState(State::launching);
    EXPECT_EQ(hidden.pulse().phase(), DockCardPulse::Phase::idle);  // until it is shown
    hidden.show();
    EXPECT_EQ(hidden.pulse().phase(), DockCardPulse::Phase::pulsing);
}

TEST(DockCardLifecycleTest, HoverEasesOnASpringAtTheGlobalSpeed) {
    platform::test::SimScope sim;
    DockCardBackground card(State::idle, false, 8);
    card.setHovered(true);
    sim.exec().advance(30ms);
    EXPECT_GT(card.hoverProgress(), 0);
    EXPECT_LT(card.hoverProgress(), 1);
    sim.exec().advance(1s);
    EXPECT_EQ(card.hoverProgress(), 1);
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    card.setHovered(false);
    EXPECT_EQ(card.hoverProgress(), 0);
}

}  // namespace

namespace {

// Stands for the host that keeps a picture of the card between frames.
class CountingListener : public QWidget, public DrawingChangeListener {
public:
    int changes = 0;
    void drawingChanged() override { ++changes; }
};

}  // namespace

// A card under a picture-keeping host says every change of its drawing, animated ones on each
// frame, or the host would show its earlier look; a value set again is no change.
TEST(DockCardDrawingChangeTest, EveryChangeOfTheLookTellsTheHost) {
    struct Case {
        const char* name;
        std::function<void(DockCardBackground&)> change;
        platform::Duration frames = {};
    };
    const std::vector<Case> cases = {
        {"state", [](DockCardBackground& c) { c.setState(DockCardState::running); }},
        {"hover", [](DockCardBackground& c) { c.setHovered(true); }, 100ms},
        {"launch pulse", [](DockCardBackground& c) { c.setState(DockCardState::launching); }, 300ms},
        {"corner radius", [](DockCardBackground& c) { c.setCornerRadius(4); }},
        {"stroke gap", [](DockCardBackground& c) { c.setStrokeGap(20); }},
        {"opacity scale", [](DockCardBackground& c) { c.setOpacityScale(0.5); }},
        {"tint", [](DockCardBackground& c) { c.setTintColors({Qt::red}); }},
        {"colour scheme", [](DockCardBackground& c) { c.setColorScheme(ColorScheme::dark); }},
        {"fade", [](DockCardBackground& c) { c.setFadeOpacity(0.5); }},
    };
    for (const Case& c : cases) {
        platform::test::SimScope sim;
        CountingListener host;
        host.resize(60, 60);
        auto* card = new DockCardBackground(DockCardState::idle, false, 10, &host);
        card->resize(60, 60);
        host.show();
        c.change(*card);
        if (c.frames == platform::Duration{}) {
            EXPECT_GT(host.changes, 0) << c.name;
            const int told = host.changes;
            c.change(*card);
            EXPECT_EQ(host.changes, told) << c.name << ": the same value again changes nothing";
            continue;
        }
        const int told = host.changes;
        sim.exec().advance(c.frames);
        EXPECT_GT(host.changes, told) << c.name << " on the animation's frames";
    }
}

// The last frames of a hover's or a fade's spring move the card by less than a level: the host is
// not told of them, and what it showed last is the settled card to within a level of each layer.
TEST(DockCardDrawingChangeTest, SpringFramesThatChangeNoLevelAreNotDrawn) {
    for (const bool hovered : {true, false}) {
        SCOPED_TRACE(hovered ? "hover in" : "hover out");
        platform::test::SimScope sim;
        CountingListener host;
        host.resize(60, 60);
        auto* card = new DockCardBackground(DockCardState::idle, !hovered, 10, &host);
        card->resize(60, 60);
        card->setTintColors({Qt::red});
        const auto draw = [&] {
            QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            card->drawSelf(p, card->rect());
            return image;
        };
        QImage shown = draw();
        card->setHovered(hovered);
        int frames = 0, told = 0;
        do {
            const int before = host.changes;
            sim.exec().advance(Animation::kFrameInterval);
            ++frames;
            if (host.changes == before) continue;
            ++told;
            shown = draw();  // as the host draws what it is told of
        } while (card->hoverProgress() != (hovered ? 1 : 0) && frames < 100);
        EXPECT_GT(told, 3);
        EXPECT_LT(told, frames - 1);
        EXPECT_LE(test::largestChannelDifference(shown, draw()), 2);  // a level of each eased layer
    }
}

// Each frame of an easing hover shows the card as it is drawn at that hover: at any scale and
// fraction of a pixel, with a tint, a stroke gap, a pulse or a fade; and once the hover has
// settled too.
TEST(DockCardPictureTest, FramesOfAnEasingHoverAreTheCardAtThatHover) {
    struct Case {
        const char* name;
        State state;
        QList<QColor> tint;
        double gap = 0;
        double scale = 1;
        QPointF at;
        bool fades = false;  // in, with the hover
    };
    const std::vector<Case> cases = {
        {"idle, tinted", State::idle, {QColor(255, 120, 40), QColor(40, 120, 255)}},
        {"auxiliary with a gap, twice the scale", State::auxiliary, {}, 20, 2, {3, 2}},
        {"focused, tinted, between pixels", State::focused, {Qt::red}, 0, 1.5, {0.25, 0.5}},
        {"launching: the pulse", State::launching, {Qt::green}, 12, 1},
        {"running, tinted, fading in", State::running, {Qt::red, Qt::blue}, 16, 1.5, {0.5, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope sim;
        QWidget host;
        auto* card = new DockCardBackground(c.state, false, 10, &host);
        card->resize(60, 56);
        card->setColorScheme(ColorScheme::dark);
        card->setTintColors(c.tint);
        card->setStrokeGap(c.gap);
        host.show();
        const QSize pixels = (QSizeF(card->size()) * c.scale).toSize() + QSize(8, 8);
        const auto frame = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(30, 30, 40));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(QTransform(c.scale, 0, 0, c.scale, c.at.x(), c.at.y()));
            draw(p);
            return image;
        };
        const auto expectTheCardAsDrawn = [&] {
            const QImage shown = frame([&](QPainter& p) { card->drawSelf(p, card->rect()); });
            const QImage drawn = frame([&](QPainter& p) {
                p.setOpacity(card->cardOpacity() * card->fadeOpacity());
                DockCardBackground::paint(p, QRectF(card->rect()), c.state, card->hoverProgress(), 10, c.gap,
                                          Qt::BottomEdge, 1, c.tint, card_glimmer::isEnabled(*card),
                                          ColorScheme::dark);
            });
            // Mixing kept layers rounds each one once more than drawing the shapes does.
            EXPECT_LE(test::largestChannelDifference(shown, drawn), 4) << "at hover " << card->hoverProgress();
        };
        expectTheCardAsDrawn();
        card->setHovered(true);
        for (int i = 0; i < 6; ++i) {
            sim.exec().advance(16ms);
            if (c.fades) card->setFadeOpacity((i + 1) / 7.0);
            expectTheCardAsDrawn();
        }
        card->setHovered(false);
        sim.exec().advance(40ms);
        expectTheCardAsDrawn();
        sim.exec().advance(1s);
        ASSERT_EQ(card->hoverProgress(), 0);
        expectTheCardAsDrawn();
    }
}
