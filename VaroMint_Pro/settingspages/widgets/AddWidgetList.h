#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/ui/Binding.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace varomint {

class WidgetMarketplace;
class WidgetPickerCard;

// The widget types a stack can still take, as a grid of cards with a search field when there
// are many; a click appends a widget of that type through `config` and calls `onClose`. [main]
class AddWidgetList : public QWidget {
    Q_OBJECT

public:
    // From this many offered types on, the list can be searched.
    static constexpr int kSearchThreshold = 7;

    // Offers the marketplace's loaded plug-ins after the built-in widgets.
    AddWidgetList(Binding<WidgetStackConfig> config, const WidgetMarketplace& marketplace, std::function<void()> onClose,
                  QWidget* parent = nullptr);

    // The built-in catalogue and then the loaded plug-ins, without the types `config` holds and
    // without "trash".
    static QList<WidgetDefinition> availableDefinitions(const WidgetStackConfig& config,
                                                        const QList<WidgetDefinition>& all);
    // Those whose name contains `searchText`, ignoring case; all for an empty text.
    static QList<WidgetDefinition> shownDefinitions(const QList<WidgetDefinition>& available,
                                                    const QString& searchText);

    // Shows the list afresh: an empty search over the stack and the plug-ins as they are now.
    void reload();
    // Follows a changed stack or plug-in set, keeping the search text.
    void refresh();
    void addWidget(const WidgetDefinition& definition);

    // Null while the list is too short to search.
    QLineEdit* searchField() const { return searchField_; }
    QList<WidgetPickerCard*> cards() const;
    // The all-added or no-match text; null while cards are shown.
    QLabel* messageLabel() const { return message_; }

protected:
    // The symbols and texts are tinted for the appearance: drawn again when it changes.
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void tintSearch();
    void showSearch(bool shown);

    Binding<WidgetStackConfig> config_;
    const WidgetMarketplace& marketplace_;
    std::function<void()> onClose_;
    QList<WidgetDefinition> available_;
    QString searchText_;
    QWidget* searchRow_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QLabel* magnifier_ = nullptr;
    QWidget* content_ = nullptr;
    QList<WidgetPickerCard*> cards_;
    QLabel* message_ = nullptr;
};

}  // namespace varomint
