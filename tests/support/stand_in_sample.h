#pragma once
// The stand-in server's sample data read straight from its files, for tests that show a screen
// over what `make run` shows: its forms of now ("@now+-N") read as moments before a fixed day.

#include "test_main.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <optional>

// The object of tools/devserver/data/<file>; empty when it does not read.
inline QJsonValue standInSample(const QString& file) {
    QFile in(tabroSourceDir() + QStringLiteral("/tools/devserver/data/") + file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(in.readAll()).object();
}

// "@now+-N" is N seconds before 31.12.2026 09:00 UTC; any other "@" form a fixed moment.
inline QJsonValue standInDated(const QJsonValue& value) {
    if (value.isString() && value.toString().startsWith(QStringLiteral("@now+-")))
        return QDateTime(QDate(2026, 12, 31), QTime(9, 0), QTimeZone::utc())
            .addSecs(-value.toString().mid(6).toLongLong())
            .toString(Qt::ISODate);
    if (value.isString() && value.toString().startsWith(QStringLiteral("@")))
        return QStringLiteral("2026-12-30T14:43:00Z");
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = standInDated(it.value());
        return out;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(standInDated(v));
        return out;
    }
    return value;
}

// "@today±N" is N days from today, "@now+N" (when a now is given) N seconds after it, as the
// stand-in reads them on a fixed day.
inline QJsonValue standInDatedFrom(const QJsonValue& value, QDate today, std::optional<QDateTime> now = {}) {
    if (value.isString() && value.toString().startsWith(u"@today")) {
        const QString offset = value.toString().mid(6);
        return today.addDays(offset.isEmpty() ? 0 : offset.toInt()).toString(Qt::ISODate);
    }
    if (now && value.isString() && value.toString().startsWith(u"@now+"))
        return now->toUTC().addSecs(value.toString().mid(5).toInt()).toString(Qt::ISODate);
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(standInDatedFrom(v, today, now));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), standInDatedFrom(it.value(), today, now));
        return out;
    }
    return value;
}

// The object of tools/devserver/data/<file> with its dates read so; the test fails when the file
// does not open.
inline QJsonObject standInSampleFrom(const QString& file, QDate today, std::optional<QDateTime> now = {}) {
    QFile in(tabroSourceDir() + QStringLiteral("/tools/devserver/data/") + file);
    [&] { QVERIFY(in.open(QIODevice::ReadOnly)); }();
    return standInDatedFrom(QJsonDocument::fromJson(in.readAll()).object(), today, now).toObject();
}
