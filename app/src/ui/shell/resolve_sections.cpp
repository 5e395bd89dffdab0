// The resolve screens of the control area find the user's sections here.
#include "ui/control/resolve_screens.h"
#include "ui/shell/workplace.h"

namespace {

[[maybe_unused]] const bool resolveSections = [] {
    resolveSectionsSource() = [](BusinessController& c) {
        QList<ResolveSection> out;
        for (const BusinessSection& s : businessSections(c))
            out.append(ResolveSection{.id = s.id,
                                      .title = s.title,
                                      .shortTitle = s.shortTitle,
                                      .page = s.page,
                                      .contents = s.contents});
        return out;
    };
    return true;
}();

} // namespace
