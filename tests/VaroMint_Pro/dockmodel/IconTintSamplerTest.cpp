#include "VaroMint_Pro/dock/model/IconTintSampler.h"

#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <string>

#include <gtest/gtest.h>

namespace {

// Four hues in bands of three rows each, equally frequent, met in an order that is neither
// their hue order nor their bucket order.
QImage fourEqualBands() {
    const QList<QColor> bands{QColor(0, 200, 0), QColor(0, 0, 220), QColor(210, 0, 0), QColor(200, 200, 0)};
    QImage image(12, 12, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int i = 0; i < bands.size(); ++i) painter.fillRect(0, 3 * i, 12, 3, bands[i]);
    return image;
}

std::string names(const QList<QColor>& colors) {
    QStringList out;
    for (const QColor& c : colors) out.append(c.name());
    return out.join(u' ').toStdString();
}

TEST(IconTintSampler, EquallyFrequentHuesRankInTheOrderFirstMetOnEveryRun) {
    const std::string expected = "#00c800 #0000dc #d20000 #c8c800";
    const bool wasDeterministic = QHashSeed::globalSeed() == 0;
    QHashSeed::setDeterministicGlobalSeed();
    EXPECT_EQ(names(varomint::sampleDominantColors(fourEqualBands(), 4)), expected) << "seed 0";
    // A rule that follows a hash table's order changes with the seed.
    for (int run = 0; run < 8; ++run) {
        QHashSeed::resetRandomGlobalSeed();
        EXPECT_EQ(names(varomint::sampleDominantColors(fourEqualBands(), 4)), expected) << "random seed, run " << run;
    }
    if (wasDeterministic) QHashSeed::setDeterministicGlobalSeed();
}

TEST(IconTintSampler, TheMoreFrequentHueLeadsAndDarkerCopiesOfTheFirstFillUp) {
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 220));
    QPainter(&image).fillRect(0, 0, 12, 2, QColor(210, 0, 0));
    const QList<QColor> colors = varomint::sampleDominantColors(image, 4);
    const QColor blue(0, 0, 220);
    EXPECT_EQ(names(colors), names({blue, QColor(210, 0, 0), blue.darker(140), blue.darker(160)}));
}

}  // namespace
