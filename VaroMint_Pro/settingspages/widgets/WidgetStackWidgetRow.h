#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace corvalle {
class SettingsGlyphButton;
}

namespace varomint {

// One widget of the stack editor: a header that opens and closes the widget's options on a
// click, with move, main-widget and remove buttons, and the options below while open. [main]
class WidgetStackWidgetRow : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        WidgetInstance instance;
        qsizetype position = 0;
        qsizetype count = 1;
        QString symbol;
        QString name;
        bool isMain = false;
        bool isHidden = false;
        bool isExpanded = false;
    };
    struct Actions {
        std::function<void()> toggleExpanded;
        std::function<void(qsizetype from, qsizetype to)> move;
        std::function<void()> togglePrimary;
        std::function<void()> remove;
    };

    // `options` is shown below the header while expanded; the row takes it as a child.
    WidgetStackWidgetRow(Fields fields, Actions actions, QWidget* options, QWidget* parent = nullptr);

    const Fields& fields() const { return fields_; }
    QWidget* header() const { return header_; }
    QLabel* nameLabel() const { return name_; }
    QLabel* hiddenBadge() const { return badge_; }
    corvalle::SettingsGlyphButton* upButton() const { return up_; }
    corvalle::SettingsGlyphButton* downButton() const { return down_; }
    corvalle::SettingsGlyphButton* starButton() const { return star_; }
    corvalle::SettingsGlyphButton* removeButton() const { return remove_; }
    QWidget* options() const { return options_; }

private:
    Fields fields_;
    QWidget* header_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* badge_ = nullptr;
    corvalle::SettingsGlyphButton* up_ = nullptr;
    corvalle::SettingsGlyphButton* down_ = nullptr;
    corvalle::SettingsGlyphButton* star_ = nullptr;
    corvalle::SettingsGlyphButton* remove_ = nullptr;
    QWidget* options_ = nullptr;
};

}  // namespace varomint
