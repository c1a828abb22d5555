#include "VaroMint_Pro/previews/stats/FluidGradientText.h"
#include "VaroMint_Pro/previews/stats/LastFocusedInlineText.h"
#include "VaroMint_Pro/previews/stats/PreviewImageCenter.h"
#include "VaroMint_Pro/previews/stats/ProcessStatsInlineText.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/KeptPicture.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using varomint::FluidGradientText;
using varomint::LastFocusedInlineText;
using varomint::ProcessStats;
using varomint::ProcessStatsInlineText;

TEST(ProcessStatsTextTest, CpuAndMemoryParts) {
    platform::test::SimScope sim;
    struct Case {
        double cpu;
        qint64 memory;
        const char* text;
    };
    const Case cases[] = {
        {12.4, 524'288'000, "CPU 12%  RAM 500 MB"},
        {1234.5, 1'073'741'824, "CPU 999%  RAM 1.0 GB"},
        {0, 1'072'693'248, "CPU 0%  RAM 1023 MB"},
        {99.6, 5'905'580'032, "CPU 100%  RAM 5.5 GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProcessStatsInlineText::text(true, ProcessStats{c.cpu, c.memory}), QString::fromUtf8(c.text));
}

TEST(ProcessStatsTextTest, NothingAndNoSpaceWhenDisabledOrWithoutFigures) {
    platform::test::SimScope sim;
    ProcessStatsInlineText withoutStats(true, std::nullopt);
    ProcessStatsInlineText disabled(false, ProcessStats{10, 1 << 20});
    for (ProcessStatsInlineText* label : {&withoutStats, &disabled}) {
        EXPECT_FALSE(label->isShown());
        EXPECT_EQ(label->sizeHint(), QSize(0, 0));
    }
    ProcessStatsInlineText shown(true, ProcessStats{10, 1 << 20});
    EXPECT_GT(shown.sizeHint().width(), 0);
}

TEST(LastFocusedTextTest, NowUnderAMinuteElseTheLargestUnit) {
    platform::test::SimScope sim;
    const QDateTime now = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
    struct Case {
        qint64 secondsAgo;
        const char* text;
    };
    const Case cases[] = {
        {59, "now"}, {0, "now"}, {-10, "now"}, {60, "1m"}, {59 * 60 + 59, "59m"}, {3600, "1h"},
        {25 * 3600, "1d"}, {3 * 86400 + 7200, "3d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastFocusedInlineText::text(true, now.addSecs(-c.secondsAgo), now), QString::fromUtf8(c.text))
            << c.secondsAgo;
    EXPECT_FALSE(LastFocusedInlineText::text(false, now, now));
    EXPECT_FALSE(LastFocusedInlineText::text(true, std::nullopt, now));
}

TEST(LastFocusedTextTest, TheViewReadsThePlatformClock) {
    platform::test::SimScope sim;
    const QDateTime now = sim.clock().now();
    LastFocusedInlineText label(true, now.addSecs(-7200));
    EXPECT_EQ(label.text(), QStringLiteral("2h"));
    label.setContent(true, std::nullopt);
    EXPECT_EQ(label.sizeHint(), QSize(0, 0));
}

TEST(InlineLabelsTest, TheLabelFadesInAtTheGlobalSpeed) {
    platform::test::SimScope sim;
    varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), 2.0);
    ProcessStatsInlineText label(true, std::nullopt);
    label.resize(200, 16);
    label.setContent(true, ProcessStats{5, 1 << 20});
    // 0.2 s at twice the speed: done after 0.1 s.
    sim.exec().advance(60ms);
    const QImage halfway = label.grab().toImage();
    sim.exec().advance(60ms);
    const QImage done = label.grab().toImage();
    // How far the text stands out from the ground at its strongest.
    auto darkest = [](const QImage& image) {
        const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
        int contrast = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                contrast = std::max(contrast, std::abs(qGray(image.pixel(x, y)) - qGray(ground)));
        return contrast;
    };
    EXPECT_LT(darkest(halfway), darkest(done));
    EXPECT_GT(darkest(done), 0);
}

TEST(PreviewImageCenterTest, AViewsOwnCentreUnlessItSetsTheGuide) {
    QWidget view;
    view.resize(100, 80);
    EXPECT_EQ(varomint::PreviewImageCenter::of(view), 40);
    varomint::PreviewImageCenter::set(view, 30);
    EXPECT_EQ(varomint::PreviewImageCenter::of(view), 30);
    EXPECT_EQ(varomint::PreviewImageCenter::alignedTop(view, 50), 20);
    varomint::PreviewImageCenter::clear(view);
    EXPECT_EQ(varomint::PreviewImageCenter::of(view), 40);
}

TEST(FluidGradientTextTest, TheNameRunsFromTheFirstColourToTheLast) {
    platform::test::SimScope sim;
    QFont font;
    font.setPointSize(15);
    font.setWeight(QFont::DemiBold);
    FluidGradientText text(QStringLiteral("WWWWWWWW"), {QColor(255, 0, 0), QColor(0, 0, 255)});
    text.setFont(font);
    text.resize(text.sizeHint());
    QImage image(text.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    text.render(&image);
    // The reddest and the bluest drawn pixel of each half.
    auto tint = [&](int from, int to) {
        double red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 200) continue;
                red += c.red();
                blue += c.blue();
            }
        return red - blue;
    };
    EXPECT_GT(tint(0, image.width() / 4), 0);
    EXPECT_LT(tint(3 * image.width() / 4, image.width()), 0);
}

// The header row as the preview panel lays it out, for a look at the labels together.
TEST(InlineLabelsTest, RendersTheHeaderRow) {
    platform::test::SimScope sim;
    QWidget row;
    row.setAutoFillBackground(true);
    QPalette palette = row.palette();
    palette.setColor(QPalette::Window, QColor(40, 40, 44));
    palette.setColor(QPalette::WindowText, Qt::white);
    row.setPalette(palette);
    auto* layout = new QVBoxLayout(&row);
    auto* header = new QHBoxLayout;
    QFont font;
    font.setPointSize(13);
    font.setWeight(QFont::DemiBold);
    auto* name = new FluidGradientText(QStringLiteral("Safari Technology Preview"),
                                       {QColor(255, 94, 58), QColor(255, 42, 104), QColor(137, 80, 255)});
    name->setFont(font);
    auto* stats = new ProcessStatsInlineText(true, ProcessStats{12.4, 524'288'000});
    header->addWidget(name);
    header->addWidget(stats);
    header->addStretch();
    header->setSpacing(6);
    layout->addLayout(header);
    auto* focused = new LastFocusedInlineText(true, sim.clock().now().addSecs(-300));
    layout->addWidget(focused);
    auto* now = new LastFocusedInlineText(true, sim.clock().now());
    layout->addWidget(now);
    row.resize(360, 90);
    row.show();
    sim.exec().advance(1s);
    sim.processQtEvents();
    EXPECT_GE(stats->width(), stats->sizeHint().width());
    EXPECT_EQ(focused->text(), QStringLiteral("5m"));
    EXPECT_EQ(now->text(), QStringLiteral("now"));
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
        row.grab().save(dir + QStringLiteral("/inline-labels.png"));
}

}  // namespace
