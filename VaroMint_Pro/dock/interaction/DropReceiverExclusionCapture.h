#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace varomint {

class DropReceiverExclusionStore;

// Keeps a view's frame in the window registered as an exclusion zone while active and shown;
// off, hidden or gone, the zone is removed. Without a store it does nothing. Owned by the view.
class DropReceiverExclusionCapture : public QObject {
    Q_OBJECT

public:
    DropReceiverExclusionCapture(QWidget* view, DropReceiverExclusionStore* store, QString id);
    ~DropReceiverExclusionCapture() override;

    void setActive(bool active);
    // Registers the frame the view has now, as it or an ancestor moves.
    void report();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> view_;
    DropReceiverExclusionStore* store_;
    QString id_;
    bool active_ = true;
};

}  // namespace varomint
