#pragma once

#include <QAbstractButton>
#include <QString>

namespace varomint {

// A plain button that is only a symbol, in the body font's size at medium weight, centred in a
// 22-point square; the output card's mute button. [main]
class DrawerSymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double kFrame = 22;

    explicit DrawerSymbolButton(QString symbolName, QWidget* parent = nullptr);

    const QString& symbolName() const { return symbolName_; }
    void setSymbolName(const QString& symbolName);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbolName_;
};

}  // namespace varomint
