#include "SettingsEnumSuites.h"

namespace enums_test {

INSTANTIATE_TYPED_TEST_SUITE_P(Preview, SettingsEnumTest, PreviewSettingsEnums);
INSTANTIATE_TYPED_TEST_SUITE_P(Preview, TitledSettingsEnumTest, TitledPreviewSettingsEnums);
}  // namespace enums_test
