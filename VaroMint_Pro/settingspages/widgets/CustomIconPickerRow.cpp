#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"

#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settings/LocalizedText.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace varomint {

namespace {

constexpr QStringView kComment = u"Custom icon picker";
constexpr int kPreviewSize = 24;

}  // namespace

CustomIconPickerRow::CustomIconPickerRow(const QString& title, const QString& unsetDescription,
                                         std::optional<QString> configuredIconPath,
                                         std::function<void(const QString&)> onChoose, std::function<void()> onReset,
                                         QWidget* parent)
    : corvalle::SettingsRow(title, unsetDescription, new QWidget, parent), unsetDescription_(unsetDescription) {
    auto* controls = new QHBoxLayout(control());
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(8);
    preview_ = new QLabel(control());
    preview_->setFixedSize(kPreviewSize, kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    controls->addWidget(preview_);
    // The panel answers later; the row may be gone by then.
    choose_ = new corvalle::SettingsSecondaryButton(
        localizedText(u"Choose", kComment), std::nullopt, false, false,
        [this, onChoose = std::move(onChoose)] {
            CustomIconManager::chooseIcon([row = QPointer(this), onChoose](std::optional<QString> path) {
                if (row && path) onChoose(*path);
            });
        },
        control());
    controls->addWidget(choose_);
    reset_ = new corvalle::SettingsSecondaryButton(localizedText(u"Reset", kComment), std::nullopt, false, false,
                                                   std::move(onReset), control());
    controls->addWidget(reset_);
    setConfiguredIconPath(std::move(configuredIconPath));
}

void CustomIconPickerRow::setConfiguredIconPath(std::optional<QString> path) {
    path_ = std::move(path);
    // A file name from outside: plain text only.
    setDescription(path_ ? QFileInfo(*path_).fileName() : unsetDescription_);
    reset_->setDisabled(!path_.has_value());
    preview_->clear();
    if (!path_) return;
    if (const auto image = CustomIconManager::loadImage(*path_)) {
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(
            image->scaled(QSize(kPreviewSize, kPreviewSize) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
        preview_->setPixmap(pixmap);
    }
}

}  // namespace varomint
