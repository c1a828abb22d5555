#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace corvalle {
class SettingsGlyphButton;
}  // namespace corvalle

namespace varomint {

// One widget of the stack editor: a header that opens and closes the widget's options on a
// click, with move, main-widget and remove buttons, and the options below while open. The row
// lives as long as its widget stays in the stack and shows each new state in place. [main]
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
        bool operator==(const Fields&) const = default;
    };
    // Each action is given a copy of the row's fields as they are when its button is used: the
    // action may change them.
    struct Actions {
        std::function<void(const Fields&)> toggleExpanded;
        std::function<void(qsizetype from, qsizetype to)> move;
        std::function<void(const Fields&)> togglePrimary;
        std::function<void(const Fields&)> remove;
    };

    // `options` is shown below the header while expanded; the row takes it as a child.
    WidgetStackWidgetRow(Fields fields, Actions actions, QWidget* options, QWidget* parent = nullptr);
    ~WidgetStackWidgetRow() override;

    // Shows `fields` in place. `options` (taken as a child) is used when the row opens; open
    // options are kept while the row stays open, and go when it closes. Options that come or go
    // fade and move from the top edge on `transition`; the dimming and the badge of a widget
    // hidden or shown again at a new size follow `sizeTransition`; each at once without one.
    void setFields(Fields fields, QWidget* options = nullptr, std::optional<SpringCurve> transition = std::nullopt,
                   std::optional<SpringCurve> sizeTransition = std::nullopt);
    // The header's opacity: 1, or dimmed for a widget hidden at the stack's size.
    double headerOpacity() const { return headerOpacity_.value(); }
    // How far the "Hidden at this size" badge shows, 0 to 1.
    double badgeReveal() const { return badgeReveal_.value(); }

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
    // The header's controls for the current fields; the old ones go once the click that
    // changed them is over.
    void buildHeader(std::optional<SpringCurve> sizeTransition);
    void applyHeaderOpacity();
    void applyBadgeReveal();
    void placeOptions(QWidget* options, std::optional<SpringCurve> transition);

    Fields fields_;
    Actions actions_;
    QWidget* header_ = nullptr;
    QWidget* headerContent_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* badge_ = nullptr;
    corvalle::SettingsGlyphButton* up_ = nullptr;
    corvalle::SettingsGlyphButton* down_ = nullptr;
    corvalle::SettingsGlyphButton* star_ = nullptr;
    corvalle::SettingsGlyphButton* remove_ = nullptr;
    QWidget* options_ = nullptr;
    AnimatedValue headerOpacity_;
    AnimatedValue badgeReveal_;
};

}  // namespace varomint
