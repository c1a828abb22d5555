#include "Corvalle/shell/SettingsNewBadge.h"

#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsNewBadgeDot.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsSearchMarks.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace corvalle {

namespace {

// Keeps the dot on its row's corner and reports the row's sightings.
class NewBadgeMark : public QObject {
public:
    NewBadgeMark(QWidget& row, QString id) : QObject(&row), row_(row), id_(std::move(id)), dot_(new SettingsNewBadgeDot(&row)) {
        dot_->hide();
        row.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &row_) return false;
        switch (event->type()) {
        case QEvent::Show:
            attach();
            if (!settings_search::isNewBadgeSuppressed(row_) && slot_) slot_->markSeen(id_);
            refresh();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void attach() {
        const SettingsEnvironment* environment = SettingsEnvironment::of(&row_);
        SettingsNewBadgeSlot* slot = environment ? environment->badgeSlot() : nullptr;
        if (slot == slot_) return;
        disconnect(watch_);
        slot_ = slot;
        if (slot_) watch_ = connect(slot_, &SettingsNewBadgeSlot::changed, this, [this] { refresh(); });
    }

    void refresh() {
        const bool shown = slot_ && slot_->isNew(id_);
        dot_->setVisible(shown);
        if (shown) dot_->raise();
    }

    QWidget& row_;
    const QString id_;
    SettingsNewBadgeDot* dot_;
    QPointer<SettingsNewBadgeSlot> slot_;
    QMetaObject::Connection watch_;
};

}  // namespace

void settingsNewBadge(QWidget& row, const QString& id) {
    settings_search::markNewBadge(row, id);
    new NewBadgeMark(row, id);
}

}  // namespace corvalle
