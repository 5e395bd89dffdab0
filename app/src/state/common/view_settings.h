#pragma once
// What every view looks at: one place (the whole network, a city or a restaurant), one period
// and the user's navigation layout. All three are kept on the server per user.

#include "state/common/record_info.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

struct ViewPlace {
    QString scope = QStringLiteral("NETWORK");
    std::optional<QString> cityId;
    std::optional<QString> restaurantId;

    static ViewPlace network() { return {}; }
    static ViewPlace city(QString id) { return {QStringLiteral("CITY"), std::move(id), std::nullopt}; }
    static ViewPlace restaurant(QString id) {
        return {QStringLiteral("RESTAURANT"), std::nullopt, std::move(id)};
    }

    static std::optional<ViewPlace> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool operator==(const ViewPlace& other) const = default;
};

struct ViewPeriod {
    QString preset = QStringLiteral("TODAY");
    // First and last day, for "CUSTOM" only.
    std::optional<QDate> from;
    std::optional<QDate> to;

    static const QStringList& presets();
    static ViewPeriod of(QString preset) { return {std::move(preset), std::nullopt, std::nullopt}; }
    static ViewPeriod custom(QDate from, QDate to) { return {QStringLiteral("CUSTOM"), from, to}; }

    static std::optional<ViewPeriod> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool operator==(const ViewPeriod& other) const = default;

    // First and last day of the period for the calendar day of the moment. Days are counted on
    // the calendar, so a day with a clock change is still one day.
    QPair<QDate, QDate> range(const QDateTime& moment) const;
    // The first preset whose range is exactly these days, else a custom period.
    static ViewPeriod matching(QDate from, QDate to, const QDateTime& moment);
    // n periods later (negative: earlier); whole months move by months.
    ViewPeriod step(int n, const QDateTime& moment) const;
};

size_t qHash(const ViewPeriod& period, size_t seed = 0);

struct NavView {
    QStringList groupOrder;
    // Group -> its section ids, in the order the groups came.
    QList<QPair<QString, QStringList>> sectionOrder;
    QSet<QString> folded;
    QStringList pinned;
    QSet<QString> hidden;

    bool operator==(const NavView& other) const = default;
    // Read as far as it goes, but a group's "sections" that is neither a list nor absent fails
    // the read. Its body is the layout as written to the server, without the hidden set.
    RECORD_FIELDS(NavView)

    QStringList sectionsOf(const QString& group) const;

    struct Changes {
        std::optional<QSet<QString>> folded;
        std::optional<QStringList> groupOrder;
        std::optional<QSet<QString>> hidden;
        std::optional<QStringList> pinned;
        std::optional<QList<QPair<QString, QStringList>>> sectionOrder;
    };
    NavView copyWith(const Changes& changes) const;

    // The items rearranged by a list of keys; items whose key is not listed follow in their order.
    template <typename T>
    static QList<T> ordered(const QList<T>& items, const QStringList& order,
                            const std::function<QString(const T&)>& key) {
        QHash<QString, qsizetype> byKey;
        for (qsizetype i = 0; i < items.size(); ++i)
            byKey.insert(key(items[i]), i);
        QList<T> result;
        for (const QString& k : order) {
            const auto found = byKey.constFind(k);
            if (found != byKey.constEnd())
                result.append(items[*found]);
        }
        const QSet<QString> listed(order.begin(), order.end());
        for (const T& item : items) {
            if (!listed.contains(key(item)))
                result.append(item);
        }
        return result;
    }
};

// The list sorted ascending, as the server is sent sets.
QStringList sortedList(const QSet<QString>& set);
