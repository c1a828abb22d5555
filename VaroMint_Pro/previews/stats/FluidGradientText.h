#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace varomint {

// A name drawn with a linear gradient of `colors` from its leading to its trailing edge, on one
// line, truncated at its end when narrower than its text.
class FluidGradientText : public QWidget {
    Q_OBJECT

public:
    FluidGradientText(QString text, QList<QColor> colors, QWidget* parent = nullptr);

    void setContent(QString text, QList<QColor> colors);
    const QString& text() const { return text_; }
    const QList<QColor>& colors() const { return colors_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QList<QColor> colors_;
};

}  // namespace varomint
