// The modules depend one way: the platform layer on Qt alone, the window-tracking and settings
// libraries on the platform layer and never on each other or on the application.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

const QStringList kModules{QStringLiteral("Platform"), QStringLiteral("Quellarix"), QStringLiteral("Corvalle"),
                           QStringLiteral("VaroMint_Pro"), QStringLiteral("VaroMintWidgetSDK")};

// The modules each library may include; the application may include them all.
const struct {
    const char* module;
    QStringList allowed;
} kAllowed[] = {
    {"Platform", {QStringLiteral("Platform")}},
    {"Quellarix", {QStringLiteral("Quellarix"), QStringLiteral("Platform")}},
    {"Corvalle", {QStringLiteral("Corvalle"), QStringLiteral("Platform")}},
};

QString sourceRoot() { return QDir(QStringLiteral(VAROMINT_FIXTURES_DIR "/../..")).canonicalPath(); }

// The module a path from the source root lies in; none outside the modules.
std::optional<QString> moduleOf(const QString& path) {
    const QString first = path.section(u'/', 0, 0);
    if (path.contains(u'/') && kModules.contains(first)) return first;
    return std::nullopt;
}

// The path from the source root that `file` (itself from the root) names by `included`: a
// relative include is read from the file's folder, any other from the root.
QString resolved(const QString& file, const QString& included) {
    if (!included.startsWith(u"./") && !included.startsWith(u"../")) return included;
    return QDir::cleanPath(QFileInfo(file).path() + u'/' + included);
}

// True when `file` of a library may include `included`; a file of the application or of no
// module may include anything, and any file may include what lies in no module (Qt, std).
bool mayInclude(const QString& file, const QString& included) {
    const std::optional<QString> own = moduleOf(file);
    const std::optional<QString> target = moduleOf(resolved(file, included));
    if (!own || !target) return true;
    for (const auto& [module, allowed] : kAllowed)
        if (*own == QLatin1String(module)) return allowed.contains(*target);
    return true;
}

struct Scan {
    QStringList files;
    QStringList violations;
};

Scan scanLibraries() {
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^">]+)[">])"),
                                            QRegularExpression::MultilineOption);
    const QDir root(sourceRoot());
    Scan scan;
    for (const auto& rule : kAllowed) {
        QDirIterator files(root.filePath(QString::fromLatin1(rule.module)), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = root.relativeFilePath(files.next());
            scan.files.append(path);
            QFile file(root.filePath(path));
            if (!file.open(QIODevice::ReadOnly)) {
                scan.violations.append(path + QStringLiteral(" (unreadable)"));
                continue;
            }
            auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const QString included = matches.next().captured(1);
                if (!mayInclude(path, included)) scan.violations.append(path + QStringLiteral(" includes ") + included);
            }
        }
    }
    return scan;
}

TEST(ModuleOrderTest, EveryLibraryIncludesOnlyTheModulesBelowIt) {
    const Scan scan = scanLibraries();
    for (const auto& rule : kAllowed) {
        const QString module = QString::fromLatin1(rule.module) + u'/';
        EXPECT_TRUE(std::ranges::any_of(scan.files, [&](const QString& f) { return f.startsWith(module); }))
            << "no sources found under " << (sourceRoot() + u'/' + module).toStdString();
    }
    EXPECT_TRUE(scan.violations.isEmpty()) << scan.violations.join(u'\n').toStdString();
}

TEST(ModuleOrderTest, TheRuleReadsEachIncludeAsTheCompilerFindsIt) {
    const struct {
        const char* file;
        const char* included;
        bool allowed;
    } cases[] = {
        {"Platform/core/Platform.h", "Platform/core/Clock.h", true},
        {"Platform/core/Platform.h", "QtCore/QObject", true},
        {"Platform/core/Platform.h", "Quellarix/Quellarix.h", false},
        {"Platform/sim/SimDesktop.cpp", "Corvalle/controls/SettingsRow.h", false},
        {"Platform/test/TestPlatform.h", "VaroMint_Pro/app/AppDelegate.h", false},
        {"Platform/core/Platform.h", "../../VaroMint_Pro/ui/Geometry.h", false},
        {"Quellarix/Quellarix.cpp", "Platform/ax/AX.h", true},
        {"Quellarix/windows/WindowTracker.cpp", "VaroMint_Pro/previews/VaroMintService.h", false},
        {"Quellarix/windows/WindowTracker.cpp", "Corvalle/controls/SettingsRow.h", false},
        {"Quellarix/windows/WindowTracker.cpp", "./WindowRepository.h", true},
        {"Corvalle/controls/SettingsRow.cpp", "Platform/symbols/Symbols.h", true},
        {"Corvalle/controls/SettingsRow.cpp", "Quellarix/Quellarix.h", false},
        {"Corvalle/controls/SettingsRow.cpp", "VaroMint_Pro/settings/Defaults.h", false},
        {"Corvalle/controls/SettingsRow.cpp", "../shell/SettingsWindow.h", true},
        {"VaroMint_Pro/app/AppDelegate.cpp", "Quellarix/Quellarix.h", true},
        {"VaroMint_Pro/app/AppDelegate.cpp", "Corvalle/controls/SettingsRow.h", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mayInclude(QString::fromLatin1(c.file), QString::fromLatin1(c.included)), c.allowed)
            << c.file << " includes " << c.included;
}

}  // namespace
