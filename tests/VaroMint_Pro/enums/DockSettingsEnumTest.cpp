#include "SettingsEnumSuites.h"

namespace enums_test {

INSTANTIATE_TYPED_TEST_SUITE_P(Dock, SettingsEnumTest, DockSettingsEnums);
INSTANTIATE_TYPED_TEST_SUITE_P(Dock, TitledSettingsEnumTest, TitledDockSettingsEnums);
INSTANTIATE_TYPED_TEST_SUITE_P(AllGroups, SelfCodingSettingsEnumTest, SelfCodingSettingsEnums);

}  // namespace enums_test
