#pragma once

#include "Platform/ui/ModalUI.h"

namespace platform {

// Alerts as QMessageBox, save and open panels as QFileDialog, each run as an application-modal
// dialog that stays on top at a raised level, or window-modal on a host. [main]
class QtModalUI : public ModalUI {
public:
    int runModal(const Alert& alert, int level = kModalPanelWindowLevel) override;
    SavePanelResult runSavePanel(const SavePanelOptions& options, int level = kModalPanelWindowLevel) override;
    OpenPanelResult runOpenPanel(const OpenPanelOptions& options, int level = kModalPanelWindowLevel) override;
    // Window-modal on `host`.
    int runSheet(QWidget& host, const Alert& alert) override;
    SavePanelResult runSavePanelSheet(QWidget& host, const SavePanelOptions& options) override;
    OpenPanelResult runOpenPanelSheet(QWidget& host, const OpenPanelOptions& options) override;
    void beginOpenPanel(const OpenPanelOptions& options, std::function<void(OpenPanelResult)> completion) override;

    // Qt name filters for content types; empty when any file is allowed.
    static QStringList nameFilters(const QStringList& contentTypes);

private:
    static int runAlert(const Alert& alert, QWidget* host, int level);
    static SavePanelResult runPanel(const SavePanelOptions& options, QWidget* host, int level);
    static OpenPanelResult runPanel(const OpenPanelOptions& options, QWidget* host, int level);
};

}  // namespace platform
