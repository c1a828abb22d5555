#pragma once

#include "VaroMint_Pro/settings/PreviewContext.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QSlider;

namespace corvalle {
class SettingsLabeledContent;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class PreviewCompactAppearanceSettings;
struct PreviewContextKeys;
class PreviewService;

enum class PreviewAppearanceSettingsContentMode { livePreview, settings };

// The description of the compact threshold row for a stored threshold.
QString compactThresholdDescription(PreviewContext context, int threshold, bool screenRecordingGranted);
// Whether the compact list's appearance rows are shown: without Screen Recording every list is
// compact, whatever the threshold.
bool compactListAppearanceShown(qint64 threshold, bool screenRecordingGranted);

// How previews look on one surface (its title, window controls, image sizing and compact list):
// in livePreview mode the surface's live preview, in settings mode its appearance sections.
// Every row reads and writes only its context's keys. Either mode cuts the context's action
// order to its first five distinct actions when shown and when the order changes. [main]
class PreviewAppearanceSettings : public QWidget {
    Q_OBJECT

public:
    // The compact list's rows follow the screen-capture grant of `permissions`.
    PreviewAppearanceSettings(PreviewService& varoMintService, quellarix::SystemPermissions& permissions,
                              PreviewContext context, PreviewAppearanceSettingsContentMode contentMode,
                              QWidget* parent = nullptr);

    PreviewContext context() const { return context_; }
    PreviewAppearanceSettingsContentMode contentMode() const { return contentMode_; }

    // Writes the context's action order cut to five distinct actions, when that differs.
    static void normalizeEnabledActions(PreviewContext context);

    // Settings mode only (null otherwise).
    QSlider* compactThresholdSlider() const { return thresholdSlider_; }
    corvalle::SettingsLabeledContent* compactThresholdRow() const { return thresholdRow_; }
    // Null while hidden.
    PreviewCompactAppearanceSettings* compactAppearanceSettings() const;
    // The content of the window controls "Preview" row.
    QWidget* windowControlsPreview() const { return controlsPreview_; }
    // 1, or faded while the controls are hidden.
    double windowControlsPreviewOpacity() const { return controlsPreviewOpacity_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSettings(PreviewService& varoMintService);
    QWidget* makeCompactThresholdRow();
    QWidget* makeWindowControlsSection();
    void refreshCompactThreshold();
    void refreshWindowControlsPreview();
    void placeActionPicker();

    quellarix::SystemPermissions& permissions_;
    PreviewContext context_;
    PreviewAppearanceSettingsContentMode contentMode_;
    const PreviewContextKeys& keys_;
    bool shown_ = false;
    QSlider* thresholdSlider_ = nullptr;
    corvalle::SettingsLabeledContent* thresholdRow_ = nullptr;
    PreviewCompactAppearanceSettings* compactAppearance_ = nullptr;
    QWidget* controlsPreview_ = nullptr;
    double controlsPreviewOpacity_ = 1;
    QWidget* actionPickerSlot_ = nullptr;
    QPointer<QWidget> actionPicker_;
};

}  // namespace varomint
