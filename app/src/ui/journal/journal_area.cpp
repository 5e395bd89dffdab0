// The journal's part of the shell: the section's page, built anew for each branch.

#include "ui/common/area_registry.h"
#include "ui/journal/journal_screen.h"

namespace {

[[maybe_unused]] const bool journalSection = AreaRegistry::addSection(
    QStringLiteral("journal"), [](BusinessController& c) -> QWidget* { return new JournalSection(c); });

} // namespace
