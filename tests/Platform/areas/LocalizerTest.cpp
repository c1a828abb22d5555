#include "Platform/locale/QtLocalizer.h"
#include "Platform/sim/SimLocalizer.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::QtLocalizer;
using platform::sim::SimLocalizer;

TEST(SimLocalizer, LooksUpByEnglishAndCommentAndFallsBackToEnglish) {
    SimLocalizer localizer;
    localizer.setTranslation(QStringLiteral("Open"), QStringLiteral("Öffnen"), QStringLiteral("menu item"));
    localizer.setTranslation(QStringLiteral("Open"), QStringLiteral("Offen"), QStringLiteral("state of a folder"));
    localizer.setTranslation(QStringLiteral("Quit"), QStringLiteral("Beenden"));
    // A translation is handed out as planted, even one whose placeholders are wrong.
    localizer.setTranslation(QStringLiteral("%1 windows"), QStringLiteral("%2 Fenster %@"));

    const struct {
        const char* english;
        const char* comment;
        const char* expected;
    } cases[] = {
        {"Open", "menu item", "Öffnen"},
        {"Open", "state of a folder", "Offen"},
        {"Open", "", "Open"},                     // no entry without a comment
        {"Open", "some other use", "Open"},
        {"Quit", "menu item", "Beenden"},         // an entry without comment serves every comment
        {"Quit", "", "Beenden"},
        {"%1 windows", "count", "%2 Fenster %@"},
        {"Not translated", "anything", "Not translated"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localizer.localized(QString::fromUtf8(c.english), QString::fromUtf8(c.comment)),
                  QString::fromUtf8(c.expected))
            << c.english << " / " << c.comment;
    }

    localizer.clear();
    EXPECT_EQ(localizer.localized(QStringLiteral("Quit"), {}), QStringLiteral("Quit"));
}

TEST(SimLocalizer, PreferredLanguagesAreTheTestsChoice) {
    SimLocalizer localizer;
    EXPECT_EQ(localizer.preferredLanguages(), QStringList{QStringLiteral("en")});
    localizer.setPreferredLanguages({QStringLiteral("de-DE"), QStringLiteral("en")});
    EXPECT_EQ(localizer.preferredLanguages(), (QStringList{QStringLiteral("de-DE"), QStringLiteral("en")}));
}

// Answers one (context, source, disambiguation) triple and records what it was asked.
class OneEntryTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
        lastContext = QString::fromUtf8(context);
        lastDisambiguation = disambiguation ? QString::fromUtf8(disambiguation) : QString();
        if (lastContext == QLatin1String("Localizable") && QString::fromUtf8(source) == QStringLiteral("Größe") &&
            lastDisambiguation == QStringLiteral("dock size"))
            return QStringLiteral("Size");
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable QString lastContext;
    mutable QString lastDisambiguation;
};

TEST(QtLocalizer, PassesTheCommentAsDisambiguationAndFallsBackToEnglish) {
    auto translator = std::make_unique<OneEntryTranslator>();
    auto* probe = translator.get();
    QtLocalizer localizer({QStringLiteral("en")}, std::move(translator));

    EXPECT_EQ(localizer.localized(QStringLiteral("Größe"), QStringLiteral("dock size")), QStringLiteral("Size"));
    EXPECT_EQ(probe->lastContext, QStringLiteral("Localizable"));
    EXPECT_EQ(probe->lastDisambiguation, QStringLiteral("dock size"));

    EXPECT_EQ(localizer.localized(QStringLiteral("Größe"), QStringLiteral("font size")), QStringLiteral("Größe"));
    EXPECT_EQ(localizer.localized(QStringLiteral("Unknown"), {}), QStringLiteral("Unknown"));
    EXPECT_TRUE(probe->lastDisambiguation.isEmpty());
}

TEST(QtLocalizer, WithoutTranslationsEverythingStaysEnglish) {
    auto localizer = QtLocalizer::load({QStringLiteral("de"), QStringLiteral("fr")}, QStringLiteral(":/no-such-folder"),
                                       QStringLiteral("VaroMintPro"));
    ASSERT_NE(localizer, nullptr);
    EXPECT_EQ(localizer->localized(QStringLiteral("Settings…"), QStringLiteral("menu item")), QStringLiteral("Settings…"));
    EXPECT_EQ(localizer->preferredLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
}

}  // namespace
