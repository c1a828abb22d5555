#pragma once

#include <QWidget>

class QVBoxLayout;

namespace corvalle {

// A plain page: its content in a column from the top, 12 apart, padded by 8.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPage(QWidget* parent = nullptr);
    void addRow(QWidget* row);

private:
    QVBoxLayout* rows_;
};

}  // namespace corvalle
