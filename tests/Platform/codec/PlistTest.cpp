#include "Platform/codec/Plist.h"

#include "Platform/codec/ValuesBuiltMeter.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
namespace plist = platform::plist;

constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();
constexpr qint64 kInt64Min = std::numeric_limits<qint64>::min();

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

Value everyType(const QDateTime& date) {
    return Value(ValueMap{
        {"bool", true},
        {"false", false},
        {"int", 42},
        {"minusOne", -1},
        {"int64Min", kInt64Min},
        {"int64Max", kInt64Max},
        {"real", 2.5},
        {"tiny", 5e-324},
        {"string", QStringLiteral("caf\u00e9 & <tags> \U0001F600")},
        {"empty", QString()},
        {"date", date},
        {"data", QByteArray("\x00\x01\xff", 3)},
        {"list", ValueList{1, "two", ValueList{}, ValueMap{}}},
        {"map", ValueMap{{"nested", ValueMap{{"deeper", ValueList{false}}}}}},
    });
}

Value nestedLists(int depth) {
    Value v = ValueList{};
    for (int i = 1; i < depth; ++i) v = ValueList{v};
    return v;
}

QByteArray nestedXml(int depth) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) xml += "<array>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return xml + "</plist>";
}

// A binary list from raw objects; references and offsets are 4 bytes, object 0 is the top.
QByteArray binaryList(const std::vector<QByteArray>& objects) {
    QByteArray out = "bplist00";
    std::vector<quint32> offsets;
    for (const QByteArray& o : objects) {
        offsets.push_back(quint32(out.size()));
        out += o;
    }
    const quint64 table = quint64(out.size());
    for (quint32 off : offsets) {
        out += QByteArray(4, 0);
        qToBigEndian(off, out.data() + out.size() - 4);
    }
    QByteArray trailer(32, 0);
    trailer[6] = 4;
    trailer[7] = 4;
    qToBigEndian(quint64(objects.size()), trailer.data() + 8);
    qToBigEndian(quint64(table), trailer.data() + 24);
    return out + trailer;
}

QByteArray arrayOf(std::initializer_list<quint32> refs) {
    QByteArray o(1, char(0xA0 | refs.size()));
    for (quint32 r : refs) {
        o += QByteArray(4, 0);
        qToBigEndian(r, o.data() + o.size() - 4);
    }
    return o;
}

// A marker of `kind` (0x4 data, 0x5 ASCII string, 0xA array) with its element count.
QByteArray counted(int kind, quint32 count) {
    if (count < 15) return QByteArray(1, char(kind << 4 | int(count)));
    QByteArray o(6, 0);
    o[0] = char(kind << 4 | 0x0F);
    o[1] = char(0x12);  // a 4-byte integer follows
    qToBigEndian(count, o.data() + 2);
    return o;
}

QByteArray arrayOfCopies(quint32 count, quint32 ref) {
    QByteArray o = counted(0xA, count);
    for (quint32 i = 0; i < count; ++i) {
        o += QByteArray(4, 0);
        qToBigEndian(ref, o.data() + o.size() - 4);
    }
    return o;
}

void expectReadError(const platform::Result<Value>& r, const char* what) {
    ASSERT_FALSE(r) << what << " parsed as " << r->debugText().toStdString();
    EXPECT_EQ(r.error().domain, QStringLiteral("NSCocoaErrorDomain")) << what;
    EXPECT_EQ(r.error().code, 3840) << what;
    EXPECT_FALSE(r.error().text.isEmpty()) << what;
}

TEST(Plist, BinaryRoundTripsEveryType) {
    const Value value = everyType(utc(2024, 2, 29, 23, 59, 58, 123));
    const auto bytes = plist::writeBinary(value);
    ASSERT_TRUE(bytes) << bytes.error().text.toStdString();
    EXPECT_TRUE(bytes->startsWith("bplist00"));
    const auto back = plist::parse(*bytes);
    ASSERT_TRUE(back) << back.error().text.toStdString();
    EXPECT_EQ(*back, value) << back->debugText().toStdString();
}

