#pragma once

#include <QAbstractButton>

class QLabel;

namespace platform {
class Platform;
}

namespace varomint {

// The row shown where events would be when calendar access is refused: a warning, two lines of
// explanation and a chevron. Where calendars are files it names those that cannot be read, and a
// click shows the first in the file manager; elsewhere a click opens the calendar privacy
// settings. It does not close the panel it stands in. [main]
class CalendarAccessDeniedRow : public QAbstractButton {
    Q_OBJECT

public:
    explicit CalendarAccessDeniedRow(platform::Platform& platform, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* detailLabel() const { return detail_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_ = nullptr;
    QLabel* detail_ = nullptr;
};

}  // namespace varomint
