#pragma once

#include <QAbstractButton>

class QLabel;

namespace platform {
class Workspace;
}

namespace varomint {

// The row shown where events would be when calendar access is refused: a warning, two lines of
// explanation and a chevron; a click anywhere on it opens the calendar privacy settings. It
// does not close the panel it stands in. [main]
class CalendarAccessDeniedRow : public QAbstractButton {
    Q_OBJECT

public:
    explicit CalendarAccessDeniedRow(platform::Workspace& workspace, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* detailLabel() const { return detail_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_ = nullptr;
    QLabel* detail_ = nullptr;
};

}  // namespace varomint
