#pragma once

#include <QByteArray>
#include <QString>

namespace varomint::test {

// What a file holds (a child process's log or status file); empty while it cannot be read.
QByteArray fileBytes(const QString& path);
QString fileText(const QString& path);
// Writes `bytes` to `path`, making its folder first; whether all of them were written.
bool writeFile(const QString& path, const QByteArray& bytes);

}  // namespace varomint::test
