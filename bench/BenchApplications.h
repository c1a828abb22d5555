#pragma once

// Real applications for the X11 benchmarks. The desktop entry of xterm names every xterm one
// application, whatever its class: each bench application is a copy of xterm under a name of its
// own, which no entry claims.

#include "fixtures/x11/XSession.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace varomint::bench {

class BenchApplications {
public:
    // The application's name (its class) for `index`.
    static QString name(int index) { return QStringLiteral("BenchTerm%1").arg(index); }

    // A window of application `index`, placed by `place` so that windows do not all stack.
    test::ChildProcess* start(test::XSession& x, int index, int place) {
        const QString program = folder_.filePath(name(index).toLower());
        if (!QFile::exists(program) && !QFile::copy(QStringLiteral("/usr/bin/xterm"), program)) return nullptr;
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        return x.start(program, {QStringLiteral("-class"), name(index), QStringLiteral("-name"), name(index).toLower(),
                                 QStringLiteral("-T"), name(index), QStringLiteral("-geometry"),
                                 QStringLiteral("60x16+%1+%2").arg(30 + 20 * (place % 30)).arg(30 + 14 * (place % 30)),
                                 QStringLiteral("-e"), QStringLiteral("sleep"), QStringLiteral("900")});
    }
    test::ChildProcess* start(test::XSession& x, int index) { return start(x, index, index); }

private:
    QTemporaryDir folder_;
};

}  // namespace varomint::bench
