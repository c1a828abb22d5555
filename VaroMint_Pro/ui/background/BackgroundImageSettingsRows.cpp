#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTextStyle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/ui/ModalUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace varomint {

namespace {

const QString kControlTitle = QStringLiteral("Settings control title");
constexpr int kScaleSteps = 1000;  // the scale slider is continuous: thousandths

QString localized(const char* english, const QString& comment = {}) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), comment);
}

void markRow(QWidget& row, const std::optional<QString>& id) {
    if (!id) return;
    corvalle::settings_search::markSearchTarget(row, *id);
    corvalle::settings_search::markNewBadge(row, *id);
}

QWidget* hStack(int spacing, std::initializer_list<QWidget*> items) {
    auto* stack = new QWidget;
    auto* layout = new QHBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : items) layout->addWidget(item, 0, Qt::AlignVCenter);
    return stack;
}

}  // namespace

BackgroundImageSettingsRows::BackgroundImageSettingsRows(Texts texts, Binding<std::optional<QString>> path,
                                                         Binding<double> opacity, Binding<double> scale, RowIds ids,
                                                         QWidget* parent)
    : QWidget(parent),
      texts_(std::move(texts)),
      path_(std::move(path)),
      opacity_(std::move(opacity)),
      scale_(std::move(scale)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* choose = new corvalle::SettingsSecondaryButton(localized("Choose...", kControlTitle), std::nullopt, false,
                                                         false, [this] { chooseImage(); });
    trash_ = new QToolButton;
    trash_->setAutoRaise(true);
    trash_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    trash_->setIcon(QIcon(QPixmap::fromImage(platform::Platform::current().symbols().image(
        QStringLiteral("trash"), {.pointSize = 13, .color = Qt::red, .scale = devicePixelRatioF()}))));
    connect(trash_, &QToolButton::clicked, this, [this] {
        path_.set(std::nullopt);
        refresh();
    });
    imageRow_ = new corvalle::SettingsRow(texts_.title, std::nullopt, hStack(6, {choose, trash_}), this);
    markRow(*imageRow_, ids.choose);
    layout->addWidget(imageRow_);

    opacityRow_ = sliderRow(localized("Image Opacity", kControlTitle), opacitySlider_, opacityLabel_);
    opacitySlider_->setRange(int(std::lround(kMinimumOpacity / kOpacityStep)), int(std::lround(1 / kOpacityStep)));
    connect(opacitySlider_, &QSlider::valueChanged, this, [this](int step) {
        opacity_.set(step * kOpacityStep);
        refresh();
    });
    markRow(*opacityRow_, ids.opacity);
    layout->addWidget(opacityRow_);

    scaleRow_ = sliderRow(localized("Image Scale", kControlTitle), scaleSlider_, scaleLabel_);
    scaleSlider_->setRange(int(kMinimumScale * kScaleSteps), int(kMaximumScale * kScaleSteps));
    connect(scaleSlider_, &QSlider::valueChanged, this, [this](int value) {
        scale_.set(double(value) / kScaleSteps);
        refresh();
    });
    markRow(*scaleRow_, ids.scale);
    layout->addWidget(scaleRow_);

    refresh();
}

corvalle::SettingsRow* BackgroundImageSettingsRows::sliderRow(const QString& title, QSlider*& slider, QLabel*& label) {
    slider = new QSlider(Qt::Horizontal);
    slider->setFixedWidth(120);
    label = new QLabel;
    label->setFixedWidth(36);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    corvalle::applySecondaryTextStyle(*label, 2, 0.76);  // the caption font
    return new corvalle::SettingsRow(title, std::nullopt, hStack(8, {slider, label}), this);
}

QString BackgroundImageSettingsRows::percentText(double value) {
    const double percent = value * 100;
    if (!std::isfinite(percent) || std::fabs(percent) >= 9.2e18) return QStringLiteral("\u2014");
    const QString format = localized("%lld%");
    return QString(format).replace(QLatin1String("%lld"), QString::number(qint64(percent)));
}

void BackgroundImageSettingsRows::refresh() {
    const bool hasImage = path_.get().has_value();
    imageRow_->setDescription(hasImage ? localized("Custom image set", QStringLiteral("Settings control description"))
                                       : texts_.emptyDescription);
    trash_->setVisible(hasImage);
    opacityRow_->setVisible(hasImage);
    scaleRow_->setVisible(hasImage);
    const double opacity = opacity_.get(), scale = scale_.get();
    {
        const QSignalBlocker blockOpacity(opacitySlider_), blockScale(scaleSlider_);
        if (std::isfinite(opacity)) opacitySlider_->setValue(int(std::lround(opacity / kOpacityStep)));
        if (std::isfinite(scale)) scaleSlider_->setValue(int(std::lround(scale * kScaleSteps)));
    }
    opacityLabel_->setText(percentText(opacity));
    scaleLabel_->setText(percentText(scale));
}

void BackgroundImageSettingsRows::chooseImage() {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QStringLiteral("public.image"), QStringLiteral("public.png"),
                                   QStringLiteral("public.jpeg"), QStringLiteral("public.tiff")};
    options.allowsMultipleSelection = false;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = texts_.panelMessage;
    options.prompt = localized("Select", QStringLiteral("Open panel confirmation button"));
    QPointer<BackgroundImageSettingsRows> self(this);
    platform::Platform::current().modalUI().beginOpenPanel(options, [self](const platform::OpenPanelResult& result) {
        if (!self || result.response != platform::kModalResponseOK || result.paths.isEmpty()) return;
        self->path_.set(result.paths.first());
        self->refresh();
    });
}

}  // namespace varomint
