#pragma once
// The loyalty screens over the fake server: a signed-in user with the given rights in a network
// whose loyalty flag is given; dates in a fixed UTC+5 branch zone.

#include "../crm/crm_fixture.h"
#include "state/guests/loyalty_api.h"

#include "screen_harness.h"
#include "ui/common/message_area.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

inline std::unique_ptr<ControllerFixture> loyaltyFixture(const QStringList& rights, bool loyaltyOn = true) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    f->server.on("GET", kCrmBase + "/me",
                 FakeResponse::json(sampleMeWith(
                     rights, {{"features", QJsonObject{{"loyaltyEnabled", loyaltyOn},
                                                       {"modules", QJsonObject{{"loyalty", loyaltyOn}}}}}})));
    awaitTask(f->signIn());
    return f;
}

inline QJsonObject movement(const QString& type, const QString& amount, const QString& source = QStringLiteral("ORDER"),
                            const QJsonValue& reason = QJsonValue()) {
    return QJsonObject{{"occurredAt", "2026-03-04T12:10:00Z"},
                       {"type", type},
                       {"amount", amount},
                       {"sourceType", source},
                       {"reason", reason}};
}

inline QJsonObject walletJson(const QJsonArray& history, const QJsonValue& balance = QStringLiteral("1250.50"),
                              const QJsonArray& expiring = {}) {
    return QJsonObject{
        {"balance", balance}, {"available", "1000"}, {"expiring", expiring}, {"history", history}};
}

// The message the window's message area shows now, if any.
inline std::optional<QString> shownMessage(QWidget* window) {
    const MessageArea* area = MessageArea::of(window);
    if (area && area->shown())
        return area->shown()->text;
    return std::nullopt;
}

// A visible label anywhere (a dialog's title or refusal) whose text holds this one.
inline bool labelShown(const QString& text) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible() && label->text().contains(text))
            return true;
    return false;
}

// A visible kit button (a dialog's action) with its action.
inline bool actionEnabled(const QString& key) {
    auto* button = qobject_cast<TabroButton*>(visibleNamed(key));
    return button && bool(button->params().action);
}

// Sets a visible line field's text as a paste would (every change goes through its edit step).
inline bool setLine(const QString& name, const QString& text) {
    auto* field = qobject_cast<QLineEdit*>(visibleNamed(name));
    if (field)
        field->setText(text);
    return field != nullptr;
}

// Presses a part of a painted row by its key, where it stands.
inline bool pressPart(TabroPaintedList* list, const QString& key) {
    if (!tabroWaitFor([&] { return list->part(key).has_value(); }, kTabroTestWaitMs))
        return false;
    QTest::mouseClick(list, Qt::LeftButton, {}, list->part(key)->box.center());
    return true;
}
