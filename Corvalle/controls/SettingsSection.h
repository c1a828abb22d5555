#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace corvalle {

// A titled section card framing a group of settings: the title above, the rows 8 points apart on
// a faintly tinted card with a 1-point inner border. [main]
class SettingsSection : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSection(std::optional<QString> title, QWidget* parent = nullptr);

    void addRow(QWidget* row);
    // Null without a title; an empty title is still a title line.
    QLabel* title() const { return title_; }
    QWidget* card() const { return card_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* title_ = nullptr;
    QWidget* card_;
    QVBoxLayout* rows_;
};

}  // namespace corvalle
