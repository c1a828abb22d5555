#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dock/icons/ReaderWriteBack.h"

#include <QList>
#include <QObject>
#include <QString>

namespace quellarix {
class Quellarix;
}

namespace varomint {

// Tells a tile whether the system reports its application as still launching. [main]
class LaunchingAppReader : public QObject {
    Q_OBJECT

public:
    // Writes the first value at once.
    LaunchingAppReader(quellarix::Quellarix& facade, QString appKey, ReaderWriteBack<bool>::Sink isLaunching,
                       QObject* parent = nullptr);

    // Matched by application key, as the tiles key applications.
    static bool isLaunching(const QList<platform::RunningApplicationRef>& launching, const QString& appKey);

private:
    void refresh();

    quellarix::Quellarix& facade_;
    const QString appKey_;
    ReaderWriteBack<bool> writeBack_;
};

}  // namespace varomint
