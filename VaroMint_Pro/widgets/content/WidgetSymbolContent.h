#pragma once

#include <QString>
#include <QWidget>

namespace varomint {

// The content of a built-in widget whose own view is not in the program yet: the widget's
// symbol and name, centred and sized to the tile. [main]
class WidgetSymbolContent : public QWidget {
    Q_OBJECT

public:
    WidgetSymbolContent(QString typeId, QString symbol, QString name, bool isVertical, QWidget* parent = nullptr);

    const QString& typeId() const { return typeId_; }
    const QString& symbol() const { return symbol_; }
    const QString& name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString typeId_;
    QString symbol_;
    QString name_;
    bool isVertical_;
};

}  // namespace varomint
