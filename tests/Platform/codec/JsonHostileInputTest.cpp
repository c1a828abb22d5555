// JSON from outside (stored records, scenario files): every input is read or refused with our
// error, builds no more values than it has bytes, and whatever is read is written back unchanged.
#include "Platform/codec/Json.h"
#include "Platform/codec/ValuesBuiltMeter.h"
#include "Platform/test/Mutator.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using platform::Value;
namespace json = platform::json;

TEST(JsonHostileInput, MutatedInputIsReadOrRefusedAndRoundTrips) {
    QFile bom(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/json-bom-key-with-escape-roundtrip.json"));
    ASSERT_TRUE(bom.open(QIODevice::ReadOnly));
    const QList<QByteArray> corpus{
        bom.readAll(),
        R"({"id":"default","name":"Dock","configuration":{"zones":[{"edge":"leading","items":[]}]},"backgroundImageOpacity":0.3})",
        R"([{"red":0.25,"green":1,"blue":0},"\"bottom\"",null,-12,1e-7,true,"caf\u00e9 \ud83d\ude00 \/ \" \\"])",
        R"({"keyCode":49,"modifiers":1048576,"nested":{"a":[[[]]],"b":{}}})",
    };
    platform::test::Mutator mutator(corpus);
    int read = 0;
    for (int i = 0; i < 4000 && !::testing::Test::HasFailure(); ++i) {
        const QByteArray input = mutator.next();
        const std::string what = "mutant " + std::to_string(i) + ": " + input.toStdString();
        platform::codec::ValuesBuiltMeter meter;
        const auto parsed = json::parse(input);
        EXPECT_LE(meter.count(), input.size()) << what;
        if (!parsed) {
            EXPECT_EQ(parsed.error().code, 3840) << what;
            EXPECT_FALSE(parsed.error().text.isEmpty()) << what;
            continue;
        }
        ++read;
        const auto written = json::write(*parsed);
        ASSERT_TRUE(written) << what << ": " << written.error().text.toStdString();
        const auto again = json::parse(*written);
        ASSERT_TRUE(again) << what << " wrote " << written->toStdString();
        EXPECT_EQ(*again, *parsed) << what << " wrote " << written->toStdString();
    }
    EXPECT_GT(read, 100);
}

// Text already held as a string (stored settings) is read by a direct reader that leaves what
// it does not share with Qt's reader to Qt's; both must give the same answer on every input.
void expectTextReadsAsBytes(const QString& text, const std::string& what) {
    const auto fromText = json::parse(text);
    const auto fromBytes = json::parse(text.toUtf8());
    ASSERT_EQ(bool(fromText), bool(fromBytes)) << what;
    if (fromText) EXPECT_EQ(*fromText, *fromBytes) << what << " read as " << fromText->debugText().toStdString();
    else EXPECT_EQ(fromText.error().text, fromBytes.error().text) << what;
}

TEST(JsonHostileInput, TextReadsAsItsBytesDo) {
    const char16_t* edges[] = {
        u"2.0", u"-2.5e3", u"1e2", u"1E+2", u"0.0", u"-0", u"-0.0", u"0e0", u"1e-400", u"1e400", u"1e-310",
        u"9007199254740992.0", u"9223372036854775807", u"-9223372036854775808", u"9223372036854775808",
        u"-9223372036854775809", u"123456789012345678901234567890", u"0.1", u"3.14159265358979323846", u"01",
        u"1.", u".5", u"-", u"+1", u"1e", u"[1,]", u"{\"a\":1,}", u"{\"a\":1,\"a\":null}", u"{\"a\":null,\"a\":2}",
        u"\"\\ud83d\\ude00\"", u"\"\\ud83d\"", u"\"\\ude00\"", u"\"\\ud83d\\u0041\"", u"\"\\u0000\"",
        u"\"\\uFFFE\"", u"\"\uFFFF\"", u"\"\uFDD0\"", u"\"\U0001F600\"", u"\"\t\"",
        u"\"\\x\"", u"\"\uFEFF\"", u"\"a\uFEFF\"", u"\"\\uFEFF\"", u"\"\\ufeffa\"", u"\uFEFF[]", u"\"\\u00e9\\u00E9\"", u" [ true , false , null ] ",
        u"\u00A0[]", u"[\f]", u"tru", u"nulls", u"{\"b\":2,\"a\":1}", u"{1:2}", u"[\"unterminated]",
    };
    for (const char16_t* edge : edges) {
        const QString text = QString::fromUtf16(edge);
        expectTextReadsAsBytes(text, text.toStdString());
    }
    for (const char16_t unpaired : {char16_t(0xD83D), char16_t(0xDE00)})
        expectTextReadsAsBytes(QStringLiteral("\"a") + QChar(unpaired) + QStringLiteral("b\""), "an unpaired surrogate");
    expectTextReadsAsBytes(QString(300, u'[') + QString(300, u']'), "deep nesting");
    expectTextReadsAsBytes(QString(1000, u'[') + QString(1000, u']'), "deeper nesting");

    platform::test::Mutator mutator({
        R"({"id":"default","name":"Dock","configuration":{"pinnedItems":[{"app":{"bundleIdentifier":"a","name":"A"}}]}})",
        R"([{"red":0.25,"green":1,"blue":0},"\"bottom\"",null,-12,1e-7,2.0,true,"caf\u00e9 \ud83d\ude00 \/ \" \\"])",
        "[\"caf\xc3\xa9 \xf0\x9f\x98\x80\",{\"\xef\xbb\xbfk\":[1.5e300,-0.0,123456789]}]",
    });
    for (int i = 0; i < 4000 && !::testing::Test::HasFailure(); ++i) {
        const QByteArray input = mutator.next();
        expectTextReadsAsBytes(QString::fromUtf8(input), "mutant " + std::to_string(i) + ": " + input.toStdString());
    }
}

}  // namespace
