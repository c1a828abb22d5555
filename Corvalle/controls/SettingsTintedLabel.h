#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QMargins>

#include <utility>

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

    // Layouts ask a wrapped text for its height at the same widths over and over; each answer
    // lays the whole text out anew.
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void apply();

    // The heights measured for the text, font and margins they were measured with.
    struct Heights {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        QList<std::pair<int, int>> byWidth;
    };
    mutable Heights heights_;

    double opacity_;
    std::optional<QColor> fixed_;
    bool applying_ = false;
};

}  // namespace corvalle
