#pragma once
// Returned orders and the delivery card's sections over the fake server: helpers over the
// dispatch fixture for the reason dialog, the bottom message and the requests sent.

#include "../dispatch/dispatch_fixture.h"
#include "ui/common/message_area.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>

inline ReturnedOrder returnedOrder(const QString& id, int number, const QJsonObject& extra = {}) {
    QJsonObject json = returnedJson(id, number);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return ReturnedOrder::fromJson(json);
}

// The POSTs sent, as path (without the base) and body.
inline QList<QPair<QString, QJsonObject>> posts(const FakeServer& server) {
    QList<QPair<QString, QJsonObject>> out;
    for (const FakeRequest& request : server.requests())
        if (request.method == "POST")
            out.append({request.path.mid(7), request.json().toObject()});
    return out;
}

inline QString shownLabel(const QString& name) {
    auto* label = qobject_cast<QLabel*>(visibleNamed(name));
    return label ? label->text() : QString();
}

inline void giveReason(const QString& text) {
    QTRY_VERIFY(visibleNamed(u"reason"_s));
    auto* field = qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s));
    field->clear();
    typeInto(field, text);
    pressControl(visibleNamed(u"confirmReason"_s));
}

inline std::optional<PageMessage> shownMessage(QWidget* window) {
    return MessageArea::of(window)->shown();
}
