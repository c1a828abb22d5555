#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/HoverActionIconOverlayView.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

// An artwork tile of a now-playing widget.
class Artwork : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(255, 80, 120));
        g.setColorAt(1, QColor(80, 60, 220));
        p.fillRect(rect(), g);
        p.fillRect(QRect(width() / 4, height() / 4, width() / 2, 6), Qt::white);
    }
};

class OverlayViewTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    QWidget host;
    Artwork* artwork = new Artwork(&host);
    int plays = 0;

    void SetUp() override {
        host.resize(120, 120);
        artwork->setGeometry(20, 20, 80, 80);
        host.show();
    }
    HoverActionIconOverlay overlay(bool visible) {
        return {.isVisible = visible,
                .systemName = "play.fill",
                .iconSize = 0.3 * 80,
                .blurRadius = 3,
                .foregroundColor = Qt::white,
                .foregroundOpacity = 0.7,
                .shadowOpacity = 0.5,
                .action = [this] { ++plays; }};
    }
    void click(QWidget& w) {
        pointer::click(w, QPointF(40, 40));
    }
};

TEST_F(OverlayViewTest, ShowingBlursTheContentAndFadesTheGlyphIn) {
    HoverActionIconOverlayView view(artwork, overlay(false));
    EXPECT_EQ(view.geometry(), artwork->geometry());
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));  // a hidden glyph takes no click
    click(view);
    EXPECT_EQ(plays, 0);
    const auto centre = [&] {
        const QImage image = host.grab().toImage();
        const double dpr = image.devicePixelRatio();
        return image.pixel(int(60 * dpr), int(62 * dpr));
    };
    const QRgb bare = centre();
    view.setOverlay(overlay(true));
    sim.exec().advance(40ms);
    EXPECT_GT(view.glyphProgress(), view.contentBlur() / 3);  // the glyph's spring is the quicker
    sim.exec().advance(2s);
    EXPECT_NEAR(view.contentBlur(), 3, 1e-3);
    EXPECT_NEAR(view.glyphProgress(), 1, 1e-3);
    EXPECT_FALSE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_GT(qGreen(centre()), qGreen(bare) + 60);  // the white glyph over the artwork
    click(view);
    EXPECT_EQ(plays, 1);
    artwork->move(10, 10);
    EXPECT_EQ(view.geometry(), artwork->geometry());  // follows its content

    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) {
        host.grab().toImage().scaled(240, 240).save(dir + "/hover-action-overlay.png");
    }
}

TEST_F(OverlayViewTest, WithoutAnActionTheGlyphIsDecorationOnly) {
    HoverActionIconOverlay decoration = overlay(true);
    decoration.action = nullptr;
    HoverActionIconOverlayView view(artwork, decoration);
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(view.accessibleName().isEmpty());
}

}  // namespace
