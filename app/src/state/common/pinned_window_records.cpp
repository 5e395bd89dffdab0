/*
 * Turns the pinned window entries of the view settings into PinnedWindow records and back, through
 * field tables whose readers answer a member of the wrong type with 0 or none instead of failing.
 */
#include "state/common/pinned_window_records.h"

#include "state/common/record_fields.h"

namespace {

// A fraction of the room; 0 for anything but a number.
struct Fraction : KindOf<double, true> {
    static double read(const QJsonValue& value) { return value.toDouble(); }
};

// An object only; none for anything else.
struct ObjectIfAny : KindOf<std::optional<QJsonObject>, true> {
    static Value read(const QJsonValue& value) {
        return value.isObject() ? Value(value.toObject()) : std::nullopt;
    }
};

} // namespace

RECORD_TABLE(PinnedWindowBox, FIELD(x, Fraction), FIELD(y, Fraction), FIELD(w, Fraction), FIELD(h, Fraction))

RECORD_TABLE(PinnedWindow, FIELD(id, LooseOptString), FIELD(kind, LooseOptString), FIELD(ref, ObjectIfAny),
             FIELD(box, LooseOptNested<PinnedWindowBox>), FIELD(minimized, LooseTrue),
             FIELD(pinnedAt, LooseOptString).readOnly(), member<&R::raw, ObjectIfAny>("").readOnly())

QJsonObject PinnedWindow::toJson() const {
    // A kept entry wins over the members: while raw is set, a change to box or minimized does not
    // show in the result.
    return raw ? *raw : recordBody(*this);
}

std::optional<QList<PinnedWindow>> pinnedWindowsOf(const std::optional<QList<QJsonObject>>& entries) {
    // No list stays none and is kept apart from an empty list, which comes back as a list of no
    // windows.
    if (!entries)
        return std::nullopt;
    QList<PinnedWindow> windows;
    windows.reserve(entries->size());
    for (const QJsonObject& entry : *entries)
        windows << PinnedWindow::fromJson(entry);
    return windows;
}

QList<QJsonObject> pinnedWindowsJson(const QList<PinnedWindow>& windows) {
    QList<QJsonObject> entries;
    entries.reserve(windows.size());
    for (const PinnedWindow& window : windows)
        entries << window.toJson();
    return entries;
}
