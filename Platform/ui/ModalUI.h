#pragma once

#include "Platform/ui/Alert.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "Platform/ui/OpenPanelResult.h"
#include "Platform/ui/SavePanelOptions.h"
#include "Platform/ui/SavePanelResult.h"

class QWidget;
#include <functional>

namespace platform {

// Alerts and file panels that block until the user answers. [main]
class ModalUI {
public:
    virtual ~ModalUI() = default;
    // kAlertFirstButtonReturn + the index of the pressed button.
    virtual int runModal(const Alert& alert, int level = kModalPanelWindowLevel) = 0;
    virtual SavePanelResult runSavePanel(const SavePanelOptions& options, int level = kModalPanelWindowLevel) = 0;
    virtual OpenPanelResult runOpenPanel(const OpenPanelOptions& options, int level = kModalPanelWindowLevel) = 0;

    // The same, as a sheet on one of our windows; the call returns once the sheet is answered.
    virtual int runSheet(QWidget& host, const Alert& alert) = 0;
    virtual SavePanelResult runSavePanelSheet(QWidget& host, const SavePanelOptions& options) = 0;
    virtual OpenPanelResult runOpenPanelSheet(QWidget& host, const OpenPanelOptions& options) = 0;
    // Shows an open panel without blocking; `completion` runs on the main thread when it ends.
    virtual void beginOpenPanel(const OpenPanelOptions& options, std::function<void(OpenPanelResult)> completion) = 0;
};

}  // namespace platform
