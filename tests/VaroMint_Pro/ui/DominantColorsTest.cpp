#include "VaroMint_Pro/core/ScriptingDefinition.h"
#include "VaroMint_Pro/ui/DominantColors.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/files/RealFileSystem.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage filled(QColor colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QList<double> whites(const QList<QColor>& colours) {
    QList<double> out;
    for (const QColor& c : colours) {
        EXPECT_EQ(c.saturationF(), 0);
        out.append(c.valueF());
    }
    return out;
}

void expectNear(const QList<double>& got, const QList<double>& wanted) {
    ASSERT_EQ(got.size(), wanted.size());
    for (qsizetype i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], wanted[i], 0.005) << i;
}

}  // namespace

TEST(DominantColors, ImagesWithoutColourGiveTheGreyPalette) {
    expectNear(whites(varomint::dominantColors(filled(Qt::transparent), 4)), {0.605, 0.785, 0.445, 0.665});
    expectNear(whites(varomint::dominantColors(filled(QColor(255, 255, 255, 30)), 2)), {0.605, 0.785});  // too faint
    expectNear(whites(varomint::dominantColors(filled(Qt::white), 4)), {0.88, 0.94, 0.72, 0.86});
    EXPECT_TRUE(varomint::dominantColors(QImage(), 2).isEmpty());
}

TEST(DominantColors, OneColourIsFilledUpWithItsVariants) {
    const QList<QColor> colours = varomint::dominantColors(filled(QColor(230, 20, 20)), 4);
    ASSERT_EQ(colours.size(), 4);
    EXPECT_NEAR(colours[0].hueF(), 0, 0.01);
    EXPECT_NEAR(colours[1].hueF(), 0, 0.01);
    EXPECT_NEAR(colours[2].hueF(), 0, 0.01);
    EXPECT_NEAR(colours[3].hueF(), 0.04, 0.01);
    EXPECT_NEAR(colours[0].saturationF(), 0.88, 0.01);  // boosted, then capped
    EXPECT_NEAR(colours[0].valueF(), 0.94, 0.01);
}

TEST(DominantColors, NearHuesCollapseAndTheStrongestComeFirst) {
    // Half a red, a sixth a red across the hue boundary (nearer than 0.07), a third blue.
    QImage image(12, 12, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 12, 6, QColor::fromHsvF(0.01, 0.9, 0.8));
    p.fillRect(0, 6, 12, 2, QColor::fromHsvF(0.985, 0.9, 0.8));
    p.fillRect(0, 8, 12, 4, QColor::fromHsvF(0.6, 0.9, 0.8));
    p.end();
    const QList<QColor> colours = varomint::dominantColors(image, 2);
    ASSERT_EQ(colours.size(), 2);
    EXPECT_NEAR(colours[0].hueF(), 0.01, 0.02);
    EXPECT_NEAR(colours[1].hueF(), 0.6, 0.02);
}

TEST(ScriptingDefinition, TheFirstListedSdefOfTheResourcesFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::RealFileSystem files;
    const platform::Bundle bundle(dir.path(), {});
    EXPECT_FALSE(varomint::firstScriptingDefinitionURL(bundle, files));  // no resources folder

    ASSERT_TRUE(QDir().mkpath(dir.filePath("Contents/Resources")));
    for (const char* name : {"b.sdef", "a.SDEF", "c.sdef", "notes.txt"}) {
        QFile f(dir.filePath(QStringLiteral("Contents/Resources/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(varomint::firstScriptingDefinitionURL(bundle, files), dir.filePath("Contents/Resources/b.sdef"));
}

TEST(ScriptingDefinition, OffersPlayPauseOnlyWhenTheFirstDictionaryIsUtf8TextNamingTheCommand) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::RealFileSystem files;
    const platform::Bundle bundle(dir.path(), {});
    EXPECT_FALSE(varomint::scriptingDefinitionOffersPlayPause(bundle, files));  // no dictionary
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Contents/Resources")));
    const struct {
        QByteArray text;
        bool offers;
    } cases[] = {
        {"<command name=\"playpause\" code=\"hookPlPs\"/>", true},
        {"<command code=\"hookPlPs\"/>", true},
        {"<command name=\"play\"/>", false},
        {"<command name=\"playpause\"/>\xff\xfe", false},  // not UTF-8
        {"", false},
    };
    for (const auto& c : cases) {
        QFile f(dir.filePath("Contents/Resources/Player.sdef"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        EXPECT_EQ(varomint::scriptingDefinitionOffersPlayPause(bundle, files), c.offers) << c.text.toStdString();
    }
}
