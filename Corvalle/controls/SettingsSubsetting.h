#pragma once

#include <QWidget>

class QVBoxLayout;

namespace corvalle {

// Dependent settings set in by `indent` points under the one they depend on, 8 points apart.
// [main]
class SettingsSubsetting : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSubsetting(double indent, QWidget* parent = nullptr);

    void addWidget(QWidget* widget);

private:
    QVBoxLayout* stack_;
};

}  // namespace corvalle
