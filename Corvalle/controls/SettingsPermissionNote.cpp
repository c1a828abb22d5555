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
#include <QLabel>
#include <QPointer>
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
    : QWidget(parent), missing_(missingPermissions(permissions)), allGranted_(missing_.isEmpty()),
      requiresRestart_(requiresRestart) {
    const QFont caption2 = settingsFont(SettingsFont::caption2, font());
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 4, 0, 0);
    stack->setSpacing(3);
    line_ = buildPermissionLine(permissions);
    stack->addWidget(line_);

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

QWidget* SettingsPermissionNote::buildPermissionLine(const QList<SettingsPermissionState>& permissions) {
    const QFont caption = settingsFont(SettingsFont::caption, font());
    const QFont caption2 = settingsFont(SettingsFont::caption2, font());
    auto* lineWidget = new QWidget(this);
    auto* line = new QHBoxLayout(lineWidget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    for (const SettingsPermissionState& p : permissions) {
        auto* chip = new QHBoxLayout;
        chip->setSpacing(4);
        QColor tint = p.isGranted ? QColor(52, 199, 89) : QColor(255, 149, 0);
        tint.setAlphaF(p.isGranted ? 0.55f : 0.7f);
        chip->addWidget(settingsSymbol(p.systemImage, QFontMetricsF(caption2).height() * 0.9, tint, lineWidget));
        chip->addWidget(new SettingsTintedLabel(p.name, caption, p.isGranted ? kTertiaryTextOpacity : kSecondaryTextOpacity, lineWidget));
        line->addLayout(chip);
    }
    line->addStretch(1);
    allow_ = nullptr;
    menu_ = nullptr;
    const PermissionGrantControl control = permissionGrantControl(permissions);
    if (control != PermissionGrantControl::none) {
        auto* allow = new SettingsTextButton(localized("Allow…"), caption, SettingsTextButton::Tint::secondary, true, lineWidget);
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
    return lineWidget;
}

void SettingsPermissionNote::setPermissions(QList<SettingsPermissionState> permissions) {
    missing_ = missingPermissions(permissions);
    const bool allGranted = missing_.isEmpty();
    const bool animated = allGranted != allGranted_ && isVisible();
    allGranted_ = allGranted;
    const QPixmap previous = animated ? line_->grab() : QPixmap();
    QWidget* replaced = line_;
    line_ = buildPermissionLine(permissions);
    // The layout hands back the item that held the old line; it is ours to delete.
    delete static_cast<QVBoxLayout*>(layout())->replaceWidget(replaced, line_);
    replaced->hide();
    replaced->deleteLater();
    line_->show();
    if (animated) crossFadeFrom(previous);
}

void SettingsPermissionNote::crossFadeFrom(const QPixmap& previous) {
    // The old line is laid over the new one as a picture and fades out while the new one fades in.
    delete cover_;
    auto* cover = new QLabel(this);
    cover_ = cover;
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover->setPixmap(previous);
    cover->setGeometry(QRect(line_->pos(), previous.deviceIndependentSize().toSize()));
    cover->show();
    auto* coverFade = new QGraphicsOpacityEffect(cover);
    cover->setGraphicsEffect(coverFade);
    auto* lineFade = new QGraphicsOpacityEffect(line_);
    lineFade->setOpacity(0);
    line_->setGraphicsEffect(lineFade);
    QPointer<QWidget> line = line_;
    allGrantedChange_.restartFrom(0);
    allGrantedChange_.setChanged([this, coverFade, lineFade, line] {
        const double amount = std::clamp(allGrantedChange_.value(), 0.0, 1.0);
        if (cover_) coverFade->setOpacity(1 - amount);
        if (line) lineFade->setOpacity(amount);
        if (allGrantedChange_.isMoving()) return;
        delete cover_;
        if (line) line->setGraphicsEffect(nullptr);
    });
    allGrantedChange_.animateTo(1, kStateSpring);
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
