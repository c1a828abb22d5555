#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

namespace varomint {

// The file tray state of one dock window: selection and the item being dragged out. Main
// thread.
class FileTrayState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<QUuid>& draggingFromTrayId() const { return draggingFromTrayId_; }
    const QSet<QUuid>& selectedFileIds() const { return selectedFileIds_; }
    void setSelectedFileIds(QSet<QUuid> ids) { selectedFileIds_ = std::move(ids); }

    void beginDrag(const QUuid& itemId) { draggingFromTrayId_ = itemId; }
    // The drag out of the tray ended, dropped or not.
    void endDrag() {
        if (!draggingFromTrayId_) return;
        draggingFromTrayId_.reset();
        emit dragEnded();
    }
    void resetSelection() {
        draggingFromTrayId_.reset();
        selectedFileIds_.clear();
    }

signals:
    void dragEnded();

private:
    std::optional<QUuid> draggingFromTrayId_;
    QSet<QUuid> selectedFileIds_;
};

}  // namespace varomint
