// Property lists from outside (settings files, backups): every input is read or refused with
// our error, in work bounded by its size, and whatever is read can be written back.
#include "Platform/codec/Plist.h"
#include "Platform/codec/ValuesBuiltMeter.h"
#include "Platform/test/Mutator.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
namespace plist = platform::plist;

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

qint64 workBound(const QByteArray& input) { return std::min<qint64>(1'000'000, 64 * std::max<qint64>(1, input.size())); }
qint64 byteBound(const QByteArray& input) { return std::max<qint64>(16 * 1024 * 1024, 8 * input.size()); }

// The bytes of text and data a caller meets walking `value`, a shared object once per reference.
qint64 bytesHeld(const Value& value) {
    switch (value.type()) {
    case Value::Type::string: return value.toString()->size() * 2;
    case Value::Type::data: return value.toData()->size();
    case Value::Type::list: {
        qint64 bytes = 0;
        for (const Value& item : value.list()) bytes += bytesHeld(item);
        return bytes;
    }
    case Value::Type::map: {
        qint64 bytes = 0;
        for (auto it = value.map().cbegin(); it != value.map().cend(); ++it)
            bytes += it.key().size() * 2 + bytesHeld(it.value());
        return bytes;
    }
    default: return 0;
    }
}

// The rules every input obeys; returns whether it was read.
bool expectReadOrRefused(const QByteArray& input, const std::string& what) {
    platform::codec::ValuesBuiltMeter meter;
    const auto read = plist::parse(input);
    EXPECT_LE(meter.count(), workBound(input) + 1) << what;
    if (read) {
        // Writing back copies every reference; past the bound that alone would take gigabytes.
        const qint64 bytes = bytesHeld(*read);
        EXPECT_LE(bytes, byteBound(input)) << what;
        if (bytes > byteBound(input)) return true;
    }
    if (!read) {
        EXPECT_EQ(read.error().domain, QStringLiteral("NSCocoaErrorDomain")) << what;
        EXPECT_EQ(read.error().code, 3840) << what;
        EXPECT_FALSE(read.error().text.isEmpty()) << what;
        return false;
    }
    const auto written = plist::writeBinary(*read);
    EXPECT_TRUE(written) << what << ": read but not written back: "
                         << (written ? "" : written.error().text.toStdString());
    if (!written) return true;
    const auto again = plist::parse(*written);
    EXPECT_TRUE(again && *again == *read) << what << ": changed on the way back: " << read->debugText().toStdString();
    // The XML writer writes only what reads back, and refuses the text XML cannot hold.
    const auto xml = plist::writeXml(*read);
    if (xml) EXPECT_TRUE(plist::parse(*xml)) << what << ": written as XML that does not read";
    else EXPECT_EQ(xml.error().code, 3851) << what;
    return true;
}

TEST(PlistHostileInput, FoundFaultsAreRefusedOrRoundTrip) {
    const struct {
        const char* file;
        bool refused;
    } cases[] = {
        // A NUL in a dictionary key used to abort the process inside the library.
        {"plist-utf16-dict-key-with-nul-abort.bplist", true},
        {"backup-dict-key-with-nul-abort.bplist", true},
        // 124 and 198 bytes that expanded to millions of values, read twice over.
        {"plist-shared-refs-expansion-slow-33s.bplist", true},
        {"plist-shared-refs-expansion-dos.bplist", true},
        // 1,698 and 5,188 bytes referring 102,400 and 319,225 times to one string of 1,000 and
        // 4,000 characters: 205 MB and 2.6 GB of text once each reference holds its copy.
        {"plist-shared-string-refs-1698-bytes-202mb.bplist", true},
        {"plist-shared-string-refs-5188-bytes-2.4gb.bplist", true},
        // Once read, then refused by the writer: a NUL in a string, a date of 1932 just before
        // the first one the writer can hold.
        {"plist-utf16-string-with-nul-not-rewritable.bplist", true},
        {"backup-string-with-nul-export-fails.bplist", true},
        {"plist-date-1932-not-rewritable.bplist", true},
    };
    for (const auto& c : cases) {
        const QByteArray input = fixture(c.file);
        ASSERT_FALSE(input.isEmpty()) << c.file;
        EXPECT_EQ(!expectReadOrRefused(input, c.file), c.refused) << c.file;
    }
}

