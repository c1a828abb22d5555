#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorHost.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

ActionButtonSlotEditorHost::ActionButtonSlotEditorHost(Defaults& defaults, EditorFactory makeEditor, QWidget* parent)
    : QWidget(parent), store_(defaults), makeEditor_(std::move(makeEditor)), layout_(new QVBoxLayout(this)) {
    if (!makeEditor_)
        makeEditor_ = [&defaults](qsizetype slot) { return std::make_unique<ActionButtonSlotEditor>(defaults, slot); };
    layout_->setContentsMargins(0, 0, 0, 0);
    QLabel* placeholder = corvalle::settingsLabel(
        localizedText(u"Select a slot to edit", u"Action button settings placeholder"),
        corvalle::settingsFont(corvalle::SettingsFont::body, font()), corvalle::kSecondaryTextOpacity, this);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    placeholder_ = placeholder;
    layout_->addWidget(placeholder_);
    new SettingBinding<ActionButtonConfiguration>(
        this, SettingsKeys::actionButtonConfiguration(), [this](const ActionButtonConfiguration&) { redraw(); },
        defaults);
    redraw();
}

void ActionButtonSlotEditorHost::setSelectedSlotId(std::optional<QString> id) {
    if (id == selectedId_) return;
    selectedId_ = std::move(id);
    redraw();
}

void ActionButtonSlotEditorHost::redraw() {
    std::optional<qsizetype> index;
    if (selectedId_) {
        const QList<ActionButtonItem> buttons = store_.read().buttons;
        const auto found = std::find_if(buttons.cbegin(), buttons.cend(),
                                        [this](const ActionButtonItem& item) { return item.id == *selectedId_; });
        if (found != buttons.cend()) index = found - buttons.cbegin();
    }
    if (!index) {
        delete editor_;
        editor_ = nullptr;
        editorId_.reset();
        placeholder_->show();
        return;
    }
    if (editor_ && editorId_ == selectedId_) {
        editor_->model().setSlotIndex(*index);
        return;
    }
    delete editor_;
    editor_ = makeEditor_(*index).release();
    editorId_ = selectedId_;
    layout_->addWidget(editor_);
    placeholder_->hide();
}

}  // namespace varomint
