#include "VaroMint_Pro/nowplaying/lyrics/LyricLine.h"

#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <vector>

namespace varomint {
void PrintTo(const LyricLine& line, std::ostream* out) {
    *out << line.timestamp << " \"" << line.text.toStdString() << "\"";
}
}  // namespace varomint

namespace {

using namespace Qt::StringLiterals;
using varomint::LyricLine;
using varomint::parseLRC;

struct Case {
    const char* name;
    QString text;
    QList<LyricLine> lines;
};

// Time stamps are compared exactly: each expected value is the sum the parser must form.
const Case kCases[] = {
    {"plain line", u"[00:12.34]Hello"_s, {{12 + 0.34, u"Hello"_s}}},
    {"minutes and trimmed words", u"[01:02.5] world "_s, {{62 + 0.5, u"world"_s}}},
    {"no fraction", u"[00:05]x"_s, {{5, u"x"_s}}},
    {"point without fraction", u"[00:05.]x"_s, {{5, u"x"_s}}},
    {"fraction that is no number", u"[00:05.12x]x"_s, {{5, u"x"_s}}},
    {"fraction cut to milliseconds", u"[00:05.123456]x"_s, {{5 + 0.123, u"x"_s}}},
    {"one-digit fraction", u"[00:00.5]x"_s, {{0.5, u"x"_s}}},
    {"four-digit fraction", u"[00:00.4567]x"_s, {{0.456, u"x"_s}}},
    // A fraction is digits only: a sign or an exponent makes it no number, not a shift in time.
    {"fraction with a minus sign", u"[00:02.-50]Second line\n[00:01.96]First line"_s,
     {{1 + 0.96, u"First line"_s}, {2, u"Second line"_s}}},
    {"fraction with a plus sign", u"[00:02.+5]x"_s, {{2, u"x"_s}}},
    {"fraction with an exponent", u"[00:02.1e2]x"_s, {{2, u"x"_s}}},
    {"no range limits", u"[90:75.0]x"_s, {{5475, u"x"_s}}},
    {"negative minutes", u"[-1:30]x"_s, {{-30, u"x"_s}}},
    {"empty pieces vanish", u"[00::12]x"_s, {{12, u"x"_s}}},
    {"empty part before the point", u"[00:.5]x"_s, {{5, u"x"_s}}},
    {"artist tag", u"[ar:Some Artist]"_s, {}},
    {"length tag", u"[length: 03:25]"_s, {}},
    {"offset tag", u"[offset:+250]"_s, {}},
    {"tag without words", u"[00:12.00]"_s, {}},
    {"tag without words but blanks", u"[00:12.00]  \t "_s, {}},
    {"empty tag", u"[]words"_s, {}},
    {"no tag", u"words"_s, {}},
    {"unclosed tag", u"[00:12.00 words"_s, {}},
    {"three pieces", u"[01:02:03]x"_s, {}},
    {"seconds of points only", u"[00:.]a\n[00:...]b\n[00:02]c"_s, {{2, u"c"_s}}},
    {"leading blank in a number", u"[ 00:05]x"_s, {}},
    {"trailing blank in a number", u"[00 :05]x"_s, {}},
    {"blank before the seconds", u"[00: 05]x"_s, {}},
    {"infinity is no number", u"[inf:00]x\n[00:nan]y"_s, {}},
    {"hexadecimal is no number", u"[0x1:00]x"_s, {}},
    {"exponent", u"[1e1:00]x"_s, {{600, u"x"_s}}},
    {"overflowing time stamps", u"[1e400:00]x\n[00:1e400]y\n[1e307:00]z\n[00:01]w"_s, {{1, u"w"_s}}},
    {"blanks around tag and words", u"   [00:01.00]   a   "_s, {{1, u"a"_s}}},
    {"brackets in the words", u"[00:01.00]  [x]"_s, {{1, u"[x]"_s}}},
    {"only the first tag counts", u"[00:10.00][00:20.00]Chorus"_s, {{10, u"[00:20.00]Chorus"_s}}},
    {"unicode space separators", u"\u3000[00:01]\u00A0a\u2003"_s, {{1, u"a"_s}}},
    {"stable sort", u"[00:20.00]b\n[00:10.00]a\n[00:10.00]c"_s, {{10, u"a"_s}, {10, u"c"_s}, {20, u"b"_s}}},
    {"every line separator",
     u"[00:01]a\u000B[00:02]b\u000C[00:03]c\r[00:04]d\u0085[00:05]e\u2028[00:06]f\u2029[00:07]g"_s,
     {{1, u"a"_s}, {2, u"b"_s}, {3, u"c"_s}, {4, u"d"_s}, {5, u"e"_s}, {6, u"f"_s}, {7, u"g"_s}}},
    {"empty text", u""_s, {}},
    {"metadata only", u"[ar:A]\n[ti:T]\n[al:B]\n[by:me]"_s, {}},
};

class LrcParser : public ::testing::TestWithParam<Case> {};

TEST_P(LrcParser, GivesTheTimedLines) {
    const QList<LyricLine> lines = parseLRC(GetParam().text);
    EXPECT_EQ(std::vector(lines.begin(), lines.end()),
              std::vector(GetParam().lines.begin(), GetParam().lines.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, LrcParser, ::testing::ValuesIn(kCases), [](const auto& paramInfo) {
    std::string name = paramInfo.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(LrcParserLineEnds, CrLfGivesTheSameLinesAsLf) {
    const QString lf = u"[ar:A]\n[00:01.50]one\n\n[00:03]two\n[00:02]three\n"_s;
    QString crlf = lf;
    crlf.replace(u"\n"_s, u"\r\n"_s);
    EXPECT_EQ(parseLRC(crlf), parseLRC(lf));
    EXPECT_EQ(parseLRC(lf).size(), 3);
}

}  // namespace
