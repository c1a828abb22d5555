#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;
class SettingsChoiceCards;

// The appearance page's "Folders" section: how a pinned folder's contents are browsed. The two
// toggles that only matter with fan-out exist only while fan-out is on. [main]
class AppearanceFoldersSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceFoldersSection(QWidget* parent = nullptr);

    SettingsChoiceCards* viewStyles() const { return viewStyles_; }
    QWidget* clickShowsContentsRow() const { return clickShowsContents_; }
    QWidget* hoverPreviewRow() const { return hoverPreview_; }

private:
    void refresh();

    SettingsChoiceCards* viewStyles_;
    QWidget* clickShowsContents_;
    QWidget* hoverPreview_;
};

}  // namespace varomint
