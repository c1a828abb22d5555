#pragma once

#include <QString>
#include <QWidget>

namespace varomint {

// The update banner's "Install" capsule: accent text on a faint accent capsule. [main]
class DrawerInstallBadge : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHorizontalPadding = 6;
    static constexpr double kVerticalPadding = 2;
    static constexpr double kFillOpacity = 0.2;

    explicit DrawerInstallBadge(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace varomint
