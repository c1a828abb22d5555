// A test includes its own support by a path that says it is a test ("support/...", "fixtures/...",
// "tests/<Module>/<folder>/..."): a path that starts with a module's name names a header of that
// module, so no one mistakes a fixture for part of the program.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString repositoryRoot() { return QDir(QStringLiteral(VAROMINT_FIXTURES_DIR "/../..")).canonicalPath(); }

// "file includes path" for every module-looking include under `folder` that names no module header.
QStringList testHeadersIncludedAsModuleHeaders(const QString& folder) {
    static const QRegularExpression include(
        QStringLiteral(R"re(^\s*#\s*include\s+"((?:Platform|Quellarix|Corvalle|VaroMint_Pro)/[^"]+)")re"),
        QRegularExpression::MultilineOption);
    const QDir root(repositoryRoot());
    QStringList found;
    QDirIterator files(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found.append(root.relativeFilePath(path) + QStringLiteral(" (unreadable)"));
            continue;
        }
        auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QString included = matches.next().captured(1);
            if (!QFileInfo::exists(root.filePath(included)))
                found.append(root.relativeFilePath(path) + QStringLiteral(" includes ") + included);
        }
    }
    return found;
}

TEST(TestIncludePathsTest, AModulePathInATestNamesAHeaderOfThatModule) {
    ASSERT_TRUE(QDir(repositoryRoot()).exists(QStringLiteral("tests/VaroMint_Pro"))) << repositoryRoot().toStdString();
    for (const char* folder : {"tests", "bench"}) {
        const QStringList found = testHeadersIncludedAsModuleHeaders(QString::fromLatin1(folder));
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

}  // namespace
