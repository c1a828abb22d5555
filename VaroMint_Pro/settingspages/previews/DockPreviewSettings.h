#pragma once

#include <QWidget>

#include <functional>

namespace corvalle {
class SettingsAdvancedSection;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class SettingsRelatedLink;
class WindowPreviewsToggle;

// The dock's window previews: on or off with their permissions, a pointer to Activate on Hover,
// the host's content, and while on which windows a preview shows and how the card behaves. [main]
class DockPreviewSettings : public QWidget {
    Q_OBJECT

public:
    // `postEnablementContent` is shown whether previews are on or off; `onRestart` is what the
    // permission rows' restart offer runs; the rows follow `permissions`.
    DockPreviewSettings(QWidget* postEnablementContent, std::function<void()> onRestart,
                        quellarix::SystemPermissions& permissions, QWidget* parent = nullptr);

    WindowPreviewsToggle* windowPreviewsToggle() const { return windowPreviewsToggle_; }
    SettingsRelatedLink* hoverLink() const { return hoverLink_; }
    // "Windows Shown" and "Preview Card"; hidden while previews are off.
    corvalle::SettingsAdvancedSection* windowsShown() const { return windowsShown_; }
    corvalle::SettingsAdvancedSection* previewCard() const { return previewCard_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    quellarix::SystemPermissions& permissions_;
    WindowPreviewsToggle* windowPreviewsToggle_ = nullptr;
    SettingsRelatedLink* hoverLink_ = nullptr;
    corvalle::SettingsAdvancedSection* windowsShown_ = nullptr;
    corvalle::SettingsAdvancedSection* previewCard_ = nullptr;
};

}  // namespace varomint