TEST(Plist, XmlRoundTripsEveryTypeAtWholeSeconds) {
    const Value value = everyType(utc(2024, 2, 29, 23, 59, 58));
    const auto text = plist::writeXml(value);
    ASSERT_TRUE(text) << text.error().text.toStdString();
    EXPECT_TRUE(text->contains("<plist version=\"1.0\">"));
    EXPECT_TRUE(text->contains("<integer>-1</integer>"));
    const auto back = plist::parse(*text);
    ASSERT_TRUE(back) << back.error().text.toStdString();
    EXPECT_EQ(*back, value) << back->debugText().toStdString();
}

TEST(Plist, TopLevelScalarsRoundTrip) {
    const Value values[] = {Value(true), Value(-1), Value(kInt64Min), Value(0.1), Value("bottom"),
                            Value(QByteArray("xyz")), Value(utc(2001, 1, 1))};
    for (const Value& v : values) {
        for (auto write : {&plist::writeBinary, &plist::writeXml}) {
            const auto bytes = write(v);
            ASSERT_TRUE(bytes) << v.debugText().toStdString();
            EXPECT_EQ(plist::parse(*bytes).value_or(Value()), v) << v.debugText().toStdString();
        }
    }
}

TEST(Plist, SignedIntegersSurviveTheUnsignedStore) {
    for (qint64 i : {qint64(-1), kInt64Min, kInt64Max, qint64(0), qint64(4294967296), qint64(-4294967297)}) {
        for (auto write : {&plist::writeBinary, &plist::writeXml}) {
            const auto back = plist::parse(*write(Value(i)));
            ASSERT_TRUE(back);
            EXPECT_EQ(back->toInteger(), i);
            EXPECT_TRUE(back->isInteger());
        }
    }
}

