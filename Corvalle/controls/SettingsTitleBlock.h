#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace corvalle {

// A setting's title in the headline font with its description 2 points below in the body font
// and the secondary colour; no second line without a description. [main]
class SettingsTitleBlock : public QWidget {
    Q_OBJECT

public:
    SettingsTitleBlock(const QString& title, std::optional<QString> description, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    // Null without a description.
    QLabel* description() const { return description_; }
    void setDescription(std::optional<QString> description);

private:
    QLabel* title_;
    QLabel* description_ = nullptr;
};

// A caller's description, where the empty text means none.
inline std::optional<QString> optionalDescription(const QString& description) {
    if (description.isEmpty()) return std::nullopt;
    return description;
}

// A plain-text label in one of the library's fonts, in the primary colour at `primaryOpacity`.
QLabel* settingsLabel(const QString& text, const QFont& font, std::optional<double> primaryOpacity, QWidget* parent);

}  // namespace corvalle
