#pragma once

#include <QLabel>

#include <optional>

namespace corvalle {

// Plain text in the primary colour at an opacity, or in a fixed colour, that follows its
// surroundings' colour scheme when that changes. [main]
class SettingsTintedLabel : public QLabel {
    Q_OBJECT

public:
    SettingsTintedLabel(const QString& text, const QFont& font, double primaryOpacity, QWidget* parent = nullptr);

    void setPrimaryOpacity(double opacity);
    void setFixedColor(std::optional<QColor> color);
    QColor textColor() const { return palette().color(QPalette::WindowText); }

    // A wrapped text is laid out anew for every size asked, and layouts ask often, and again for
    // each new page: the answers are kept for the text, font and margins they were measured for.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void apply();

    struct Measures;
    Measures* measures() const;

    double opacity_;
    std::optional<QColor> fixed_;
    bool applying_ = false;
};

}  // namespace corvalle
