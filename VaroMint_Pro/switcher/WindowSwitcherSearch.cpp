// The switcher's search: presenting, focusing and hiding the search panel, query changes, and
// the keys while the field is or is not being edited.
#include "Platform/input/KeyCodes.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/input/Constants.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"

#include <QTextBoundaryFinder>

namespace varomint {

namespace K = SettingsKeys;

namespace {

const Defaults& settings() { return Defaults::standard(); }
using platform::kDeleteKeyCode;
using platform::kDownArrowKeyCode;
using platform::kEscapeKeyCode;
using platform::kKeypadEnterKeyCode;
using platform::kLeftArrowKeyCode;
using platform::kReturnKeyCode;
using platform::kRightArrowKeyCode;
using platform::kUpArrowKeyCode;

// The text without its last user-perceived character.
QString withoutLastCharacter(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    const qsizetype last = finder.toPreviousBoundary();
    return text.left(last < 0 ? 0 : last);
}

}  // namespace

SwitcherSearchPanel* WindowSwitcherController::ensureSearchPanel() {
    if (!searchPanel_ && searchPanelFactory_)
        searchPanel_ = searchPanelFactory_([self = QPointer(this)](const QString& text) {
            if (self) self->setSearchQuery(text);
        });
    return searchPanel_.get();
}

void WindowSwitcherController::presentSearchPanel() {
    if (!settings().get(K::windowSwitcherSearchEnabled())) return;
    SwitcherSearchPanel* panel = ensureSearchPanel();
    if (!panel) return;
    panel->updatePlaceholder();
    installPanelFrameObservers();
    panel->positionNear(panel_);
    if (settings().get(K::windowSwitcherFocusSearchOnOpen()) && !hasAutoFocusedSearch_) {
        hasAutoFocusedSearch_ = true;
        focusSearchField();
    }
}

void WindowSwitcherController::installPanelFrameObservers() {
    if (!lifecycle_.panelFrameObservers.empty()) return;
    lifecycle_.panelFrameObservers.push_back(panel_.observeFrameChanges([self = QPointer(this)] {
        if (self) self->repositionSearchPanel();
    }));
}

void WindowSwitcherController::repositionSearchPanel() {
    if (isActive_ && searchPanel_ && searchPanel_->isVisible() && panel_.currentlyDisplayedID() == QString(kPanelID))
        searchPanel_->positionNear(panel_);
}

void WindowSwitcherController::focusSearchField() {
    if (!settings().get(K::windowSwitcherSearchEnabled())) return;
    SwitcherSearchPanel* panel = ensureSearchPanel();
    if (!panel) return;
    if (!panel->isVisible()) {
        installPanelFrameObservers();
        panel->positionNear(panel_);
    }
    searchHoldsSession_ = true;
    panel->makeKeyAndOrderFront();
    panel->focusField();
}

void WindowSwitcherController::endSearchFieldFocus() {
    searchHoldsSession_ = false;
    if (searchPanel_) searchPanel_->endEditing();
}

void WindowSwitcherController::hideSearchPanelIfDisabled() {
    if (settings().get(K::windowSwitcherSearchEnabled()) || !searchPanel_ || !searchPanel_->isVisible()) return;
    searchHoldsSession_ = false;
    hideSearchPanel();
    lifecycle_.removePanelFrameObservers();
    setSearchQuery(QString());
}

void WindowSwitcherController::setSearchQuery(const QString& query) {
    if (query == searchQuery_) return;
    searchQuery_ = query;
    emit searchQueryChanged();
    // While the user types the field is left alone, so the caret is not disturbed.
    if (searchPanel_ && !searchFieldIsEditing() && searchPanel_->text() != query) searchPanel_->setText(query);
    applySearchFilter(true);
}

bool WindowSwitcherController::handleSearchEditingKey(const platform::KeyEvent& event) {
    if (searchQuery_.isEmpty()) return false;
    if (event.keyCode == kDeleteKeyCode) {
        setSearchQuery(withoutLastCharacter(searchQuery_));
        return true;
    }
    if (event.keyCode == kEscapeKeyCode) {
        setSearchQuery(QString());
        return true;
    }
    return false;
}

bool WindowSwitcherController::handleSearchFieldKeyDown(const platform::KeyEvent& event, std::uint16_t triggerKeyCode) {
    const std::uint16_t key = event.keyCode;
    const std::optional<std::uint16_t> backKey = previewKeyboardConfig_.backKeyCode;
    const std::optional<std::uint16_t> confirmKey = previewKeyboardConfig_.confirmKeyCode;
    const auto activateAndFinish = [this] {
        if (const std::optional<qint64> selected = selectedWindowID()) activateEntry(*selected);
        finish(false);
    };
    if (key == triggerKeyCode) {
        if (!backKey && event.has(platform::kCGEventFlagMaskShift))
            selectPrevious();
        else
            selectNext();
        return true;
    }
    if (key == kReturnKeyCode || key == kKeypadEnterKeyCode) {
        activateAndFinish();
        return true;
    }
    if (key == kEscapeKeyCode) {
        if (searchQuery_.isEmpty()) {
            finish(false);
            return true;
        }
        endSearchFieldFocus();
        if (searchPanel_ && !searchFieldIsEditing() && !searchPanel_->text().isEmpty()) searchPanel_->setText(QString());
        setSearchQuery(QString());
        return true;
    }
    switch (key) {
    case kLeftArrowKeyCode: selectPrevious(); return true;
    case kRightArrowKeyCode: selectNext(); return true;
    case kDownArrowKeyCode: selectAdjacentRow(+1); return true;
    case kUpArrowKeyCode: selectAdjacentRow(-1); return true;
    default: break;
    }
    if (backKey && key == *backKey) {
        selectPrevious();
        return true;
    }
    if (confirmKey && key == *confirmKey) {
        activateAndFinish();
        return true;
    }
    return false;
}

}  // namespace varomint
