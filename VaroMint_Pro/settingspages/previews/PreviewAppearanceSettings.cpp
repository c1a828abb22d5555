#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsLabeledContent.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSubsetting.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/previews/PreviewActionPickerMenu.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceActionPreview.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceLivePreview.h"
#include "VaroMint_Pro/settingspages/previews/PreviewBrowserProfileSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewCompactAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace varomint {

namespace {

using namespace settingsrows;

constexpr double kControlsPreviewScale = 0.78;
constexpr double kHiddenControlsOpacity = 0.35;


template <typename E>
QWidget* picker(QObject* owner, const QString& title, const QString& descriptionText, const SettingsKey<E>& key,
                const QString& id) {
    return marked(settingsEnumPicker<E>(title, descriptionText, std::nullopt,
                                        pickerOptions<E>([](E value) { return varomint::title(value); }),
                                        settingValue(owner, key)),
                  id);
}

QVBoxLayout* stack(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The window control buttons drawn at 0.78 of their size, whole or faded while the controls are
// hidden.
class ScaledActionPreview final : public QWidget {
public:
    ScaledActionPreview(PreviewAppearanceActionPreview* preview, double opacity, QWidget* parent = nullptr)
        : QWidget(parent), preview_(preview), opacity_(opacity) {
        preview_->setParent(this);
        preview_->hide();
    }

    QSize sizeHint() const override {
        const QSize inner = preview_->sizeHint();
        return {int(std::ceil(inner.width() * kControlsPreviewScale)) + 2 * kPadding,
                int(std::ceil(inner.height() * kControlsPreviewScale)) + 2 * kPadding};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QSize inner = preview_->sizeHint();
        preview_->resize(inner);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(opacity_);
        painter.translate(width() / 2.0, height() / 2.0);
        painter.scale(kControlsPreviewScale, kControlsPreviewScale);
        painter.translate(-inner.width() / 2.0, -inner.height() / 2.0);
        preview_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }

private:
    static constexpr int kPadding = 6;
    PreviewAppearanceActionPreview* preview_;
    double opacity_;
};

// "circle.slash" in the caption size, in the primary colour at 0.68, padded by 8.
QWidget* noActionsSymbol() {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("circle.slash"));
    // A symbol set in a font stands as tall as the font's line.
    const double side = QFontMetricsF(corvalle::settingsFont(corvalle::SettingsFont::caption, label->font())).height();
    const double scale = label->devicePixelRatioF();
    QImage symbol = platform::Platform::current().symbols().image(
        QStringLiteral("circle.slash"), {side, corvalle::SettingsColors::of(*label).icon(), scale});
    symbol.setDevicePixelRatio(scale);
    label->setPixmap(QPixmap::fromImage(symbol));
    label->setContentsMargins(8, 8, 8, 8);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

PreviewAppearanceSettings::PreviewAppearanceSettings(PreviewService& varoMintService,
                                                     quellarix::SystemPermissions& permissions, PreviewContext context,
                                                     PreviewAppearanceSettingsContentMode contentMode, QWidget* parent)
    : QWidget(parent), permissions_(permissions), context_(context), contentMode_(contentMode),
      keys_(PreviewContextKeys::of(context)) {
    if (contentMode == PreviewAppearanceSettingsContentMode::livePreview) {
        stack(this, 0)->addWidget(new PreviewAppearanceLivePreview(context, varoMintService));
    } else {
        buildSettings(varoMintService);
    }
    // A write elsewhere is cut down too; the cut's own write finds nothing left to change.
    new SettingBinding<QList<PreviewAction>>(this, keys_.enabledActionOrder, [this](const QList<PreviewAction>&) {
        if (shown_) normalizeEnabledActions(context_);
    });
}

PreviewCompactAppearanceSettings* PreviewAppearanceSettings::compactAppearanceSettings() const {
    return compactAppearance_ && !compactAppearance_->isHidden() ? compactAppearance_ : nullptr;
}

void PreviewAppearanceSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    normalizeEnabledActions(context_);
}

void PreviewAppearanceSettings::buildSettings(PreviewService& varoMintService) {
    const PreviewContextKeys& keys = keys_;
    const PreviewContext context = context_;
    const auto id = [context](const char* item) { return previewContextSearchId(context, QString::fromLatin1(item)); };
    QVBoxLayout* sections = stack(this, 8);

    auto* imageSizing = new corvalle::SettingsSection(sectionTitle("Image Sizing"));
    imageSizing->addRow(toggle(
        this, named("Dynamic Image Sizing"),
        description("Size each preview card to match the window's actual aspect ratio instead of a fixed frame"),
        keys.dynamicImageSizing, id("dynamicImageSizing")));
    sections->addWidget(imageSizing);

    auto* compactList = new corvalle::SettingsSection(sectionTitle("Compact List"));
    compactList->addRow(makeCompactThresholdRow());
    sections->addWidget(compactList);

    compactAppearance_ = new PreviewCompactAppearanceSettings(context);
    sections->addWidget(compactAppearance_);
    new SettingBinding<qint64>(this, keys.compactThreshold, [this](qint64) { refreshCompactThreshold(); });
    connect(&permissions_, &quellarix::SystemPermissions::currentStateChanged, this,
            [this] { refreshCompactThreshold(); });
    refreshCompactThreshold();

    auto* windowTitle = new corvalle::SettingsSection(sectionTitle("Window Title"));
    windowTitle->addRow(toggle(this, named("Show Title"), description("Display the window title on each preview card"),
                               keys.showTitle, id("showTitle")));
    auto* titleGroup = new corvalle::SettingsSubsetting(kIndent);
    titleGroup->addWidget(picker(this, named("Visibility"), description("When the window title appears"),
                                 keys.titleVisibility, id("titleVisibility")));
    titleGroup->addWidget(picker(this, named("Title Position"), description("Where the window title appears"),
                                 keys.titlePosition, id("titlePosition")));
    titleGroup->addWidget(toggle(this, named("Pill Style"), description("Wrap the title in a frosted pill background"),
                                 keys.titlePillStyle, id("titlePillStyle")));
    showWhile(titleGroup, [&keys] { return stored(keys.showTitle); }, keys.showTitle);
    windowTitle->addRow(titleGroup);
    sections->addWidget(windowTitle);

    sections->addWidget(makeWindowControlsSection());

    if (context == PreviewContext::dockPreview)
        sections->addWidget(new PreviewBrowserProfileSettings(varoMintService.browserProfileBadges()));
    // Given more height than it needs, the view keeps its sections together at the top.
    sections->addStretch();
}

QWidget* PreviewAppearanceSettings::makeCompactThresholdRow() {
    thresholdSlider_ = new QSlider(Qt::Horizontal);
    thresholdSlider_->setRange(0, 10);
    thresholdSlider_->setSingleStep(1);
    thresholdSlider_->setPageStep(1);
    connect(thresholdSlider_, &QSlider::valueChanged, this,
            [this](int value) { (void)Defaults::standard().set(keys_.compactThreshold, qint64(value)); });
    thresholdRow_ = new corvalle::SettingsLabeledContent(named("Compact Threshold"), QString(), thresholdSlider_);
    return marked(thresholdRow_, previewContextSearchId(context_, QStringLiteral("compactThreshold"),
                                                        QStringLiteral("switcherCompactThreshold")));
}

void PreviewAppearanceSettings::refreshCompactThreshold() {
    const bool granted = permissions_.currentState().screenCaptureGranted;
    const qint64 threshold = stored(keys_.compactThreshold);
    {
        // Without Screen Recording every list is compact, so the slider stands at 1 at least.
        const QSignalBlocker quiet(thresholdSlider_);
        thresholdSlider_->setValue(int(threshold > 1 || granted ? threshold : 1));
    }
    thresholdSlider_->setEnabled(granted);
    if (auto* titles = thresholdRow_->findChild<corvalle::SettingsTitleBlock*>())
        titles->setDescription(compactThresholdDescription(context_, int(threshold), granted));
    showWhile(*compactAppearance_, compactListAppearanceShown(threshold, granted));
}

QWidget* PreviewAppearanceSettings::makeWindowControlsSection() {
    const PreviewContextKeys& keys = keys_;
    const PreviewContext context = context_;
    const auto id = [context](const char* item) { return previewContextSearchId(context, QString::fromLatin1(item)); };

    auto* section = new corvalle::SettingsSection(sectionTitle("Window Controls"));
    controlsPreview_ = new QWidget;
    stack(controlsPreview_, 0)->setAlignment(Qt::AlignCenter);
    section->addRow(marked(new corvalle::SettingsRow(named("Preview"), description("Current window control appearance"),
                                                     controlsPreview_),
                           id("windowControlsPreview")));
    const auto redraw = [this](const auto&) { refreshWindowControlsPreview(); };
    new SettingBinding<QList<PreviewAction>>(controlsPreview_, keys.enabledActionOrder, redraw);
    new SettingBinding<bool>(controlsPreview_, keys.monochromeButtons, redraw);
    new SettingBinding<bool>(controlsPreview_, keys.buttonPillStyle, redraw);
    new SettingBinding<double>(controlsPreview_, keys.buttonSize, redraw);
    new SettingBinding<PreviewElementVisibility>(controlsPreview_, keys.buttonVisibility, redraw);
    refreshWindowControlsPreview();

    section->addRow(picker(this, named("Visibility"), QString(), keys.buttonVisibility, id("buttonVisibility")));

    auto* controlsGroup = new corvalle::SettingsSubsetting(kIndent);
    actionPickerSlot_ = new QWidget;
    stack(actionPickerSlot_, 0);
    placeActionPicker();
    new SettingBinding<bool>(actionPickerSlot_, keys.monochromeButtons, [this](bool) { placeActionPicker(); });
    controlsGroup->addWidget(marked(new corvalle::SettingsRow(named("Enabled Actions"),
                                                              description("Choose up to five window controls"),
                                                              actionPickerSlot_),
                                    id("enabledActions")));
    controlsGroup->addWidget(toggle(this, named("Monochrome"), description("Use gray buttons instead of colored"),
                                    keys.monochromeButtons, id("monochromeButtons")));
    controlsGroup->addWidget(toggle(this, named("Pill Style"), description("Wrap buttons in a frosted pill background"),
                                    keys.buttonPillStyle, id("pillStyle")));
    controlsGroup->addWidget(marked(slider(this, named("Button Size"),
                                           description("Size of the window control buttons on preview cards"),
                                           keys.buttonSize, {{12, 32}, 1, QStringLiteral("%.0fpt")}),
                                    id("buttonSize")));
    controlsGroup->addWidget(picker(this, named("Button Position"), description("Where window controls appear"),
                                    keys.buttonPosition, id("buttonPosition")));
    controlsGroup->addWidget(toggle(this, named("Embed Controls"),
                                    description("Overlay controls on the preview image instead of outside"),
                                    keys.embedControls, id("embedControls")));
    showWhile(controlsGroup, [&keys] { return stored(keys.buttonVisibility) != PreviewElementVisibility::hidden; },
              keys.buttonVisibility);
    section->addRow(controlsGroup);
    return section;
}

void PreviewAppearanceSettings::refreshWindowControlsPreview() {
    QLayout* layout = controlsPreview_->layout();
    retireLayoutItems(*layout);
    const QList<PreviewAction> actions = uniqued(stored(keys_.enabledActionOrder));
    if (actions.isEmpty()) {
        layout->addWidget(noActionsSymbol());
        return;
    }
    const bool hidden = stored(keys_.buttonVisibility) == PreviewElementVisibility::hidden;
    controlsPreviewOpacity_ = hidden ? kHiddenControlsOpacity : 1.0;
    layout->addWidget(new ScaledActionPreview(
        new PreviewAppearanceActionPreview(actions, stored(keys_.monochromeButtons), stored(keys_.buttonPillStyle),
                                           stored(keys_.buttonSize)),
        controlsPreviewOpacity_));
}

void PreviewAppearanceSettings::placeActionPicker() {
    // The menu takes the colour choice when made, so it is made anew when that changes.
    delete actionPicker_.data();
    auto* menu = new PreviewActionPickerMenu(settingValue(actionPickerSlot_, keys_.enabledActionOrder),
                                             stored(keys_.monochromeButtons));
    // The search lists the window actions on the dock previews' page.
    if (context_ == PreviewContext::dockPreview) menu->revealActionsFoundBySearch();
    actionPickerSlot_->layout()->addWidget(menu);
    actionPicker_ = menu;
}

}  // namespace varomint
