#pragma once

#include <QString>
#include <QWidget>

namespace varomint {

// The name shown beside the slot under the pointer: one line of medium callout text on a
// material capsule with a faint outline and a soft shadow. It never takes the pointer. [main]
class FanOutLabelPill : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShortenFrom = 35;  // user-perceived characters
    static constexpr int kKeptPerSide = 16;
    static constexpr double kHorizontalPadding = 10;
    static constexpr double kVerticalPadding = 5;
    static constexpr double kStrokeOpacity = 0.12;
    static constexpr double kShadowOpacity = 0.22;
    static constexpr double kShadowRadius = 8;
    static constexpr double kShadowOffsetY = 3;

    explicit FanOutLabelPill(QString text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    QString displayText() const { return displayText(text_); }
    // Long names keep their start and their end, which tell similar names apart.
    static QString displayText(const QString& text);

    // The capsule's own size, without the shadow's margin.
    QSizeF pillSize() const;
    // Room around the capsule that the shadow needs.
    static double shadowMargin();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
};

}  // namespace varomint
