#pragma once

#include <QMap>
#include <QString>

namespace varomint {

class Defaults;

// The scales of custom icon images inside their slots (customIconScales), keyed by the
// image's file path. A missing entry means natural size.
inline constexpr double kMinCustomIconScale = 0.5;
inline constexpr double kMaxCustomIconScale = 1.5;
inline constexpr double kNaturalCustomIconScale = 1.0;
// A scale this close to natural size is stored as no entry at all.
inline constexpr double kNaturalCustomIconScaleTolerance = 0.001;

// The scale of the image at `path`: its entry, else 1.0.
double customIconScale(const QMap<QString, double>& scales, const QString& path);

// `scales` with the clamped `scale` stored under `path`, or the entry removed when the clamped
// scale is within the tolerance of 1.0.
QMap<QString, double> withCustomIconScale(QMap<QString, double> scales, const QString& path, double scale);

// Applies withCustomIconScale to the setting and writes the whole map back.
void setCustomIconScale(const Defaults& defaults, const QString& path, double scale);

// Removes the entry of `path`, writing the map back only when there was one; says whether there was.
bool removeCustomIconScale(const Defaults& defaults, const QString& path);

}  // namespace varomint
