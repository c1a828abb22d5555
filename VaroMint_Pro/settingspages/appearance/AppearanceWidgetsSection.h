#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace corvalle {
class SettingsAdvancedSection;
class SettingsPicker;
}  // namespace corvalle

namespace varomint {

class AppActions;
class AppearanceStoredColorRow;
class BackgroundImageSettingsRows;
class SettingsChoiceCards;

// The appearance page's "Widgets" section: cards or dots for widget stacks, how a card is filled,
// and how a stack shows its page. Exactly one fill's rows stand under "Card Background"; the
// others keep their settings while away. [main]
class AppearanceWidgetsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceWidgetsSection(QWidget* parent = nullptr);

    SettingsChoiceCards* styles() const { return styles_; }
    corvalle::SettingsAdvancedSection* cardBlock() const { return cardBlock_; }
    corvalle::SettingsPicker* pageIndicator() const { return pageIndicator_; }
    corvalle::SettingsPicker* fill() const { return fill_; }
    QWidget* standardOpacityRow() const { return standardOpacity_; }
    AppearanceStoredColorRow* colorRow() const { return color_; }
    QWidget* customOpacityRow() const { return customOpacity_; }
    BackgroundImageSettingsRows* imageRows() const { return image_; }
    QWidget* glimmerRow() const { return glimmer_; }

private:
    void refresh();

    SettingsChoiceCards* styles_;
    corvalle::SettingsAdvancedSection* cardBlock_;
    corvalle::SettingsPicker* pageIndicator_;
    corvalle::SettingsPicker* fill_;
    QWidget* standardOpacity_;
    AppearanceStoredColorRow* color_;
    QWidget* customOpacity_;
    BackgroundImageSettingsRows* image_;
    QWidget* glimmer_;
};

}  // namespace varomint
