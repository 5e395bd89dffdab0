#pragma once
// What a floating window names to be built again after a restart, as its kind wrote it. The
// shell and the window registry carry it without knowing its members; each kind writes it from
// its own record (PageRef, FinanceWindowRef, ...) and reads it back as that record. Pinned
// windows keep its saved form on the server unchanged, so a window pinned by an older build
// comes back as it was.

#include "state/common/pinned_window_records.h"
#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

class WindowRef {
public:
    WindowRef() = default;
    // The reference a record of a member table writes.
    template <class R>
    requires requires(const R& record) { R::recordFields().write(record); }
    WindowRef(const R& record) : _saved(recordBody(record)) {}

    // The reference read as the kind's own record.
    template <class R> R as() const { return R::fromJson(_saved); }
    // Nothing is named: the kind needs no reference.
    bool isEmpty() const { return _saved.isEmpty(); }

    // The saved form, for the state's readers and writers of the references and of the pinned
    // windows.
    static WindowRef ofSaved(QJsonObject saved);
    const QJsonObject& saved() const { return _saved; }

    bool operator==(const WindowRef&) const = default;

private:
    QJsonObject _saved;
};

// The reference a pinned window's entry keeps; none when it keeps none.
std::optional<WindowRef> pinnedRef(const PinnedWindow& entry);
// An entry made here for an open window pinned by the user.
PinnedWindow pinnedWindow(QString id, QString kind, const WindowRef& ref, PinnedWindowBox box,
                          bool minimized);
