#include "state/common/pinned_window_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

PinnedWindow PinnedWindow::fromJson(const QJsonObject& json) {
    PinnedWindow window{.id = looseOptString(json, "id"_L1),
                        .kind = looseOptString(json, "kind"_L1),
                        .ref = std::nullopt,
                        .box = std::nullopt,
                        .minimized = looseTrue(json.value("minimized"_L1)),
                        .pinnedAt = looseOptString(json, "pinnedAt"_L1),
                        .raw = json};
    if (const QJsonValue ref = json.value("ref"_L1); ref.isObject())
        window.ref = ref.toObject();
    if (const QJsonValue box = json.value("box"_L1); box.isObject())
        window.box = PinnedWindowBox::fromJson(box.toObject());
    return window;
}

PinnedWindowBox PinnedWindowBox::fromJson(const QJsonObject& json) {
    return {.x = json.value("x"_L1).toDouble(),
            .y = json.value("y"_L1).toDouble(),
            .w = json.value("w"_L1).toDouble(),
            .h = json.value("h"_L1).toDouble()};
}

QJsonObject PinnedWindowBox::toJson() const {
    return {{"x"_L1, x}, {"y"_L1, y}, {"w"_L1, w}, {"h"_L1, h}};
}

QJsonObject PinnedWindow::toJson() const {
    if (raw)
        return *raw;
    QJsonObject json{{"minimized"_L1, minimized}};
    if (id)
        json.insert("id"_L1, *id);
    if (kind)
        json.insert("kind"_L1, *kind);
    if (ref)
        json.insert("ref"_L1, *ref);
    if (box)
        json.insert("box"_L1, box->toJson());
    return json;
}

std::optional<QList<PinnedWindow>> pinnedWindowsOf(const std::optional<QList<QJsonObject>>& entries) {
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
