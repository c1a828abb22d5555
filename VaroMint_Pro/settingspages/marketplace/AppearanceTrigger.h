#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace varomint {

// Runs an action once each time a widget appears, on the next main-queue turn: a page switch
// that hides and shows the new page at once to picture it is one appearance, not two. [main]
class AppearanceTrigger : public QObject {
public:
    AppearanceTrigger(QWidget& watched, std::function<void()> onAppear);
    ~AppearanceTrigger() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& watched_;
    std::function<void()> onAppear_;
    // The appearance waiting for its turn; a hide before then withdraws it.
    std::shared_ptr<bool> pending_;
};

}  // namespace varomint
