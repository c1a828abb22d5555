#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonOptionGrid.h"

#include "Corvalle/controls/SettingsColors.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonOptionTile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr int kSpacing = 4;
constexpr double kCaptionSize = 10;
constexpr QStringView kComment = u"Action button option";

struct Option {
    QStringView title;
    const char* symbol;
    ActionButtonAction action;
};

struct Group {
    QStringView caption;
    QList<Option> options;
};

QList<Group> groups() {
    return {
        {u"Built-in Actions",
         {{u"Open Settings", "gearshape", ActionButtonAction::OpenSettings{}},
          {u"Restart App", "arrow.trianglehead.2.clockwise", ActionButtonAction::RestartApp{}},
          {u"Quit App", "xmark.app", ActionButtonAction::QuitApp{}}}},
        {u"Info", {{u"File Tray", "tray.full", ActionButtonAction::FileTrayInfo{}}}},
        {u"Custom",
         {{u"Launch Item", "arrow.up.forward.app", ActionButtonAction::LaunchItem{DockItem(DockItem::App{})}},
          {u"Run Shortcut", "bolt.fill", ActionButtonAction::RunShortcut{}},
          {u"Empty", "square.dashed", ActionButtonAction::None{}}}},
    };
}

}  // namespace

ActionButtonOptionGrid::ActionButtonOptionGrid(std::function<void(const ActionButtonAction&)> choose, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    bool first = true;
    for (const Group& group : groups()) {
        auto* caption = new QLabel(localizedText(group.caption, u"Action button option group"), this);
        QFont font = caption->font();
        font.setPointSizeF(kCaptionSize);
        font.setWeight(QFont::Medium);
        caption->setFont(font);
        caption->setContentsMargins(0, first ? 0 : 4, 0, 0);
        first = false;
        layout->addWidget(caption);
        captions_.push_back(caption);

        auto* row = new QHBoxLayout;
        row->setSpacing(kSpacing);
        for (const Option& option : group.options) {
            auto* tile = new ActionButtonOptionTile(localizedText(option.title, kComment), QString::fromLatin1(option.symbol),
                                                    option.action, this);
            connect(tile, &QAbstractButton::clicked, this, [choose, action = option.action] { choose(action); });
            row->addWidget(tile, 1);
            tiles_.push_back(tile);
        }
        // A short row keeps its tiles the width they have in a full one.
        if (group.options.size() < 3) row->addStretch(int(3 - group.options.size()));
        layout->addLayout(row);
    }
    tintCaptions();
}

void ActionButtonOptionGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) tintCaptions();
}

void ActionButtonOptionGrid::tintCaptions() {
    const QColor color = corvalle::SettingsColors::of(*this).secondaryText();
    for (QLabel* caption : captions_) {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, color);
        caption->setPalette(palette);
    }
}

void ActionButtonOptionGrid::setSelection(const ActionButtonAction& selected, const QColor& tint, bool animated) {
    for (ActionButtonOptionTile* tile : tiles_) {
        tile->setSelected(tile->represents(selected), animated);
        tile->setTint(tint);
    }
}

}  // namespace varomint
