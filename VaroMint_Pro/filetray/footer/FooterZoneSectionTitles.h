#pragma once

#include <QString>

namespace varomint {

// The localized names of the footer zone's sections.
QString openAppsSectionTitle();
QString fileTraySectionTitle();
QString airDropSectionTitle();

}  // namespace varomint
