#pragma once

#include <QWidget>

namespace corvalle {

// The capsule that says a searched setting cannot be shown right now. It takes no input.
class SettingsUnreachableTargetHint : public QWidget {
    Q_OBJECT

public:
    explicit SettingsUnreachableTargetHint(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace corvalle
