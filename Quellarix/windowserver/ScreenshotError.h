#pragma once

namespace quellarix {

// Why a window image could not be taken. Capture raises only the first two.
enum class ScreenshotError { permissionDenied, captureFailure, invalidWindow, timeout };

}  // namespace quellarix
