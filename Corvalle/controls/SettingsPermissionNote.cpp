#include "Corvalle/controls/SettingsPermissionNote.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTextButton.h"
#include "Corvalle/controls/SettingsTintedLabel.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvalle {

namespace {

QString localized(const char* english) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english));
}


}  // namespace

SettingsPermissionNote::SettingsPermissionNote(QList<SettingsPermissionState> permissions, bool requiresRestart,
                                               std::function<void()> onRestart, QWidget* parent)
    : QWidget(parent), missing_(missingPermissions(permissions)), requiresRestart_(requiresRestart) {
    const QFont caption = settingsFont(SettingsFont::caption, font());
    const QFont caption2 = settingsFont(SettingsFont::caption2, font());
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 4, 0, 0);
    stack->setSpacing(3);

    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    for (const SettingsPermissionState& p : permissions) {
        auto* chip = new QHBoxLayout;
        chip->setSpacing(4);
        QColor tint = p.isGranted ? QColor(52, 199, 89) : QColor(255, 149, 0);
        tint.setAlphaF(p.isGranted ? 0.55f : 0.7f);
        chip->addWidget(settingsSymbol(p.systemImage, QFontMetricsF(caption2).height() * 0.9, tint, this));
        chip->addWidget(new SettingsTintedLabel(p.name, caption, p.isGranted ? kTertiaryTextOpacity : kSecondaryTextOpacity, this));
        line->addLayout(chip);
    }
    line->addStretch(1);
    const PermissionGrantControl control = permissionGrantControl(permissions);
    if (control != PermissionGrantControl::none) {
        auto* allow = new SettingsTextButton(localized("Allow…"), caption, SettingsTextButton::Tint::secondary, true, this);
        if (control == PermissionGrantControl::button) {
            connect(allow, &QAbstractButton::clicked, this, [this] { grant(0); });
        } else {
            menu_ = new QMenu(allow);
            for (qsizetype i = 0; i < missing_.size(); ++i)
                menu_->addAction(missing_[i].name, this, [this, i] { grant(i); });
            connect(allow, &QAbstractButton::clicked, this, [this, allow] {
                menu_->popup(allow->mapToGlobal(QPoint(0, allow->height())));
            });
        }
        allow_ = allow;
        line->addWidget(allow_);
    }
    stack->addLayout(line);

    if (requiresRestart_) {
        restartLine_ = new QWidget(this);
        auto* restartRow = new QHBoxLayout(restartLine_);
        restartRow->setContentsMargins(0, 0, 0, 0);
        restartRow->setSpacing(3);
        auto* symbol = new SettingsGlyphButton(QStringLiteral("arrow.clockwise"), QFontMetricsF(caption2).height() * 0.9, {}, restartLine_);
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        symbol->setPrimaryOpacity(kTertiaryTextOpacity);
        restartRow->addWidget(symbol);
        restartRow->addWidget(new SettingsTintedLabel(localized("Permissions won't take effect until restart"), caption2,
                                                      kTertiaryTextOpacity, restartLine_));
        if (onRestart) {
            restartRow->addStretch(1);
            QFont medium = caption2;
            medium.setWeight(QFont::Medium);
            auto* restart = new SettingsTextButton(localized("Restart"), medium, SettingsTextButton::Tint::accent, false, restartLine_);
            connect(restart, &QAbstractButton::clicked, this, [onRestart = std::move(onRestart)] { onRestart(); });
            restart_ = restart;
            restartRow->addWidget(restart_);
        }
        restartLine_->hide();
        stack->addWidget(restartLine_);
    }
}

void SettingsPermissionNote::grant(qsizetype index) {
    if (index < 0 || index >= missing_.size()) return;
    if (missing_[index].grantAction) missing_[index].grantAction();
    // The hint stays for the note's life, whatever is granted later.
    if (!requiresRestart_ || !restartLine_ || !restartLine_->isHidden()) return;
    restartLine_->show();
    if (!isVisible()) {
        restartPresence_.jumpTo(1);
        return;
    }
    // The hint grows in and fades in on the state spring; the effect goes once it is in.
    const int height = restartLine_->sizeHint().height();
    auto* fade = new QGraphicsOpacityEffect(restartLine_);
    fade->setOpacity(0);
    restartLine_->setGraphicsEffect(fade);
    restartLine_->setMaximumHeight(0);
    restartPresence_.setChanged([this, fade, height] {
        const double amount = std::clamp(restartPresence_.value(), 0.0, 1.0);
        fade->setOpacity(amount);
        restartLine_->setMaximumHeight(int(std::lround(height * amount)));
        if (restartPresence_.isMoving()) return;
        restartLine_->setGraphicsEffect(nullptr);
        restartLine_->setMaximumHeight(QWIDGETSIZE_MAX);
    });
    restartPresence_.animateTo(1, kStateSpring);
}

}  // namespace corvalle
