#pragma once

#include "Platform/ax/AXElement.h"
#include "Quellarix/windowserver/CGWindowDescriptor.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace platform {
class RunningApplication;
}

namespace quellarix {

// The rules that decide which accessibility window elements are real application windows, and
// how an element is tied to its window-server window. Stateless; accessibility errors inside
// are swallowed (a failed role read rejects, failed subrole, size or position reads pass,
// failed flags count as false).
struct WindowEnumerator {
    struct ResolvedWindowID {
        quint32 windowID = 0;
        // True when the accessibility interface named the window itself.
        bool isAuthoritative = false;
        bool operator==(const ResolvedWindowID&) const = default;
    };

    static constexpr double kMinimumWindowDimension = 100.0;
    static constexpr double kMinimumAlpha = 0.01;  // at most this counts as invisible
    static constexpr double kFrameTolerance = 2.0;
    static constexpr double kTitleWordOverlap = 0.9;

    static std::optional<ResolvedWindowID> resolveWindowID(const platform::AXElement& element,
                                                           const QList<CGWindowDescriptor>& descriptors,
                                                           const QSet<quint32>& claimed);
    // Never a window in `claimed`: an exact trimmed title first, then the frame, then a title
    // containing the element's.
    static std::optional<quint32> matchDescriptor(const platform::AXElement& element,
                                                  const QList<CGWindowDescriptor>& descriptors,
                                                  const QSet<quint32>& claimed);
    static bool isAcceptableElement(const platform::AXElement& element);
    static bool isRemoteHostedDialog(const platform::AXElement& element);
    // Size, alpha, and a level at least the normal window level.
    static bool isAcceptableDescriptor(quint32 windowID, const CGWindowDescriptor& descriptor);
    // False for a window the window server does not show when nothing explains why.
    static bool passesGhostCheck(const platform::AXElement& element, quint32 windowID, bool isAuthoritative,
                                 const CGWindowDescriptor& descriptor, const platform::RunningApplication& app,
                                 const QSet<quint64>& visibleSpaceIDs,
                                 const std::optional<QSet<quint64>>& windowSpaces);
    // Whether the element still names a window. Either exemption answers true without asking.
    static bool isValidElement(const platform::AXElement& element, bool exemptA, bool exemptB);
    static bool titlesMatch(const QString& a, const QString& b);
};

}  // namespace quellarix
