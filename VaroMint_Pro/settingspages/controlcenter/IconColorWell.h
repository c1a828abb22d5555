#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>

namespace varomint {

// A colour well without label or opacity: a swatch of the colour that opens the colour chooser
// and hands back the opaque colour chosen. [main]
class IconColorWell : public QAbstractButton {
    Q_OBJECT

public:
    explicit IconColorWell(std::function<void(const QColor&)> chosen, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }
    QSize sizeHint() const override { return {38, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(const QColor&)> chosen_;
    QColor color_;
};

}  // namespace varomint
