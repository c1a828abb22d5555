#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace varomint {

// The clock's time on one line in digits of one width, so that the text keeps its width as the
// seconds run. It shrinks to at most half its size to fit, and is cut short beyond that. [main]
class ClockTimeLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMinimumScale = 0.5;

    ClockTimeLabel(QString text, QFont font, QColor color, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // The font scale the text is drawn at for the current width.
    double appliedScale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont scaled(double scale) const;

    const QString text_;
    const QFont font_;
    const QColor color_;
};

}  // namespace varomint
