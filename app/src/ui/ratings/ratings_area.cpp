// The ratings area's part of the shell: the page of the section "ratings".

#include "ui/common/area_registry.h"
#include "ui/ratings/ratings_section.h"

namespace {

[[maybe_unused]] const bool ratingsSection = AreaRegistry::addSection(
    QStringLiteral("ratings"), [](BusinessController& c) -> QWidget* { return new RatingsSection(c); });

} // namespace
