#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace varomint {

// A symbol drawn at a point size in a colour read at every paint, as the trailing accessory of
// a row. [main]
class SymbolAccessory : public QWidget {
    Q_OBJECT

public:
    SymbolAccessory(QString symbolName, double pointSize, std::function<QColor()> color, QWidget* parent = nullptr);

    const QString& symbolName() const { return symbolName_; }
    QColor color() const { return color_(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbolName_;
    double pointSize_;
    std::function<QColor()> color_;
};

}  // namespace varomint
