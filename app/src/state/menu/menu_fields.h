#pragma once
// Kinds of members the menu's records read that the common table kinds do not have: the menu
// reads as far as it can, so each of these reads a member of another type as none, never throws.

#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/money.h"
#include "state/common/record_fields.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <optional>

// An amount or quantity: a text as it came, a number by its exact digits; none for anything else.
struct LooseDecimal : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        return value.isString() || value.isDouble() ? Value(jsonDecimalText(value)) : std::nullopt;
    }
};

// The same, "0" for none.
struct DecimalOrZero : KindOf<QString, true> {
    static QString read(const QJsonValue& value) {
        return LooseDecimal::read(value).value_or(QStringLiteral("0"));
    }
};


// An instant as one moment: a time with an offset is taken to UTC, so that it shows in the
// branch's zone as its text did; a time without one stays local.
struct MenuMoment : KindOf<std::optional<QDateTime>, true> {
    static Value read(const QJsonValue& value) {
        Value at = looseInstant(value);
        if (at && at->timeSpec() != Qt::LocalTime)
            at = at->toUTC();
        return at;
    }
    static QJsonValue write(const Value& at) { return at ? Instant::write(*at) : QJsonValue(); }
};


// The same, "" for none.
struct ShownText : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return looseShown(value).value_or(QString()); }
};

