#pragma once

#include "ports/Geometry.h"

namespace zarvane {

// Where every area of the main window goes, from what the toolkit reports.
MainLayout ComputeMainLayout(const LayoutMetrics& m);

}  // namespace zarvane
