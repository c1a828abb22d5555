#include "Quellarix/store/ChangeReport.h"

namespace quellarix {

const ChangeReport& ChangeReport::empty() {
    static const ChangeReport report;
    return report;
}

}  // namespace quellarix
