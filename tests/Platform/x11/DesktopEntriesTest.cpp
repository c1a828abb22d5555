#include "PathPrefix.h"

#include "Platform/bundle/Constants.h"
#include "Platform/bundle/RealBundles.h"
#include "Platform/x11/DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace varomint::test {
namespace {

using platform::x11::DesktopEntries;

// What a command line gives: its arguments, or a refusal whose reason holds this text.
struct Refused {
    QString why;
};
using Outcome = std::variant<QStringList, Refused>;

void expectCommand(const QString& exec, const Outcome& expected) {
    const auto command = DesktopEntries::commandOf(exec);
    if (const auto* arguments = std::get_if<QStringList>(&expected)) {
        ASSERT_TRUE(command) << qPrintable(command.error());
        EXPECT_EQ(*command, *arguments) << qPrintable(command->join(" | "));
    } else {
        ASSERT_FALSE(command) << qPrintable(command->join(u'|'));
        EXPECT_TRUE(command.error().contains(std::get<Refused>(expected).why)) << qPrintable(command.error());
    }
}

// Dropped files reach an application through its first file code, as paths or as URLs, each one
// argument whatever it holds; an application without a file code is not started with files.
TEST(DesktopEntriesExec, FilesArePassedThroughTheFirstFileCode) {
    const QList<QUrl> files{QUrl::fromLocalFile("/home/ann/a b.txt"), QUrl::fromLocalFile("/home/ann/-c.txt")};
    const struct {
        const char* exec;
        std::optional<QStringList> arguments;
    } cases[] = {
        {"editor %f", QStringList{"editor", "/home/ann/a b.txt"}},
        {"editor --open %F", QStringList{"editor", "--open", "/home/ann/a b.txt", "/home/ann/-c.txt"}},
        {"viewer %U", QStringList{"viewer", "file:///home/ann/a%20b.txt", "file:///home/ann/-c.txt"}},
        {"viewer %u %F", QStringList{"viewer", "file:///home/ann/a%20b.txt"}},
        {"viewer --x=%f", std::nullopt},
        {"tool --x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        const auto command = DesktopEntries::commandOf(QString::fromLatin1(c.exec), files);
        if (c.arguments) {
            ASSERT_TRUE(command) << qPrintable(command.error());
            EXPECT_EQ(*command, *c.arguments);
        } else {
            ASSERT_FALSE(command);
            EXPECT_EQ(command.error(), QStringLiteral("the application takes no files"));
        }
    }
    EXPECT_EQ(DesktopEntries::commandOf("editor %F"), QStringList{"editor"});
}

// Dragged text/uri-list entries from any source: only an absolute local path becomes a path
// argument, and an invalid URL no URL argument, so a drag source never picks the options or the
// folder another program starts with.
TEST(DesktopEntriesExec, FilesThatNameNoAbsoluteLocalPathAreRefused) {
    const auto fixture = [](const char* name) {
        QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QMimeData dragged;
        dragged.setData(QStringLiteral("text/uri-list"), file.readAll());
        EXPECT_EQ(dragged.urls().size(), 1) << name;
        return dragged.urls().value(0);
    };
    const struct {
        QUrl file;
        const char* exec;
    } cases[] = {
        {fixture("drag-uri-list-file-url-starting-with-dash.txt"), "editor %f"},
        {fixture("drag-uri-list-file-url-starting-with-dash.txt"), "editor %F"},
        {QUrl(QStringLiteral("file:Doc.txt")), "editor %F"},
        {fixture("drag-uri-list-file-url-with-percent-00.txt"), "editor %f"},
        {fixture("drag-uri-list-file-url-with-colon-path.txt"), "editor %f"},
        {fixture("drag-uri-list-file-url-with-colon-path.txt"), "editor %F"},
        {fixture("drag-uri-list-file-url-with-bad-host.txt"), "editor %F"},
        {fixture("drag-uri-list-file-url-with-bad-host.txt"), "viewer %U"},
        {fixture("drag-uri-list-https-url-with-bad-port.txt"), "viewer %u"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec + (u' ' + c.file.toString()).toStdString());
        const auto command = DesktopEntries::commandOf(QString::fromLatin1(c.exec), {c.file, QUrl::fromLocalFile("/home/ann/a.txt")});
        EXPECT_FALSE(command) << qPrintable(command->join(u'|'));
    }
}

TEST(DesktopEntriesExec, ArgumentsFollowTheQuotingAndEscapeRules) {
    struct Case {
        QString exec;  // as written in the file
        Outcome outcome;
    };
    const QList<Case> cases{
        {"app  --a b ", QStringList{"app", "--a", "b"}},
        // Only the ASCII space separates arguments.
        {QStringLiteral("app a\u00A0b"), QStringList{"app", QStringLiteral("a\u00A0b")}},
        {QStringLiteral("app a\u3000b"), QStringList{"app", QStringLiteral("a\u3000b")}},
        {"app a\vb", QStringList{"app", "a\vb"}},
        {"app a\rb", QStringList{"app", "a\rb"}},
        // Inside quotes a backslash escapes " ` $ and itself, and is itself before anything else.
        {R"(sh -c "echo \"a b\"")", QStringList{"sh", "-c", R"(echo "a b")"}},
        {R"(app "\$HOME \`x\`" "a\qb")", QStringList{"app", "$HOME `x`", R"(a\qb)"}},
        {R"(app "a;b|c" "")", QStringList{"app", "a;b|c", ""}},
        // The value's string escapes come first: four backslashes quote one.
        {R"(app "a\\\\b")", QStringList{"app", R"(a\b)"}},
        {R"(app a\sb "c\sd")", QStringList{"app", "a", "b", "c d"}},
        {R"(app a\rb)", QStringList{"app", "a\rb"}},
        {R"(app a\tb)", Refused{"U+0009 outside quotes"}},
        {R"(app a\nb)", Refused{"U+000A outside quotes"}},
        {R"(app a\\b)", Refused{R"("\" outside quotes)"}},
        // Reserved characters must be quoted.
        {"app a\tb", Refused{"U+0009 outside quotes"}},
        {"app $HOME", Refused{R"("$" outside quotes)"}},
        {"app ~/x", Refused{R"("~" outside quotes)"}},
        {"app a;b", Refused{R"(";" outside quotes)"}},
        {"app 'a b'", Refused{R"("'" outside quotes)"}},
        {"app a>b", Refused{R"(">" outside quotes)"}},
        {"app *", Refused{R"("*" outside quotes)"}},
        {"app (x)", Refused{R"("(" outside quotes)"}},
        {"app `x`", Refused{R"("`" outside quotes)"}},
        {R"(app --x="a b")", Refused{R"(""" outside quotes)"}},
        {R"(app """x""")", Refused{"after its closing quote"}},
        {R"(app "a b)", Refused{"not closed"}},
        {R"(app "a b\")", Refused{"not closed"}},
        // Field codes stand for no files here; an unknown one makes the line invalid.
        {"app --file=%f %U 100%% %i%c%k", QStringList{"app", "--file=", "100%"}},
        {"app %z", Refused{"unknown field code %z"}},
        {"app 50%", Refused{R"("%" at the end of an argument)"}},
        {"%f", Refused{"no program"}},
        {"", Refused{"no program"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.exec));
        expectCommand(c.exec, c.outcome);
    }
}

// Entries from outside, read as the catalogue reads its folders.
TEST(DesktopEntriesExec, FixtureEntriesKeepTheirFirstExecAndArguments) {
    DesktopEntries entries({QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/desktop-entries")});
    struct Case {
        QString id;
        Outcome outcome;
    };
    const QList<Case> cases{
        {"backslash-quote", QStringList{"sh", "-c", R"(echo "a b")"}},
        {"cr-midline", QStringList{"good\rExec=evil"}},
        // A key spelled "Exec\u00A0", a later entry group: neither overrides the first Exec.
        {"desktop-exec-key-with-nbsp-overrides-exec", QStringList{"/usr/bin/good"}},
        {"desktop-second-entry-group-overrides-exec", QStringList{"/usr/bin/good"}},
        {"ideographic-space-split", QStringList{QStringLiteral("/usr/bin/foo\u3000--evil")}},
        {"nbsp-split", QStringList{QStringLiteral("/usr/bin/foo\u00A0--evil")}},
        {"vt-split", QStringList{"/usr/bin/foo\v--evil"}},
        {"percent-code", Refused{"unknown field code %z"}},
        {"triple-quote", Refused{"after its closing quote"}},
        {"relative-program", QStringList{"../../tmp/x", "--y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.id));
        const auto entry = entries.entry(c.id);
        ASSERT_TRUE(entry);
        expectCommand(entry->exec, c.outcome);
    }
    // A NUL would cut an argument short when the program starts: the entry is refused.
    EXPECT_FALSE(entries.entry("nul-arg"));
    EXPECT_EQ(entries.entries().size(), cases.size());
}

TEST(DesktopEntriesExec, OnlyABareProgramNameIsLookedUpInPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("bin"));
    QFile tool(dir.path() + "/tool");
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::copy(tool.fileName(), dir.path() + "/bin/tool"));
    const PathPrefix path(dir.path() + "/bin");

    const auto named = DesktopEntries::launchOf("tool --x");
    const auto full = DesktopEntries::launchOf(dir.path() + "/tool");
    // From each PATH folder "../tool" would reach the file above it.
    const auto relative = DesktopEntries::launchOf("../tool --x");
    const auto missing = DesktopEntries::launchOf("no-such-tool-anywhere");
    const auto invalid = DesktopEntries::launchOf("tool $x");

    ASSERT_TRUE(named) << qPrintable(named.error());
    EXPECT_EQ(named->program, dir.path() + "/bin/tool");
    EXPECT_EQ(named->arguments, QStringList{"--x"});
    ASSERT_TRUE(full) << qPrintable(full.error());
    EXPECT_EQ(full->program, dir.path() + "/tool");
    EXPECT_TRUE(full->arguments.isEmpty());
    ASSERT_FALSE(relative);
    EXPECT_TRUE(relative.error().contains("neither a full path nor a bare name")) << qPrintable(relative.error());
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains("not found"));
    ASSERT_FALSE(invalid);
    EXPECT_TRUE(invalid.error().contains("outside quotes"));
}

TEST(DesktopEntriesFile, AFileLongerThanTheLimitIsRefusedRatherThanCut) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, qint64 size) {
        // The limit falls inside the Exec line, after its first argument.
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Cut\n#";
        const QByteArray exec = "\nExec=app --keep --safe\n";
        const qint64 padding = size - head.size() - exec.size();
        QFile file(dir.path() + u'/' + name + ".desktop");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head + QByteArray(padding, 'x') + exec);
        return file.fileName();
    };
    const QString atLimit = write("at-limit", DesktopEntries::kMaxFileSize);
    const QString beyond = write("beyond", DesktopEntries::kMaxFileSize + 8);
    const auto kept = DesktopEntries::read("at-limit", atLimit);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->exec, "app --keep --safe");
    EXPECT_FALSE(DesktopEntries::read("beyond", beyond));
    DesktopEntries entries({dir.path()});
    EXPECT_TRUE(entries.entry("at-limit"));
    EXPECT_FALSE(entries.entry("beyond"));
}

TEST(DesktopEntriesFile, KeysAreSeparatedFromValuesByAsciiSpacesOnly) {
    const auto parsed = DesktopEntries::parse(
        "x", "/x.desktop",
        "# comment\n[Desktop Entry]\r\nType = Application\r\nName=Tool\u00A0Box\nName=Other\n"
        "Icon\u00A0=evil\nIcon=tool\nExec = tool\n[Desktop Action new]\nIcon=action\n");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->name, QStringLiteral("Tool\u00A0Box"));
    EXPECT_EQ(parsed->icon, "tool");
    EXPECT_EQ(parsed->exec, "tool");
    EXPECT_FALSE(DesktopEntries::parse("x", "/x.desktop", "[Desktop Action a]\nType=Application\nName=A\n"));
    const QByteArray withNul = QByteArray("[Desktop Entry]\nType=Application\nName=A\n#") + '\0' + "x\n";
    EXPECT_FALSE(DesktopEntries::parse("x", "/x.desktop", withNul));
}

// The menu categories and content types are lists: blanks around an item go, empty items too,
// and the first key holds.
TEST(DesktopEntriesFile, ListValuesAreSplitIntoTheirItems) {
    const auto entry = DesktopEntries::parse(
        "mixer", "/x/mixer.desktop",
        "[Desktop Entry]\nType=Application\nName=Mixer\nExec=mixer\nCategories= AudioVideo ;Audio;;Mixer;\n"
        "Categories=Game;\nMimeType=audio/x-mixer\n");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->categories, (QStringList{"AudioVideo", "Audio", "Mixer"}));
    EXPECT_EQ(entry->mimeTypes, QStringList{"audio/x-mixer"});
}


// An entry's actions count only when its "Actions" key lists them and their own group gives a
// command; the entry's own keys are never taken from an action group.
TEST(DesktopEntriesFile, ActionsAreThoseListedWithACommandOfTheirOwn) {
    const QByteArray text =
        "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\nActions=new-window;private;gone;\n"
        "[Desktop Action new-window]\nName=New Window\nExec=browser --new-window\nExec=ignored\n"
        "[Desktop Action private]\nName=Private\n"
        "[Desktop Action unlisted]\nExec=browser --unlisted\n"
        "[Other Group]\nExec=other\nName=Other\n";
    const auto entry = DesktopEntries::parse(QStringLiteral("browser"), QStringLiteral("/x/browser.desktop"), text);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->exec, QStringLiteral("browser %u"));
    EXPECT_EQ(entry->name, QStringLiteral("Browser"));
    const QHash<QString, QString> expected{{QStringLiteral("new-window"), QStringLiteral("browser --new-window")}};
    EXPECT_EQ(entry->actionExecs, expected);
}

const char* const kXTermEntry = VAROMINT_FIXTURES_DIR "/desktop-entries/debian-xterm.desktop";

// The user's locale picks the most specific Name[...] of its language; the encoding never
// counts, and an empty or missing one leaves the plain Name.
TEST(DesktopEntriesName, TheNameShownFollowsTheLocale) {
    const auto entry = DesktopEntries::read("debian-xterm", kXTermEntry);
    ASSERT_TRUE(entry);
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"", "XTerm"},
        {"C.UTF-8", "XTerm"},
        {"POSIX", "XTerm"},
        {"en_US.UTF-8", "XTerm"},
        {"de_DE.UTF-8", "Terminal"},
        {"de", "Terminal"},
        {"de_CH.UTF-8", "Terminal (Schweiz)"},
        {"de_CH.UTF-8@euro", "Terminal (Schweiz)"},  // no de_CH@euro: de_CH before de@euro
        {"de@euro", "Terminal"},
        {"sr_RS.UTF-8@latin", "Terminal (latinica)"},
        {"sr_RS", "XTerm"},  // the modifier's entry is for that script only
        {"pt_BR.UTF-8", "Terminal (Brasil)"},
        {"pt_PT.UTF-8", "XTerm"},  // another country's name is not the language's
        {"fr_FR.UTF-8", "XTerm"},  // empty
    };
    for (const auto& c : cases) EXPECT_EQ(entry->localizedName(c.locale), c.name) << c.locale;
}

// A running application's bundle on a Linux desktop is its desktop entry: its name is the
// entry's Name in the user's locale, not the file's name.
TEST(DesktopEntriesName, AnEntryFileIsABundleNamedByTheEntry) {
    const QByteArray saved = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] {
        if (saved.isNull()) qunsetenv("LC_ALL");
        else qputenv("LC_ALL", saved);
    });
    qputenv("LC_ALL", "de_CH.UTF-8");
    const auto bundle = platform::RealBundles::bundleOnDisk(kXTermEntry);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->objectForInfoDictionaryKey(QString(platform::kCFBundleNameKey)).toString(),
              QStringLiteral("Terminal (Schweiz)"));
    EXPECT_EQ(bundle->bundleIdentifier(), QStringLiteral("debian-xterm"));
    qputenv("LC_ALL", "C");
    EXPECT_EQ(platform::RealBundles().bundleAt(kXTermEntry)->objectForInfoDictionaryKey(QString(platform::kCFBundleNameKey)).toString(),
              QStringLiteral("XTerm"));
    // Not an application entry, or no file: no bundle.
    EXPECT_FALSE(platform::RealBundles::bundleOnDisk(VAROMINT_FIXTURES_DIR "/desktop-entries/missing.desktop"));
    QTemporaryDir dir;
    QFile link(dir.filePath("site.desktop"));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write("[Desktop Entry]\nType=Link\nName=Site\nURL=http://127.0.0.1/\n");
    link.close();
    EXPECT_FALSE(platform::RealBundles::bundleOnDisk(link.fileName()));
}

}  // namespace
}  // namespace varomint::test
