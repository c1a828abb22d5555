#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class OpacityTransition;

// One line of small print in the caption2 font and the tertiary style that fades in when it
// gets a text and out when it loses it, and takes no space without one.
class InlineLabel : public QWidget {
    Q_OBJECT

public:
    explicit InlineLabel(QWidget* parent = nullptr);
    ~InlineLabel() override;

    const std::optional<QString>& text() const { return text_; }
    bool isShown() const { return text_.has_value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void setText(std::optional<QString> text);
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> text_;
    // Still drawn while it fades out.
    QString drawnText_;
    OpacityTransition* transition_;
};

}  // namespace varomint