struct DateCase {
    const char* name;
    QDateTime written;
    QDateTime binaryReadsBack;
    QDateTime xmlReadsBack;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class PlistDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(PlistDates, ConvertByFloorAndWholeSecondsBefore2001) {
    const auto& c = GetParam();
    const auto binary = plist::parse(*plist::writeBinary(Value(c.written)));
    ASSERT_TRUE(binary) << binary.error().text.toStdString();
    EXPECT_EQ(binary->toDate(), c.binaryReadsBack) << binary->debugText().toStdString();
    const auto xml = plist::parse(*plist::writeXml(Value(c.written)));
    ASSERT_TRUE(xml) << xml.error().text.toStdString();
    EXPECT_EQ(xml->toDate(), c.xmlReadsBack) << xml->debugText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Plist, PlistDates,
    ::testing::Values(
        DateCase{"referenceDate", utc(2001, 1, 1), utc(2001, 1, 1), utc(2001, 1, 1)},
        DateCase{"oneMillisecond", utc(2001, 1, 1, 0, 0, 0, 1), utc(2001, 1, 1, 0, 0, 0, 1), utc(2001, 1, 1)},
        DateCase{"recent", utc(2023, 3, 8, 20, 26, 40, 999), utc(2023, 3, 8, 20, 26, 40, 999), utc(2023, 3, 8, 20, 26, 40)},
        DateCase{"lastWritable", utc(2069, 1, 19, 3, 14, 7, 999), utc(2069, 1, 19, 3, 14, 7, 999), utc(2069, 1, 19, 3, 14, 7)},
        DateCase{"before2001RoundsUp", utc(2000, 12, 31, 23, 59, 58, 600), utc(2000, 12, 31, 23, 59, 59), utc(2000, 12, 31, 23, 59, 59)},
        DateCase{"before2001RoundsDown", utc(1990, 6, 1, 12, 0, 0, 400), utc(1990, 6, 1, 12), utc(1990, 6, 1, 12)},
        DateCase{"early1933", utc(1933, 1, 1), utc(1933, 1, 1), utc(1933, 1, 1)}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Plist, EveryMillisecondOfASecondRoundTripsInBinary) {
    // The store keeps a double of seconds; truncating its microseconds would lose a millisecond.
    for (const QDateTime& second : {utc(2001, 1, 1, 0, 0, 1), utc(2060, 7, 1, 12)}) {
        for (int ms = 0; ms < 1000; ++ms) {
            const QDateTime date = second.addMSecs(ms);
            const auto back = plist::parse(*plist::writeBinary(Value(date)));
            ASSERT_TRUE(back);
            ASSERT_EQ(back->toDate(), date) << date.toString(Qt::ISODateWithMs).toStdString();
        }
    }
}

TEST(Plist, DatesOutside1932To2069AreRefused) {
    for (const QDateTime& date : {utc(1932, 6, 1), utc(1900, 1, 1), utc(2069, 6, 1), utc(2100, 1, 1)}) {
        for (auto write : {&plist::writeBinary, &plist::writeXml}) {
            const auto r = write(Value(ValueMap{{"when", date}}));
            ASSERT_FALSE(r) << date.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(r.error().code, 3851);
            EXPECT_TRUE(r.error().text.contains(QStringLiteral("1932-2069")));
        }
    }
}

TEST(Plist, MalformedInputIsRefusedWithAMessage) {
    const QByteArray valid = *plist::writeBinary(everyType(utc(2020, 1, 1)));
    QByteArray badRef = binaryList({arrayOf({7})});
    QByteArray badOffset = binaryList({arrayOf({})});
    badOffset[badOffset.size() - 32 - 1] = char(0x7f);
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("hello")},
        {"binaryHeaderOnly", QByteArray("bplist00")},
        {"binaryGarbage", QByteArray("bplist00") + QByteArray(64, 'x')},
        {"binaryTruncated", valid.left(valid.size() - 10)},
        {"binaryReferencePastEnd", badRef},
        {"binaryOffsetPastEnd", badOffset},
        {"xmlUnclosed", QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer>")},
        {"xmlMismatched", QByteArray("<plist version=\"1.0\"><array></dict></plist>")},
        {"xmlNoPlist", QByteArray("<html><body/></html>")},
    };
    for (const auto& [name, bytes] : cases) expectReadError(plist::parse(bytes), name);
}

TEST(Plist, HandCraftedBinaryIsRead) {
    // [1, [true]]: checks the crafted form the shape tests below rely on.
    const QByteArray one("\x10\x01", 2);
    const auto r = plist::parse(binaryList({arrayOf({1, 2}), one, arrayOf({3}), QByteArray("\x09")}));
    ASSERT_TRUE(r) << r.error().text.toStdString();
    EXPECT_EQ(*r, Value(ValueList{1, ValueList{true}}));
}

TEST(Plist, InputOver64MiBIsRefused) {
    constexpr qsizetype kLimit = 64 * 1024 * 1024;
    // One data object sized so that the whole file is exactly 64 MiB.
    const qsizetype probe = kLimit / 2;  // same length-field widths as the real payload
    const qsizetype overhead = plist::writeBinary(Value(QByteArray(probe, 'd')))->size() - probe;
    const QByteArray payload(kLimit - overhead, 'd');
    const QByteArray atLimit = *plist::writeBinary(Value(payload));
    ASSERT_EQ(atLimit.size(), kLimit);
    EXPECT_EQ(plist::parse(atLimit).value_or(Value()), Value(payload));

    const auto r = plist::parse(atLimit + '\0');
    expectReadError(r, "oversized");
    EXPECT_TRUE(r.error().text.contains(QStringLiteral("64 MiB")));
}

TEST(Plist, NestingBeyond512LevelsIsRefused) {
    EXPECT_EQ(plist::parse(nestedXml(512)).value_or(Value()), nestedLists(512));
    expectReadError(plist::parse(nestedXml(513)), "xml 513");
    // Deep enough to overflow the stack of a recursive reader.
    expectReadError(plist::parse(nestedXml(1'000'000)), "xml 1000000");

    const auto deepest = plist::writeBinary(nestedLists(512));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(plist::parse(*deepest).value_or(Value()), nestedLists(512));
    const auto tooDeep = plist::writeBinary(nestedLists(513));
    ASSERT_FALSE(tooDeep);
    EXPECT_EQ(tooDeep.error().code, 3851);
    EXPECT_FALSE(plist::writeXml(nestedLists(513)));
}

TEST(Plist, BinaryChainsCyclesAndSharedObjectsAreBounded) {
    std::vector<QByteArray> chain;
    for (quint32 i = 0; i < 200'000; ++i) chain.push_back(arrayOf({i + 1}));
    chain.push_back(QByteArray("\x09"));
    expectReadError(plist::parse(binaryList(chain)), "deep chain");

    expectReadError(plist::parse(binaryList({arrayOf({0})})), "array holding itself");

    // Each level refers twice to the next: 40 levels expand to 2^40 values, 20 levels to 2^21,
    // well within the old limit of 2^24 values, and each refused after work bounded by the input.
    for (const quint32 levels : {40u, 20u}) {
        std::vector<QByteArray> doubling;
        for (quint32 i = 0; i < levels; ++i) doubling.push_back(arrayOf({i + 1, i + 1}));
        doubling.push_back(QByteArray("\x09"));
        const QByteArray input = binaryList(doubling);
        platform::codec::ValuesBuiltMeter meter;
        const auto r = plist::parse(input);
        expectReadError(r, "doubling");
        EXPECT_TRUE(r.error().text.contains(QStringLiteral("expands")));
        EXPECT_LE(meter.count(), 64 * input.size() + 1) << levels;
    }
}

TEST(Plist, SharedObjectsWithinTheInputsBoundAreRead) {
    // One string referred to 2,000 times: 2,001 values from about 8 KiB.
    std::vector<QByteArray> objects{QByteArray(1, char(0xAF)) + QByteArray("\x11\x07\xd0", 3)};
    for (int i = 0; i < 2000; ++i) objects[0] += QByteArray("\0\0\0\x01", 4);
    objects.push_back(QByteArray("\x53" "abc", 4));
    const auto r = plist::parse(binaryList(objects));
    ASSERT_TRUE(r) << r.error().text.toStdString();
    EXPECT_EQ(r->list().size(), 2000);
    EXPECT_EQ(r->list().last(), Value("abc"));
}

TEST(Plist, ASharedObjectIsDecodedOnceAndSharedByEveryReference) {
    // [s, s, d, d, [s, d], [s, d], {s: d}, {s: d}]: one string, data, list and dictionary object each.
    const QString text(40, u't');
    const QByteArray data(40, 'd');
    const QByteArray dict = QByteArray("\xD1\0\0\0\x01\0\0\0\x02", 9);
    const auto r = plist::parse(binaryList({arrayOf({1, 1, 2, 2, 3, 3, 4, 4}), counted(0x5, 40) + text.toLatin1(),
                                            counted(0x4, 40) + data, arrayOf({1, 2}), dict}));
    ASSERT_TRUE(r) << r.error().text.toStdString();
    const Value pair(ValueList{text, data});
    const Value map(ValueMap{{text, data}});
    EXPECT_EQ(*r, Value(ValueList{text, text, data, data, pair, pair, map, map}));
    const ValueList& list = r->list();
    ASSERT_EQ(list.size(), 8);
    const QChar* chars = list[0].toString()->constData();
    EXPECT_EQ(list[1].toString()->constData(), chars);
    EXPECT_EQ(list[4].list()[0].toString()->constData(), chars);
    EXPECT_EQ(list[6].map().firstKey().constData(), chars);
    EXPECT_EQ(list[3].toData()->constData(), list[2].toData()->constData());
    EXPECT_EQ(&list[5].list(), &list[4].list());
    EXPECT_EQ(&list[7].map(), &list[6].map());
}

TEST(Plist, ASharedContainerReachedDeeperStillKeepsTheDepthLimit) {
    // Object 1 nests 500 lists; the top refers to it directly and again through a chain of
    // lists, so its deepest list lies at 500, then at 500 + the chain's length.
    for (const quint32 chain : {11u, 12u}) {
        std::vector<QByteArray> objects{arrayOf({1, 501})};
        for (quint32 i = 1; i < 500; ++i) objects.push_back(arrayOf({i + 1}));
        objects.push_back(arrayOf({}));
        for (quint32 i = 0; i + 1 < chain; ++i) objects.push_back(arrayOf({502 + i}));
        objects.push_back(arrayOf({1}));
        const auto r = plist::parse(binaryList(objects));
        if (chain == 11) {
            ASSERT_TRUE(r) << r.error().text.toStdString();
            Value viaChain = nestedLists(500);
            for (quint32 i = 0; i < chain; ++i) viaChain = ValueList{viaChain};
            EXPECT_EQ(*r, Value(ValueList{nestedLists(500), viaChain}));
        } else {
            expectReadError(r, "beyond 512 levels through the chain");
        }
    }
}

TEST(Plist, TextAndDataCountedPerReferenceAreBoundedToo) {
    // One object of 8 KiB in memory (4,096 ASCII characters or 8,192 bytes) referred to 2,048
    // times: 16 MiB, the most a small input may expand to; once more is refused.
    const QByteArray objects[] = {counted(0x5, 4096) + QByteArray(4096, 'a'), counted(0x4, 8192) + QByteArray(8192, 'd')};
    for (const QByteArray& object : objects) {
        for (const quint32 references : {2048u, 2049u}) {
            const auto r = plist::parse(binaryList({arrayOfCopies(references, 1), object}));
            if (references == 2048) {
                ASSERT_TRUE(r) << r.error().text.toStdString();
                EXPECT_EQ(r->list().size(), 2048);
                EXPECT_EQ(r->list().last(), r->list().first());
            } else {
                expectReadError(r, "past the bytes");
                EXPECT_TRUE(r.error().text.contains(QStringLiteral("bytes"))) << r.error().text.toStdString();
            }
        }
    }
}

TEST(Plist, ALargeSettingsFileIsNeverRefused) {
    ValueMap settings;
    for (int i = 0; i < 400; ++i) settings.insert(QStringLiteral("setting%1").arg(i), i % 2 ? Value(i) : Value(true));
    ValueList bundles;
    for (int i = 0; i < 20'000; ++i) bundles.append(QStringLiteral("com.example.app%1").arg(i % 50));
    settings.insert("hiddenRunningApps", bundles);
    settings.insert("dockProfiles", QString(200'000, u'x'));
    for (auto write : {&plist::writeBinary, &plist::writeXml}) {
        const auto bytes = write(Value(settings));
        ASSERT_TRUE(bytes);
        const auto back = plist::parse(*bytes);
        ASSERT_TRUE(back) << back.error().text.toStdString();
        EXPECT_EQ(*back, Value(settings));
    }
}

TEST(Plist, WritesRefuseWhatThePropertyListCannotHold) {
    const QString unpaired = QStringLiteral("a") + QChar(char16_t(0xD83D));
    const Value unwritable[] = {Value(), Value(ValueList{1, Value()}), Value(QString::fromLatin1("a\0b", 3)),
                                Value(ValueMap{{QString::fromLatin1("k\0ey", 4), 1}}), Value(unpaired),
                                Value(ValueMap{{unpaired, 1}})};
    for (const Value& v : unwritable) {
        for (auto write : {&plist::writeBinary, &plist::writeXml}) {
            const auto r = write(v);
            ASSERT_FALSE(r) << v.debugText().toStdString();
            EXPECT_EQ(r.error().code, 3851);
            EXPECT_FALSE(r.error().text.isEmpty());
        }
    }
    // Text XML cannot hold, even as a character reference, is refused by the XML writer alone;
    // tab, line feed and carriage return are kept.
    const Value xmlCannotHold[] = {Value(QStringLiteral("a\x1F")), Value(ValueMap{{QStringLiteral("k\x01"), 1}}),
                                   Value(ValueList{QStringLiteral("\x0B")}), Value(QString(QChar(char16_t(0xFFFE))))};
    for (const Value& v : xmlCannotHold) {
        const auto xml = plist::writeXml(v);
        ASSERT_FALSE(xml) << v.debugText().toStdString();
        EXPECT_EQ(xml.error().code, 3851);
        const auto binary = plist::writeBinary(v);
        ASSERT_TRUE(binary);
        EXPECT_EQ(plist::parse(*binary).value_or(Value()), v);
    }
    const Value kept(QStringLiteral("a\tb\nc"));
    EXPECT_EQ(plist::parse(plist::writeXml(kept).value_or(QByteArray())).value_or(Value()), kept);
    // An absent member means no entry.
    const auto r = plist::parse(*plist::writeBinary(Value(ValueMap{{"gone", Value()}, {"kept", 1}})));
    EXPECT_EQ(r.value_or(Value()), Value(ValueMap{{"kept", 1}}));
}

TEST(Plist, UnsupportedKindsAreRefused) {
    // A keyed-archive UID (marker 0x80) has no Value.
    expectReadError(plist::parse(binaryList({arrayOf({1}), QByteArray("\x80\x05", 2)})), "uid");
}

}  // namespace
