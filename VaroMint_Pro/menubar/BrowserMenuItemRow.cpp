#include "VaroMint_Pro/menubar/BrowserMenuItemRow.h"

#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/CommandTrailing.h"
#include "VaroMint_Pro/menubar/CommonRowOptions.h"
#include "VaroMint_Pro/menubar/ExpandedMenuIds.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/menubar/MenuChevron.h"
#include "VaroMint_Pro/menubar/MenuCommandDetail.h"
#include "VaroMint_Pro/menubar/MenuCommandRunner.h"
#include "VaroMint_Pro/menubar/PinRevision.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

BrowserMenuItemRow::BrowserMenuItemRow(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    if (isSubmenu())
        buildSubmenu();
    else
        buildCommand();
}

bool BrowserMenuItemRow::isOpen() const { return fields_.expandedMenuIds && fields_.expandedMenuIds->contains(fields_.item.id); }

void BrowserMenuItemRow::buildCommand() {
    const MenuBarItem& item = fields_.item;
    const bool marked = item.checkmark && !item.checkmark->isEmpty();
    const auto pinned = [this] {
        return fields_.commands &&
               fields_.commands->isCommandPinned(fields_.item.title, fields_.menuTitle, fields_.bundleId);
    };
    auto pin = std::make_unique<CommandPinButton>(pinned(), [self = QPointer<BrowserMenuItemRow>(this)] {
        if (self) self->togglePin();
    });
    pinButton_ = pin.get();
    row_ = new DrawerActionRow(
        commonRowOptions(item.title, marked ? IconContent::sfSymbol(QStringLiteral("checkmark")) : IconContent::none(),
                   [self = QPointer<BrowserMenuItemRow>(this)] {
                       if (self) self->run();
                   }),
        commandTrailing(std::make_unique<MenuCommandDetail>(item, std::nullopt, fields_.style), std::move(pin)));
    layout()->addWidget(row_);
    if (fields_.pinRevision)
        connect(fields_.pinRevision, &PinRevision::changed, this, [this, pinned] { pinButton_->setPinned(pinned()); });
}

void BrowserMenuItemRow::buildSubmenu() {
    auto chevron = std::make_unique<MenuChevron>();
    chevron_ = chevron.get();
    row_ = new DrawerActionRow(commonRowOptions(fields_.item.title, IconContent::none(),
                                          [self = QPointer<BrowserMenuItemRow>(this)] {
                                              if (self) self->toggleExpanded();
                                          }),
                               std::move(chevron));
    layout()->addWidget(row_);
    if (!fields_.item.isEnabled) {
        auto* fade = new QGraphicsOpacityEffect(row_);
        fade->setOpacity(kDisabledOpacity);
        row_->setGraphicsEffect(fade);
    }
    if (fields_.expandedMenuIds) connect(fields_.expandedMenuIds, &ExpandedMenuIds::changed, this, &BrowserMenuItemRow::followExpansion);
    showChildren(isOpen(), false);
}

BrowserMenuItemRow::Fields BrowserMenuItemRow::childFields(const MenuBarItem& child) const {
    Fields next = fields_;
    next.item = child;
    next.depth = fields_.depth + 1;
    return next;
}

QList<BrowserMenuItemRow*> BrowserMenuItemRow::childRows() const {
    if (!children_ || !shownOpen_) return {};
    return children_->findChildren<BrowserMenuItemRow*>(Qt::FindDirectChildrenOnly);
}

void BrowserMenuItemRow::toggleExpanded() {
    if (fields_.expandedMenuIds) fields_.expandedMenuIds->toggle(fields_.item.id);
}

void BrowserMenuItemRow::followExpansion() { showChildren(isOpen(), true); }

void BrowserMenuItemRow::showChildren(bool open, bool animated) {
    if (open == shownOpen_ && (children_ || !open)) return;
    shownOpen_ = open;
    const bool lists = open && fields_.depth <= kMaxExpandingDepth;
    if (lists && !children_) {
        children_ = new QWidget(this);
        auto* column = new QVBoxLayout(children_);
        column->setContentsMargins(int(kChildIndent), 0, 0, 0);
        column->setSpacing(0);
        for (const MenuBarItem& child : fields_.item.children)
            column->addWidget(new BrowserMenuItemRow(childFields(child), children_));
        children_->hide();
        layout()->addWidget(children_);
    }
    const double target = open ? 1 : 0;
    const auto changed = [this] { applyReveal(); };
    const auto done = [this, open] {
        if (!open && children_) children_->hide();
    };
    if (children_ && open) children_->show();
    if (!animated) {
        animation_.stop();
        reveal_ = target;
        applyReveal();
        done();
        return;
    }
    springTo(animation_, SpringCurve(kSpringResponse, kSpringDamping), reveal_, target, changed, done);
}

// The chevron turns with the reveal; the children fade in as they slide down from the row.
void BrowserMenuItemRow::applyReveal() {
    if (chevron_) chevron_->setAngle(kOpenAngle * reveal_);
    if (!children_) return;
    const double shown = std::clamp(reveal_, 0.0, 1.0);
    // The fade is there only while the items come or go, so resting rows draw as they are.
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(children_->graphicsEffect());
    if (shown < 1 && !fade) children_->setGraphicsEffect(fade = new QGraphicsOpacityEffect);
    if (shown >= 1 && fade) children_->setGraphicsEffect(nullptr);
    else if (fade) fade->setOpacity(shown);
    const int full = children_->layout()->sizeHint().height();
    children_->setMaximumHeight(shown >= 1 ? QWIDGETSIZE_MAX : int(std::lround(full * shown)));
}

void BrowserMenuItemRow::togglePin() {
    if (fields_.commands) fields_.commands->togglePinnedCommand(fields_.item.title, fields_.menuTitle, fields_.bundleId);
    if (fields_.pinRevision) fields_.pinRevision->increment();
}

void BrowserMenuItemRow::run() {
    if (fields_.commands)
        runMenuCommand(*fields_.commands, fields_.item, fields_.menuTitle, fields_.bundleId, fields_.runningApp);
    if (fields_.onDismiss) fields_.onDismiss();
}

}  // namespace varomint
