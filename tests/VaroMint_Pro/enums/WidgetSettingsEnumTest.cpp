#include "SettingsEnumSuites.h"

namespace enums_test {

INSTANTIATE_TYPED_TEST_SUITE_P(Widget, SettingsEnumTest, WidgetSettingsEnums);
INSTANTIATE_TYPED_TEST_SUITE_P(Widget, TitledSettingsEnumTest, TitledWidgetSettingsEnums);
}  // namespace enums_test
