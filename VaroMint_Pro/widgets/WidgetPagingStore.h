#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace varomint {

// The page each widget stack of one dock shows, by stack id; empty when made. Paging never
// writes the stack library, so the page shown survives rebuilds here. Main thread.
class WidgetPagingStore : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<qint64> activeIndex(const QString& stackId) const {
        const auto it = activeIndices_.constFind(stackId);
        return it == activeIndices_.cend() ? std::nullopt : std::optional(*it);
    }
    // Observers hear only of a change.
    void setActiveIndex(qint64 index, const QString& stackId) {
        const auto it = activeIndices_.constFind(stackId);
        if (it != activeIndices_.cend() && *it == index) return;
        activeIndices_.insert(stackId, index);
        emit activeIndicesChanged();
    }

    const QHash<QString, qint64>& activeIndices() const { return activeIndices_; }
    // Observers hear only of a different dictionary.
    void setActiveIndices(QHash<QString, qint64> indices) {
        if (indices == activeIndices_) return;
        activeIndices_ = std::move(indices);
        emit activeIndicesChanged();
    }

signals:
    void activeIndicesChanged();

private:
    QHash<QString, qint64> activeIndices_;
};

}  // namespace varomint
