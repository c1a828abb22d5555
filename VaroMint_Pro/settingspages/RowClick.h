#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace varomint {

// Runs `clicked` when the left button is let go over a list row. A list that takes a drag's own
// release before the row sees it keeps drags from counting as clicks. [main]
class RowClick : public QObject {
    Q_OBJECT

public:
    RowClick(QWidget& row, std::function<void()> clicked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> clicked_;
};

}  // namespace varomint
