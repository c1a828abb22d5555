#include "FolderRowsTestSupport.h"

#include "VaroMint_Pro/panels/WidgetIconButton.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using varomint::WidgetIconButton;

TEST(WidgetIconButtonTest, SizesAreFixedCirclesWithTheirSymbolSize) {
    platform::test::SimScope sim;
    const struct {
        WidgetIconButton::Size size;
        int side;
        double symbol;
    } cases[] = {{WidgetIconButton::Size::small, 22, 11}, {WidgetIconButton::Size::medium, 28, 13},
                 {WidgetIconButton::Size::large, 36, 16}};
    for (const auto& c : cases) {
        WidgetIconButton button(QStringLiteral("minus"), c.size, false, false);
        EXPECT_EQ(button.sizeHint(), QSize(c.side, c.side));
        EXPECT_EQ(button.minimumSize(), button.maximumSize()) << "fixed";
        EXPECT_EQ(WidgetIconButton::symbolSize(c.size), c.symbol);
    }
}

TEST(WidgetIconButtonTest, ADisabledButtonTakesNoClickAndDrawsFaded) {
    platform::test::SimScope sim;
    int clicks = 0;
    const auto render = [&](bool disabled) {
        WidgetIconButton button(QStringLiteral("arrow.up"), WidgetIconButton::Size::large, true, disabled);
        QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
        folderrowstest::clickCentre(button);
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage enabled = render(false);
    EXPECT_EQ(clicks, 1);
    const QImage disabled = render(true);
    EXPECT_EQ(clicks, 1) << "no click while disabled";
    const QPoint centre(18, 18);
    EXPECT_GT(qAlpha(enabled.pixel(4, 18)), 0) << "the active circle";
    EXPECT_NEAR(qAlpha(disabled.pixel(4, 18)), qAlpha(enabled.pixel(4, 18)) * WidgetIconButton::kDisabledOpacity, 3);
    EXPECT_LT(qAlpha(disabled.pixel(centre)), qAlpha(enabled.pixel(centre)));
}

TEST(WidgetIconButtonTest, TheActiveLookAndSymbolFollowTheirSetters) {
    platform::test::SimScope sim;
    WidgetIconButton button(QStringLiteral("arrow.up"), WidgetIconButton::Size::small, false, false);
    const auto circleAlpha = [&] {
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return qAlpha(image.pixel(3, 11));
    };
    EXPECT_EQ(circleAlpha(), 0) << "an idle button draws no circle";
    button.setActive(true);
    EXPECT_GT(circleAlpha(), 0);
    button.setSystemName(QStringLiteral("minus"));
    EXPECT_EQ(button.systemName(), "minus");
}

}  // namespace
