#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace corvalle {

class SettingsFoldBody;
class SettingsFoldState;
class SettingsNewBadgeDot;
class SettingsRow;
class SettingsSecondaryButton;

// Less common settings under a titled row with a "Show"/"Hide" button. Every section starts
// folded; the content stays built, so the section opens itself for a scroll target inside it.
// [main]
class SettingsAdvancedSection : public QWidget {
    Q_OBJECT

public:
    SettingsAdvancedSection(const QString& title, std::optional<QString> description, bool indentsContent,
                            bool indentsHeader, double indent, QWidget* content, QWidget* parent = nullptr);

    SettingsFoldState* foldState() const { return state_; }
    SettingsFoldBody* body() const { return body_; }
    SettingsSecondaryButton* button() const { return button_; }
    SettingsRow* header() const { return header_; }
    bool showsHeaderDot() const;

private:
    void refresh();

    SettingsFoldState* state_;
    SettingsSecondaryButton* button_;
    SettingsRow* header_;
    SettingsFoldBody* body_;
    SettingsNewBadgeDot* dot_;
    bool animateFold_ = false;
};

}  // namespace corvalle
