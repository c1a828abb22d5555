#pragma once

#include <QString>
#include <QWidget>

namespace varomint {

// The input card's summary: the microphone symbol in a 22-point square, then the current input
// device's name on one line, cut at the tail, taking the rest of the width. [main]
class DrawerInputSummary : public QWidget {
    Q_OBJECT

public:
    static constexpr double kFrame = 22;
    static constexpr double kSpacing = 8;

    explicit DrawerInputSummary(QString text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // The text as it fits now.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textRect() const;

    QString text_;
};

}  // namespace varomint
