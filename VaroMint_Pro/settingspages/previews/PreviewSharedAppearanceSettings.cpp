#include "VaroMint_Pro/settingspages/previews/PreviewSharedAppearanceSettings.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settingsvalues/WindowCaptureQuality.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/previews/WindowTrackingSetup.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace K = SettingsKeys;
using namespace settingsrows;

namespace {
}  // namespace

PreviewSharedAppearanceSettings::PreviewSharedAppearanceSettings(PreviewService& varoMintService, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QObject* owner = this;

    auto* size = new corvalle::SettingsSection(sectionTitle("Size"));
    size->addRow(marked(slider(owner, named("Preview Width"),
                               description("Sets the shared card width used by dock previews and Alt-Tab. Dynamic "
                                           "image sizing uses this as the width limit."),
                               K::previewCardWidth(), {.range = {100, 500}, .step = 10, .format = QStringLiteral("%.0fpt")}),
                        QStringLiteral("previews.previewWidth")));
    layout->addWidget(size);

    auto* appearance = new corvalle::SettingsSection(sectionTitle("Appearance"));
    appearance->addRow(marked(slider(owner, named("Selection Opacity"),
                                     description("Opacity of the hover and keyboard selection highlight for dock "
                                                 "previews and Alt-Tab"),
                                     K::previewSelectionOpacity(),
                                     {.range = {0, 0.8}, .step = 0.05, .format = QStringLiteral("%.2f")}),
                              QStringLiteral("previews.selectionOpacity")));
    appearance->addRow(toggle(owner, named("Show Background"),
                              description("Show the background panel behind dock previews and Alt-Tab"),
                              K::previewShowPanelBackground(), QStringLiteral("previews.showBackground")));
    appearance->addRow(toggle(owner, named("Animations"),
                              description("Enable hover and selection transitions for dock previews and Alt-Tab"),
                              K::previewAnimationsEnabled(), QStringLiteral("previews.animations")));
    layout->addWidget(appearance);

    auto* performance = new corvalle::SettingsSection(sectionTitle("Performance"));
    performance->addRow(marked(slider(owner, named("Thumbnail Cache Duration"),
                                      description("How long captured window thumbnails stay cached before they are "
                                                  "recaptured. Longer keeps CPU lower; shorter keeps previews more up "
                                                  "to date."),
                                      K::windowPreviewCacheDuration(),
                                      {.range = {0, 120}, .step = 5, .format = QStringLiteral("%.0fs")}),
                               QStringLiteral("previews.thumbnailCacheDuration")));
    const std::vector<PickerOption<WindowCaptureQuality>> qualities{
        {WindowCaptureQuality::nominal, localized("Improved performance (nominal)", "Capture quality option")},
        {WindowCaptureQuality::best, localized("Best quality (full resolution)", "Capture quality option")},
    };
    performance->addRow(marked(settingsEnumPicker(named("Capture Quality"),
                                                  description("Best quality captures window thumbnails at full Retina "
                                                              "resolution. Sharper previews, but cached images use "
                                                              "more memory."),
                                                  qualities, settingValue(owner, K::windowImageCaptureQuality())),
                               QStringLiteral("previews.captureQuality")));
    performance->addRow(marked(slider(owner, named("Image Resolution Scale"),
                                      description("Divides captured thumbnail resolution to save memory. 1 is best "
                                                  "quality; higher values are lighter but blurrier."),
                                      K::windowPreviewImageScale(),
                                      {.range = {1, 4}, .step = 1, .format = QStringLiteral("%.0f")}),
                               QStringLiteral("previews.imageResolutionScale")));
    layout->addWidget(performance);

    // The library took the stored values when tracking started; from here on only changes are
    // forwarded, so merely opening the pane sends nothing.
    new SettingBinding<double>(this, K::windowPreviewCacheDuration(), [service = QPointer<PreviewService>(&varoMintService)](
                                                                          double seconds) {
        if (service) service->facade().setPreviewCacheDuration(seconds);
    });
    const auto applyCapture = [service = QPointer<PreviewService>(&varoMintService)] {
        if (service) WindowTrackingSetup::applyCaptureSettings(service->facade());
    };
    new SettingBinding<WindowCaptureQuality>(this, K::windowImageCaptureQuality(),
                                             [applyCapture](WindowCaptureQuality) { applyCapture(); });
    new SettingBinding<double>(this, K::windowPreviewImageScale(), [applyCapture](double) { applyCapture(); });
}

}  // namespace varomint
