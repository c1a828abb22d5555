#include "Corvalle/controls/SettingsSegmentedControl.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsPlainButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

namespace corvalle {

namespace {

// One segment: its title on the track, lifted onto a tile while chosen.
class Segment : public SettingsPlainButton {
public:
    Segment(const QString& title, QWidget* parent) : SettingsPlainButton(parent) {
        setText(title);
        setCheckable(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QFontMetrics m(font());
        return {m.horizontalAdvance(text()) + 20, m.height() + 8};
    }

protected:
    void paintButton(QPainter& painter) override {
        const SettingsColors colors = SettingsColors::of(*this);
        if (isChecked()) {
            QPainterPath tile;
            tile.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
            painter.fillPath(tile, colors.dark ? colors.primaryAt(0.24) : QColor(255, 255, 255));
            painter.setPen(QPen(colors.primaryAt(0.12), 0.5));
            painter.drawPath(tile);
        } else if (isHovered()) {
            QPainterPath tile;
            tile.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
            painter.fillPath(tile, colors.primaryAt(0.06));
        }
        painter.setPen(colors.primary);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

SettingsSegmentedControl::SettingsSegmentedControl(const QStringList& segments,
                                                   std::shared_ptr<ValueBinding<int>> selection, QWidget* parent)
    : QWidget(parent), selection_(std::move(selection)) {
    setObjectName(QStringLiteral("segmentTrack"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < segments.size(); ++i) {
        auto* segment = new Segment(segments[i], this);
        group->addButton(segment, i);
        segments_.append(segment);
        row->addWidget(segment);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int position) { selection_->setValue(position); });
    show(selection_->value());
    selection_->follow([this](const int& position) { show(position); });
}

void SettingsSegmentedControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 7, 7);
    p.fillPath(shape, SettingsColors::of(*this).primaryAt(0.10, 0.07));
}

int SettingsSegmentedControl::selectedSegment() const {
    for (int i = 0; i < segments_.size(); ++i)
        if (segments_[i]->isChecked()) return i;
    return -1;
}

void SettingsSegmentedControl::chooseSegment(int position) {
    if (position >= 0 && position < segments_.size()) segments_[position]->click();
}

void SettingsSegmentedControl::show(int position) {
    for (int i = 0; i < segments_.size(); ++i) {
        const QSignalBlocker quiet(segments_[i]);
        segments_[i]->setChecked(i == position);
    }
}

}  // namespace corvalle
