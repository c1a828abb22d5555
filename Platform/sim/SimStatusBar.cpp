#include "Platform/sim/SimStatusBar.h"

#include "Platform/core/Subscribers.h"
#include "Platform/sim/Journal.h"
#include "Platform/statusbar/StatusItem.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace platform::sim {

class SimStatusItem : public StatusItem {
public:
    SimStatusItem(SimStatusBar& bar, Journal& journal) : bar_(bar), journal_(journal) {}

    void setImage(const QString& symbolName) override {
        journal_.record(QStringLiteral("statusBar.image"), {{QStringLiteral("name"), symbolName}});
    }
    void setAccessibilityDescription(const QString& text) override { description_ = text; }
    void setMenu(QMenu* menu) override { menu_ = menu; }
    void performClick() override {
        if (!menu_) return;
        QStringList titles;
        ValueList journalled;
        for (QAction* action : menu_->actions()) {
            const QString title = action->isSeparator() ? QStringLiteral("-") : action->text();
            titles.append(title);
            journalled.append(title);
        }
        bar_.menuOpened(titles);
        journal_.record(QStringLiteral("statusBar.menuOpened"), {{QStringLiteral("titles"), journalled}});
        if (!choice_) return;
        const QString wanted = *std::exchange(choice_, std::nullopt);
        for (QAction* action : menu_->actions()) {
            if (!action->isSeparator() && action->text() == wanted) {
                chosen_ = true;
                // As with a real menu, the action runs before the menu's exec returns.
                action->trigger();
                return;
            }
        }
    }
    Subscription onClick(Cb<> handler) override { return clicked_.add(std::move(handler)); }

    bool click(const std::optional<QString>& title) {
        choice_ = title;
        chosen_ = false;
        clicked_.notify();
        choice_.reset();
        return !title || chosen_;
    }

private:
    SimStatusBar& bar_;
    Journal& journal_;
    QString description_;
    QPointer<QMenu> menu_;
    std::optional<QString> choice_;
    bool chosen_ = false;
    Subscribers<> clicked_;
};

SimStatusBar::SimStatusBar(Journal& journal) : journal_(journal) {}

SimStatusBar::~SimStatusBar() = default;

std::shared_ptr<StatusItem> SimStatusBar::createItem(double length) {
    auto item = std::make_shared<SimStatusItem>(*this, journal_);
    items_.push_back(item);
    journal_.record(QStringLiteral("statusBar.createItem"), {{QStringLiteral("length"), length}});
    return item;
}

void SimStatusBar::removeItem(const std::shared_ptr<StatusItem>& item) {
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    journal_.record(QStringLiteral("statusBar.removeItem"));
}

int SimStatusBar::itemCount() const { return int(items_.size()); }

bool SimStatusBar::choose(const std::optional<QString>& title) {
    if (items_.empty()) return false;
    const auto item = items_.back();  // kept alive while its menu runs
    return item->click(title);
}

}  // namespace platform::sim
