#pragma once

#include <QStringView>

namespace quellarix {

// Which SkyLight entry points the opened framework offers. Each flag is named after the
// platform::SkyLight call it guards; a caller loads the table, then skips a call whose flag
// is false. Process-wide: filled by the first successful loadSkyLightSymbols, then only read
// (a newly installed platform starts it empty).
struct SkyLightSymbols {
    bool handle = false;  // the framework is open
    bool SLPSSetFrontProcessWithOptions = false;
    bool SLPSPostEventRecordTo = false;
    bool SLSSpaceCreate = false;
    bool SLSSpaceSetAbsoluteLevel = false;
    bool SLSShowSpaces = false;
    bool SLSCopyWindowsWithOptionsAndTags = false;
    bool SLSSpaceAddWindowsAndRemoveFromSpaces = false;
    bool SLSCopyManagedDisplaySpaces = false;
    bool SLSRegisterConnectionNotifyProc = false;
    bool SLSRemoveConnectionNotifyProc = false;

    // A copy of the process-wide table.
    static SkyLightSymbols current();
};

// Opens the framework once and records its entry points; a failed open is retried next time.
void loadSkyLightSymbols();

}  // namespace quellarix
