#pragma once

#include <QWidget>

namespace varomint {

// A small capsule label saying a shortcut's state ("Disabled", "Overridden", "Conflict"), with
// its explanation as tooltip. [main]
class KeyboardShortcutStatusBadge : public QWidget {
public:
    KeyboardShortcutStatusBadge(const QString& title, const QString& help, QWidget* parent = nullptr);

    QString title() const { return title_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

}  // namespace varomint
