#include "EnumTestSupport.h"

#include "VaroMint_Pro/settings/SupportMail.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace varomint;
using namespace enums_test;

namespace {

class SupportMailTest : public ::testing::Test, protected SettingsFixture {};

TEST_F(SupportMailTest, EnglishLinkHasTheEncodedSubjectThenBody) {
    const std::optional<QUrl> url = supportMailURL();
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url->path(), QString(supportEmailAddress()));
    EXPECT_FALSE(supportEmailAddress().isEmpty());
    EXPECT_EQ(url->query(QUrl::FullyEncoded),
              QStringLiteral("subject=VaroMint%20Pro%20Support&body=Describe%20the%20issue%20here:"));
    EXPECT_EQ(url->toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:") + QString(supportEmailAddress()) +
                  QStringLiteral("?subject=VaroMint%20Pro%20Support&body=Describe%20the%20issue%20here:"));
}

TEST_F(SupportMailTest, TranslatedTextsAreLookedUpEachTimeAndEncodedAsQueryValues) {
    const QString subject = QString::fromUtf8("Hilfe f\xC3\xBCr VaroMint Pro & Co");
    const QString body = QStringLiteral("Problem = 1+1 #2? Beschreibung:");
    sim.localizer().setTranslation(QStringLiteral("VaroMint Pro Support"), subject,
                                   QStringLiteral("Support email subject"));
    sim.localizer().setTranslation(QStringLiteral("Describe the issue here:"), body,
                                   QStringLiteral("Support email body prompt"));

    const std::optional<QUrl> url = supportMailURL();
    ASSERT_TRUE(url.has_value());
    // No character of the texts may end a value, start another item or read as a space.
    EXPECT_EQ(url->query(QUrl::FullyEncoded),
              QStringLiteral("subject=Hilfe%20f%C3%BCr%20VaroMint%20Pro%20%26%20Co"
                             "&body=Problem%20%3D%201%2B1%20%232%3F%20Beschreibung:"));
    const QUrlQuery query(*url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);

    sim.localizer().clear();
    EXPECT_EQ(supportMailURL()->query(QUrl::FullyEncoded),
              QStringLiteral("subject=VaroMint%20Pro%20Support&body=Describe%20the%20issue%20here:"));
}

}  // namespace
