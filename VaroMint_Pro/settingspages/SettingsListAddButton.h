#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"

#include <QString>

namespace corvalle {
class SettingsListAddLabel;
}

namespace varomint {

// The add button under a settings list: the list's dashed add label with `title` and `symbol`,
// `inset` points in from every edge, pressable as a whole. [main]
class SettingsListAddButton : public corvalle::SettingsPlainButton {
    Q_OBJECT

public:
    // The inset of the lists' own add menus.
    static constexpr int kListInset = 8;

    explicit SettingsListAddButton(const QString& title, QWidget* parent = nullptr, int inset = 0,
                                   const QString& symbol = QStringLiteral("plus"));

    QString title() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintButton(QPainter&) override {}
    corvalle::SettingsListAddLabel& label() const { return *label_; }

private:
    const int inset_;
    corvalle::SettingsListAddLabel* label_;
};

}  // namespace varomint
