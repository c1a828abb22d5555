#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dock/icons/ReaderWriteBack.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

// Tells a tile whether its application is the frontmost one: by process when the tile knows
// its processes, else by application key. [main]
class FrontmostAppReader : public QObject {
    Q_OBJECT

public:
    // Writes the first value at once.
    FrontmostAppReader(quellarix::Quellarix& facade, std::optional<QString> appKey, QSet<qint32> pids,
                       ReaderWriteBack<bool>::Sink isFocused, QObject* parent = nullptr);

    static bool isFocused(const platform::RunningApplicationRef& frontmost, const std::optional<QString>& appKey,
                          const QSet<qint32>& pids);

private:
    void refresh();

    quellarix::Quellarix& facade_;
    const std::optional<QString> appKey_;
    const QSet<qint32> pids_;
    ReaderWriteBack<bool> writeBack_;
};

}  // namespace varomint
