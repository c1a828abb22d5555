#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// The zones of a dock view's row where views take drags themselves, by id, in the dock window's
// coordinates. The row's drop receivers leave them out, so that a drag over a zone reaches the
// view beneath. One per dock view. [main]
class DropReceiverExclusionStore {
public:
    // Sets or (with none) removes a zone; observers hear only a real change, before it returns.
    void setRect(const QString& id, std::optional<QRectF> rect);
    QList<QRectF> rects() const { return globalRects_.values(); }
    std::optional<QRectF> rect(const QString& id) const;

    // One observer per owner: observing again replaces the owner's entry. The owner is held
    // weakly; once it is gone its observer does nothing.
    void observe(const QObject* owner, std::function<void()> changed);
    void removeObserver(const QObject* owner);
    qsizetype observerCount() const { return observers_.size(); }

private:
    struct Observer {
        QPointer<const QObject> owner;
        std::function<void()> changed;
    };
    void notify() const;

    QHash<QString, QRectF> globalRects_;
    QHash<const QObject*, Observer> observers_;
};

}  // namespace varomint
