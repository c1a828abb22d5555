#pragma once

#include <QString>
#include <QStringList>

namespace varomint {

// The program's own command line: --help and --version, nothing else. Qt's options are taken
// out by QApplication before this sees the arguments.
class CommandLine {
public:
    struct Outcome {
        bool run = true;       // false: print `output` and exit with `exitCode`
        int exitCode = 0;
        QString output;        // ends with a newline when not empty
        bool toStandardError = false;
    };

    // `arguments` starts with the program's name; `version` is what --version prints after it.
    static Outcome parse(const QStringList& arguments, const QString& version);
};

}  // namespace varomint
