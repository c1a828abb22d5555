#pragma once

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace varomint {

class Defaults;
class DockProfileManager;

// Makes, copies, names, decorates, enables and deletes the profiles of the store, links
// applications to them and keeps their highlighted gradients and applications' custom icons.
// A profile deleted or disabled also leaves the display mappings, the AppSense return and the
// active profile. Owned by the store. [main]
class DockProfileEdits {
public:
    DockProfileEdits(DockProfileManager& store, Defaults& defaults);
    DockProfileEdits(const DockProfileEdits&) = delete;
    DockProfileEdits& operator=(const DockProfileEdits&) = delete;

    DockProfile createProfile(const QString& name, const DockConfiguration& configuration);
    DockProfile duplicateProfile(const DockProfile& source);
    void renameProfile(const QString& profileId, const QString& name);
    void setProfileIcon(const QString& profileId, const QString& symbolName);
    void setProfileCustomIcon(const QString& profileId, const std::optional<QString>& path);
    void setBackgroundImagePath(const QString& profileId, const std::optional<QString>& path);
    void setBackgroundImageOpacity(const QString& profileId, double opacity);
    void setBackgroundImageScale(const QString& profileId, double scale);
    void deleteProfile(const QString& profileId);
    void toggleProfileEnabled(const QString& profileId);
    void addLinkedApps(const QStringList& bundleIds, const QString& profileId);
    void removeLinkedApp(const QString& bundleId, const QString& profileId);
    void setLinkedApps(const QStringList& bundleIds, const QString& profileId);
    void setHighlightedAppGradient(const QString& appKey, const QImage& image, const QString& profileId);
    void updateHighlightedAppGradient(const QString& appKey, const QImage& image, const QString& profileId);
    void removeHighlightedAppGradient(const QString& appKey, const QString& profileId);
    // Sets the icon of every pinned and drawer item of the application, in every profile.
    void setAppCustomIcon(const QString& appKey, const std::optional<QString>& path);

private:
    void stopShowingProfile(const QString& profileId);

    DockProfileManager& store_;
    Defaults& defaults_;
};

}  // namespace varomint
