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

}  // namespace
