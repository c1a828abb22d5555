#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace dockedit_test {

// Makes an empty file at `relative` inside the sandbox, with its folders; answers its path.
inline QString sandboxFile(const QString& sandbox, const QString& relative) {
    const QString path = sandbox + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
}

}  // namespace dockedit_test
