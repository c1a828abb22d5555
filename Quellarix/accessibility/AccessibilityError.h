#pragma once

namespace quellarix {

// The accessibility bridge's error. Only operationFailed is ever raised: the target did not
// answer within its messaging timeout (or a notification could not be registered).
enum class AccessibilityError { operationFailed, timeout, invalidElement };

}  // namespace quellarix
