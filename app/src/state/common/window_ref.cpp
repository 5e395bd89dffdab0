/*
 * Converts between pinned window entries and WindowRef, carrying the saved JSON across without
 * reading its members.
 */
#include "state/common/window_ref.h"

WindowRef WindowRef::ofSaved(QJsonObject saved) {
    WindowRef ref;
    ref._saved = std::move(saved);
    return ref;
}

std::optional<WindowRef> pinnedRef(const PinnedWindow& entry) {
    // An entry without a reference gives none, not an empty WindowRef.
    if (!entry.ref)
        return std::nullopt;
    return WindowRef::ofSaved(*entry.ref);
}

PinnedWindow pinnedWindow(QString id, QString kind, const WindowRef& ref, PinnedWindowBox box,
                          bool minimized) {
    return PinnedWindow{
        .id = std::move(id), .kind = std::move(kind), .ref = ref.saved(), .box = box, .minimized = minimized};
}
