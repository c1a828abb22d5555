#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class QWidget;

namespace varomint {

// A drag that begins with the press: every movement of a held button over `target`, the press
// included, is reported, then the release. It watches beside the widget's own handling and
// takes no event from it. Locations are in the widget's coordinates. [main]
class ZeroDistanceDragReporter : public QObject {
    Q_OBJECT

public:
    struct Value {
        QPointF startLocation;
        QPointF location;
        QPointF translation() const { return location - startLocation; }
    };
    using Handler = std::function<void(const Value&)>;

    ZeroDistanceDragReporter(QWidget& target, Handler onChanged, Handler onEnded);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler onChanged_;
    Handler onEnded_;
    bool dragging_ = false;
    QPointF start_;
};

}  // namespace varomint
