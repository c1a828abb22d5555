#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace varomint::test {

// Puts a folder first in PATH for as long as it lives.
class PathPrefix {
public:
    explicit PathPrefix(const QString& folder) : saved_(qgetenv("PATH")) {
        qputenv("PATH", folder.toUtf8() + ':' + saved_);
    }
    ~PathPrefix() { qputenv("PATH", saved_); }
    PathPrefix(const PathPrefix&) = delete;
    PathPrefix& operator=(const PathPrefix&) = delete;

private:
    const QByteArray saved_;
};

}  // namespace varomint::test
