#pragma once

#include <QAbstractButton>
#include <QString>

namespace varomint {

// A small symbol button of the panels and widgets, in three sizes, with its own hover and
// press feedback and an active look (an accent-tinted circle). Disabled it is drawn at
// opacity 0.3 and takes no clicks. [main]
class WidgetIconButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Size { small, medium, large };

    static constexpr double kDisabledOpacity = 0.3;

    WidgetIconButton(QString systemName, Size size, bool isActive, bool isDisabled, QWidget* parent = nullptr);

    // The diameter of the button and the point size of its symbol.
    static double diameter(Size size);
    static double symbolSize(Size size);

    const QString& systemName() const { return systemName_; }
    Size buttonSize() const { return size_; }
    bool isActive() const { return active_; }
    void setActive(bool active);
    void setSystemName(QString systemName);
    bool isHovered() const { return hovered_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString systemName_;
    Size size_;
    bool active_;
    bool hovered_ = false;
};

}  // namespace varomint
