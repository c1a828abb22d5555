// A settings file damaged or crafted outside the program: the domain either reads it, and then
// writes the same settings back, or sets it aside whole before it writes anything.
#include "Platform/codec/Plist.h"
#include "Platform/codec/ValuesBuiltMeter.h"
#include "Platform/defaults/FileDefaultsDomain.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/test/Mutator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DefaultsFileHostileInput, MutatedFilesAreReadAndWrittenBackOrKeptAside) {
    const ValueMap settings{{"dockIconSize", 48.0},
                            {"dockPosition", "\"bottom\""},
                            {"hiddenRunningApps", ValueList{"com.apple.mail"}},
                            {"lastAutomaticBackupDate", QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15, 250), Qt::UTC)},
                            {"displayDockPositionMapping", ValueMap{{"37D8832A", "\"left\""}}}};
    QFile nulKey(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/plist-utf16-dict-key-with-nul-abort.bplist"));
    ASSERT_TRUE(nulKey.open(QIODevice::ReadOnly));
    // Mostly text: far more of its mutants still parse, and test the way back.
    const QByteArray xml = *platform::plist::writeXml(Value(settings));
    // Many references to one long string: the writer keeps the string once.
    const ValueMap sharing{{"hiddenRunningApps", ValueList(64, QString(1000, u'x'))}};
    const QList<QByteArray> corpus{*platform::plist::writeBinary(Value(settings)), xml, xml, nulKey.readAll(),
                                   *platform::plist::writeBinary(Value(sharing))};

    QTemporaryDir dir;
    platform::RealFileSystem fs;
    platform::VirtualClock clock;
    platform::VirtualExecutor exec{clock};
    const QString file = dir.path() + QStringLiteral("/com.example.app.plist");
    platform::test::Mutator mutator(corpus);
    int read = 0;
    for (int i = 0; i < 300 && !::testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE("mutant " + std::to_string(i));
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(dir.filePath(name));
        const QByteArray input = mutator.next();
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(input);
        }
        platform::codec::ValuesBuiltMeter meter;
        platform::FileDefaultsDomain domain(QStringLiteral("com.example.app"), file, fs, exec.main());
        EXPECT_LE(meter.count(), std::min<qint64>(1'000'000, 64 * std::max<qint64>(1, input.size())) + 1);
        const ValueMap loaded = domain.persistentDomain();
        domain.set(QStringLiteral("touched"), true);
        ASSERT_TRUE(domain.synchronize());

        ValueMap expected = loaded;
        expected.insert(QStringLiteral("touched"), true);
        EXPECT_EQ(platform::plist::parse(readFile(file)).value_or(Value()), Value(expected));
        if (domain.loadFailed()) {
            EXPECT_TRUE(loaded.isEmpty());
            EXPECT_EQ(readFile(file + QStringLiteral(".corrupt")), input);
        } else {
            ++read;
            EXPECT_FALSE(QFile::exists(file + QStringLiteral(".corrupt")));
        }
    }
    EXPECT_GT(read, 10);
}

TEST(DefaultsFileHostileInput, AFileThatExpandsPastItsBytesIsKeptAside) {
    // 9 KB referring 2,100 times to one string of 4,000 characters: 16.8 MB of text once read.
    const QByteArray input =
        *platform::plist::writeBinary(Value(ValueMap{{"hiddenRunningApps", ValueList(2100, QString(4000, u'x'))}}));
    ASSERT_LT(input.size(), 10'000);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/com.example.app.plist");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(input);
    }
    platform::RealFileSystem fs;
    platform::VirtualClock clock;
    platform::VirtualExecutor exec{clock};
    platform::FileDefaultsDomain domain(QStringLiteral("com.example.app"), file, fs, exec.main());
    ASSERT_TRUE(domain.loadFailed());
    EXPECT_TRUE(domain.loadFailure()->reason.contains(QStringLiteral("bytes"))) << domain.loadFailure()->reason.toStdString();
    EXPECT_TRUE(domain.persistentDomain().isEmpty());
}

}  // namespace
