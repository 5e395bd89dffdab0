// The problems section of the home screen.
#include "ui/common/area_registry.h"
#include "ui/control/problems_tab.h"

using namespace Qt::StringLiterals;

namespace {
[[maybe_unused]] const bool problemsSection = AreaRegistry::addSection(
    u"problems"_s, [](BusinessController& c) -> QWidget* { return new ProblemsTab(c); });
} // namespace
