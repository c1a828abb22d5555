#pragma once

#include <QString>
#include <QStringList>

namespace varomint {

// The program's own command line: --help, --version and --new-instance (how a restart starts
// the instance that replaces the running one). Qt's options are taken
// out by QApplication before this sees the arguments.
class CommandLine {
public:
    struct Outcome {
        bool run = true;       // false: print `output` and exit with `exitCode`
        int exitCode = 0;
        QString output;        // ends with a newline when not empty
        bool toStandardError = false;
        bool newInstance = false;  // replace a running instance instead of handing over to it
    };

    // `arguments` starts with the program's name; `version` is what --version prints after it.
    static Outcome parse(const QStringList& arguments, const QString& version);
};

}  // namespace varomint
