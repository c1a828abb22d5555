#include "VaroMint_Pro/app/CommandLine.h"

#include "Platform/app/Constants.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace varomint {

namespace {

constexpr int kUsageError = 2;  // the usual exit status of a command-line mistake
constexpr QLatin1StringView kProgramName{"VaroMintPro"};
constexpr QLatin1StringView kDescription{
    "VaroMint Pro extends the system dock: window previews, a window switcher, a dock of its own.\n"
    "It runs in the background until it is quit."};

}  // namespace

CommandLine::Outcome CommandLine::parse(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption newInstance(QString(platform::kNewInstanceOption).mid(2),
                                         QStringLiteral("Start a new instance that replaces the running one."));
    parser.addOption(newInstance);

    const QString program = arguments.isEmpty() ? QString(kProgramName) : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        return {.run = false,
                .exitCode = kUsageError,
                .output = QStringLiteral("%1: %2 (try --help)\n").arg(program, parser.errorText().replace(u'\n', u' ')),
                .toStandardError = true};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {.run = false,
                .exitCode = kUsageError,
                .output = QStringLiteral("%1: unexpected argument '%2' (try --help)\n")
                              .arg(program, parser.positionalArguments().first()),
                .toStandardError = true};
    }
    if (parser.isSet(help)) return {.run = false, .output = parser.helpText()};
    if (parser.isSet(versionOption)) return {.run = false, .output = QStringLiteral("%1 %2\n").arg(kProgramName, version)};
    return {.newInstance = parser.isSet(newInstance)};
}

}  // namespace varomint
