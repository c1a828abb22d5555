#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsPresence.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace corvalle {

class SettingsGlyphButton;

// A large text field on its own card: an optional heading, clear and paste buttons, a secure or
// monospaced mode, and an optional character limit with its counter. Typing, paste, clear and
// the limit all write the bound text. [main]
class SettingsHeroTextField : public SettingsStyledCard {
    Q_OBJECT

public:
    struct Options {
        std::optional<QString> title;
        QString placeholder;
        bool showPasteButton = true;
        bool showClearButton = true;
        bool isSecure = false;
        bool monospaced = false;
        std::optional<qsizetype> characterLimit;
        std::function<void()> onSubmit;
    };

    SettingsHeroTextField(Options options, std::shared_ptr<ValueBinding<QString>> text, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    // Null while not shown.
    SettingsGlyphButton* clearButton() const { return clear_; }
    SettingsGlyphButton* pasteButton() const { return paste_; }
    QLabel* counter() const { return counter_; }
    bool isBoxHovered() const { return hovered_; }
    // The box's outline at rest: 2 points of accent while focused, else 1 point, darker while
    // hovered. Changes of focus and hover spring to it.
    double outlineWidth() const;
    double focusAmount() const { return focus_.value(); }
    double hoverAmount() const { return hover_.value(); }
    double clearButtonPresence() const { return clearPresence_ ? clearPresence_->amount() : 0; }

    void paste();
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text);
    void refreshPaste();
    void paintBox();

    Options options_;
    std::shared_ptr<ValueBinding<QString>> text_;
    QWidget* box_;
    QLineEdit* field_;
    SettingsGlyphButton* clear_ = nullptr;
    SettingsGlyphButton* paste_ = nullptr;
    QLabel* counter_ = nullptr;
    bool hovered_ = false;
    SettingsMotion focus_;
    SettingsMotion hover_;
    std::unique_ptr<SettingsPresence> clearPresence_;
};

}  // namespace corvalle
