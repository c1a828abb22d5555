#include "VaroMint_Pro/scripting/AutomationResponse.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using varomint::encodeAutomationResponse;

TEST(AutomationResponse, EnvelopeIsSortedCompactAndKeepsItsOwnStatusAndCommand) {
    const QJsonObject fields{{u"zeta"_s, 1}, {u"status"_s, u"failed"_s}, {u"command"_s, u"other"_s},
                             {u"nested"_s, QJsonObject{{u"b"_s, true}, {u"a"_s, QJsonArray{1, 2.5, u"x"_s}}}}};
    EXPECT_EQ(encodeAutomationResponse(u"switch profile"_s, fields).value(),
              uR"({"command":"switch profile","nested":{"a":[1,2.5,"x"],"b":true},"status":"ok","zeta":1})"_s);
    EXPECT_EQ(encodeAutomationResponse(u"show switcher"_s).value(), uR"({"command":"show switcher","status":"ok"})"_s);
}

TEST(AutomationResponse, SlashesAreEscapedAndOtherCharactersKept) {
    const QJsonObject fields{{u"path/key"_s, u"a/b \"q\" Ünïcødé ✓"_s}};
    EXPECT_EQ(encodeAutomationResponse(u"get status"_s, fields).value(),
              uR"({"command":"get status","path\/key":"a\/b \"q\" Ünïcødé ✓","status":"ok"})"_s);
}

TEST(AutomationResponse, WindowEnvelopeCarriesTheRecordAndReplacesABodyWindow) {
    const QJsonObject window{{u"id"_s, 42}, {u"title"_s, u"Notes"_s}};
    const QJsonObject fields{{u"window"_s, u"stale"_s}, {u"targetFrame"_s, QJsonObject{{u"x"_s, 0}}}};
    EXPECT_EQ(varomint::encodeWindowAutomationResponse(u"focus window"_s, window, fields).value(),
              uR"({"command":"focus window","status":"ok","targetFrame":{"x":0},"window":{"id":42,"title":"Notes"}})"_s);
}

TEST(AutomationResponse, BareValuesAreWrittenTheSameWay) {
    EXPECT_EQ(varomint::encodeAutomationJson(QJsonObject{{u"windows"_s, QJsonArray{}}}).value(), uR"({"windows":[]})"_s);
    EXPECT_EQ(varomint::encodeAutomationJson(QJsonArray{u"a/b"_s}).value(), uR"(["a\/b"])"_s);
    EXPECT_EQ(varomint::encodeAutomationJson(u"text"_s).value(), uR"("text")"_s);
}

}  // namespace
