#pragma once

#include "Platform/core/Types.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

namespace varomint {

// One line of plain text whose changes roll as a counter counting up: the characters that
// changed move up and fade out while their replacements come in from below and fade in; the
// unchanged characters before and after them stay where they are. [main]
class NumericTextLabel : public QWidget {
    Q_OBJECT

public:
    // A title, never a document; a longer text is cut before it is laid out.
    static constexpr qsizetype kMaxCharacters = 256;

    // A run of characters as drawn: its baseline origin, opacity and the scale it is drawn at
    // about that origin.
    struct Piece {
        QString text;
        QPointF origin;
        double opacity = 1;
        double scale = 1;
    };

    explicit NumericTextLabel(QFont font, QWidget* parent = nullptr);

    // As shown: cut to kMaxCharacters, line breaks as blanks.
    const QString& text() const { return text_; }
    // At once, ending a running roll.
    void setText(const QString& text);
    // Rolls to `text` over `base` at the global animation speed; at once where the speed allows
    // no animation or the label is hidden.
    void rollTo(const QString& text, platform::Duration base, TimingCurve curve);

    bool isRolling() const { return animation_.isRunning(); }
    // The eased progress of the roll, 1 at rest.
    double progress() const { return progress_; }
    // How far a rolling run travels: one line.
    double rollDistance() const;
    // What is drawn now.
    std::vector<Piece> pieces() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF origin() const;

    QString text_;
    // While rolling: the outgoing characters, and the unchanged runs around them in text_.
    QString outgoing_;
    qsizetype prefix_ = 0;
    qsizetype suffix_ = 0;
    double progress_ = 1;
    Animation animation_;
};

}  // namespace varomint