TEST(PlistHostileInput, TextThatNoStringCanHoldIsRefusedAsReadInBothForms) {
    // UTF-16 "a", NUL; an unpaired high surrogate; an ASCII string with a high byte.
    const QByteArray strings[] = {QByteArray("\x62\x00\x61\x00\x00", 5), QByteArray("\x61\xd8\x3d", 3),
                                  QByteArray("\x52\x61\xe9", 3)};
    for (const QByteArray& object : strings) {
        QByteArray file = "bplist00" + object;
        const QByteArray table(1, char(8));
        QByteArray trailer(32, 0);
        trailer[6] = 1;
        trailer[7] = 1;
        trailer[15] = 1;                          // one object
        trailer[31] = char(8 + object.size());    // the offset table's position
        file += table + trailer;
        const auto r = plist::parse(file);
        ASSERT_FALSE(r) << object.toHex().toStdString() << " read as " << r->debugText().toStdString();
        EXPECT_EQ(r.error().code, 3840);
    }
    for (const char* xml : {"<plist><string>a&#0;b</string></plist>", "<plist><dict><key>&#0;</key><true/></dict></plist>",
                            "<plist><string>&#xD800;</string></plist>"})
        EXPECT_FALSE(plist::parse(QByteArray(xml))) << xml;
}

// An XML reader reads a raw carriage return, alone or before a line feed, as a line feed.
TEST(PlistHostileInput, CarriageReturnsSurviveTheXmlForm) {
    const QByteArray input = fixture("plist-string-with-cr.bplist");
    const auto read = plist::parse(input);
    ASSERT_TRUE(read);
    ASSERT_EQ(*read, Value(QStringLiteral("a\rb")));
    const Value values[] = {
        *read,
        Value(QStringLiteral("\r")),
        Value(QStringLiteral("a\r\nb\n\r")),
        Value(ValueMap{{QStringLiteral("key\r"), Value(ValueList{Value(QStringLiteral("\r\r"))})}}),
    };
    for (const Value& value : values) {
        const auto xml = plist::writeXml(value);
        ASSERT_TRUE(xml) << value.debugText().toStdString();
        const auto again = plist::parse(*xml);
        ASSERT_TRUE(again) << xml->toStdString();
        EXPECT_EQ(*again, value) << xml->toStdString();
    }
}

TEST(PlistHostileInput, XmlEntitiesCannotMultiplyText) {
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\">"
                              "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><plist><string>&b;&b;&b;</string></plist>";
    const auto r = plist::parse(laughs);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code, 3840);
}

TEST(PlistHostileInput, MutatedInputIsReadOrRefusedWithinItsWorkBound) {
    const ValueMap settings{
        {"dockIconSize", 48.0},
        {"dockPosition", "\"bottom\""},
        {"hiddenRunningApps", ValueList{"com.apple.mail", "com.apple.Safari"}},
        {"lastAutomaticBackupDate", QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250), Qt::UTC)},
        {"customIcon", QByteArray("\x89PNG\r\n", 6)},
        {"nested", ValueMap{{"caf\u00e9 \U0001F600", ValueList{-1, 2.5, false, ValueMap{}}}}},
        {"count", qint64(1) << 40},
    };
    // Many references to one large string and one large data object (the writer stores each once).
    const ValueList sharing{QString(1000, u's'), QByteArray(1000, 'd'), QString(1000, u's'), QByteArray(1000, 'd')};
    ValueList shared;
    for (int i = 0; i < 16; ++i) shared.append(sharing);
    QList<QByteArray> corpus{*plist::writeBinary(Value(settings)), *plist::writeXml(Value(settings)),
                             *plist::writeBinary(Value(ValueList{Value(settings), Value(settings)})),
                             *plist::writeBinary(Value(shared))};
    for (const char* name : {"plist-shared-refs-expansion-slow-33s.bplist", "plist-utf16-dict-key-with-nul-abort.bplist",
                             "plist-date-1932-not-rewritable.bplist", "plist-shared-string-refs-1698-bytes-202mb.bplist"})
        corpus.append(fixture(name));

    platform::test::Mutator mutator(corpus);
    int read = 0;
    for (int i = 0; i < 4000; ++i) {
        const QByteArray input = mutator.next();
        read += expectReadOrRefused(input, "mutant " + std::to_string(i) + " " + input.left(64).toHex().toStdString());
        if (::testing::Test::HasFailure()) break;
    }
    // Mutants that still parse are what tests the way back.
    EXPECT_GT(read, 100);
}

}  // namespace
