#pragma once

#include <QWidget>

namespace varomint {

struct DockSettings;

// A plain rounded fill in the dock's solid colour, standing in for the dock's background until
// the background views are wired in.
class PlaceholderDockBackground : public QWidget {
    Q_OBJECT

public:
    PlaceholderDockBackground(const DockSettings& settings, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    QColor fill_;
    QColor border_;
};

}  // namespace varomint
