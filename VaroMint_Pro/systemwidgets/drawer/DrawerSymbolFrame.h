#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

// A drawer icon in a square frame: a symbol centred at the body font's size in a colour read at
// every paint, or an image filling the frame, clipped to a rounded square when a radius is given.
// It lets clicks through. [main]
class DrawerSymbolFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSymbolSize = 15;

    DrawerSymbolFrame(QString symbolName, double side, std::function<QColor()> color, QWidget* parent = nullptr);
    DrawerSymbolFrame(QImage image, double side, std::optional<double> clipRadius, QWidget* parent = nullptr);

    const QString& symbolName() const { return symbolName_; }
    bool showsImage() const { return !image_.isNull(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbolName_;
    QImage image_;
    double side_;
    std::function<QColor()> color_;
    std::optional<double> clipRadius_;
};

}  // namespace varomint
