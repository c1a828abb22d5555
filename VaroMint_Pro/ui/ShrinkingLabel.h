#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace varomint {

// Plain text in at most `maxLines` lines that shrinks its font down to `minimumScale` before it
// wraps further, and ends with an ellipsis when even that does not fit. [main]
class ShrinkingLabel : public QWidget {
    Q_OBJECT

public:
    // More than a few lines ever show; a longer text (a calendar file's title, say) is cut
    // before it is laid out.
    static constexpr qsizetype kMaxCharacters = 1024;

    ShrinkingLabel(QString text, QFont font, int maxLines, double minimumScale, Qt::Alignment alignment,
                   QWidget* parent = nullptr);

    // As shown: cut to kMaxCharacters, line breaks as blanks.
    const QString& text() const { return text_; }
    void setColor(const QColor& color);
    // The font scale the text is drawn at for the current width.
    double appliedScale() const { return fit(width()).scale; }
    // The lines as drawn at the current width.
    QStringList lines() const { return fit(width()).lines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Fit {
        double scale = 1;
        QStringList lines;
    };
    Fit fit(int width) const;
    QStringList wrap(const QFont& font, int width) const;
    QFont scaled(double scale) const;

    const QString text_;
    const QFont font_;
    const int maxLines_;
    const double minimumScale_;
    const Qt::Alignment alignment_;
    QColor color_;
};

}  // namespace varomint
