#include "Corvalle/shell/SettingsSearchTarget.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsSearchHighlight.h"
#include "Corvalle/shell/SettingsSearchMarks.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace corvalle {

namespace {

// The accent wash behind a searched row, 4 pt beyond it on every side, faded in and out as the
// highlight says.
class HighlightWash : public QWidget {
public:
    static constexpr int kOutset = 4;

    explicit HighlightWash(QWidget& row) : QWidget(row.parentWidget() ? row.parentWidget() : &row) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        fade_.setChanged([this] {
            setVisible(fade_.value() > 0);
            update();
        });
        hide();
    }

    void fadeTo(bool on, std::chrono::milliseconds duration) {
        fade_.easeTo(on ? 1 : 0, duration, on ? kEaseIn : kEaseOut);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        p.fillPath(shape, SettingsColors::of(*this).accentAt(0.25 * std::clamp(fade_.value(), 0.0, 1.0)));
    }

private:
    SettingsMotion fade_;
};

class SearchTargetMark : public QObject {
public:
    SearchTargetMark(QWidget& row, const QString& id)
        : QObject(&row), row_(row), highlight_(id, this), wash_(new HighlightWash(row)) {
        row.installEventFilter(this);
        connect(&highlight_, &SettingsSearchHighlight::highlightedChanged, this,
                [this](bool on, std::chrono::milliseconds duration) {
                    if (wash_) wash_->fadeTo(on, duration);
                });
    }
    // The wash lives beside the row, so it goes with it.
    ~SearchTargetMark() override { delete wash_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &row_) return false;
        if (event->type() == QEvent::Show) {
            attach();
            highlight_.shown(environment_ ? environment_->scrollTarget() : std::nullopt);
        }
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize || event->type() == QEvent::Move) place();
        if (event->type() == QEvent::ParentChange && wash_) {
            wash_->setParent(row_.parentWidget() ? row_.parentWidget() : &row_);
            place();
        }
        return false;
    }

private:
    void place() {
        if (!wash_) return;
        const int o = HighlightWash::kOutset;
        if (wash_->parentWidget() == &row_) {
            wash_->setGeometry(row_.rect());
            wash_->raise();
        } else {
            wash_->setGeometry(row_.geometry().adjusted(-o, -o, o, o));
            wash_->stackUnder(&row_);
        }
    }

    void attach() {
        SettingsEnvironment* environment = SettingsEnvironment::of(&row_);
        if (environment == environment_) return;
        disconnect(watch_);
        environment_ = environment;
        if (environment_)
            watch_ = connect(environment_, &SettingsEnvironment::scrollTargetChanged, this,
                             [this] { highlight_.scrollTargetChanged(environment_->scrollTarget()); });
    }

    QWidget& row_;
    SettingsSearchHighlight highlight_;
    QPointer<HighlightWash> wash_;
    QPointer<SettingsEnvironment> environment_;
    QMetaObject::Connection watch_;
};

}  // namespace

void settingsSearchTarget(QWidget& row, const QString& id) {
    settings_search::markSearchTarget(row, id);
    new SearchTargetMark(row, id);
}

}  // namespace corvalle
