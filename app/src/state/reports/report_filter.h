#pragma once
// The one selection every report looks at (period, place, sales channel), its shared holder
// per central state, and the hand-over by which another screen asks the reports section for a
// report. Free of widgets, so call groups can take these types.

#include "api/api_paths.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class BusinessController;

struct ReportScope {
    std::optional<QString> cityId;
    std::optional<QString> restaurantId;

    // cityId, then restaurantId, each when set; the whole network gives none.
    ApiQuery query() const;
    bool operator==(const ReportScope& other) const = default;
};

// A new channel for copyWith: a code, or none for all channels. copyWith without one keeps it.
struct ChannelChange {
    std::optional<QString> channel;
};

struct ReportFilter {
    QDate from;
    QDate to;
    ReportScope scope{};
    std::optional<QString> channel{};

    ReportFilter copyWith(std::optional<QDate> newFrom = std::nullopt,
                          std::optional<QDate> newTo = std::nullopt,
                          std::optional<ChannelChange> newChannel = std::nullopt) const;
    // from and to as yyyy-MM-dd, the scope's query, then channel when one is set.
    ApiQuery query() const;
    // The same without the channel, for the reads that have none.
    ApiQuery queryWithoutChannel() const;
};

// The shared filter of one central state: every assignment notifies, in the order of
// subscription, also for a value equal to the last.
class ReportFilterNotifier : public QObject {
    Q_OBJECT
public:
    explicit ReportFilterNotifier(ReportFilter value, QObject* parent = nullptr)
        : QObject(parent), _value(std::move(value)) {}
    const ReportFilter& value() const { return _value; }
    void setValue(ReportFilter value) {
        _value = std::move(value);
        ++_assignments;
        Q_EMIT changed();
    }
    // Counts every assignment, equal values too: a quiet reload tells by it that the filter was
    // set meanwhile.
    quint64 assignments() const { return _assignments; }

Q_SIGNALS:
    void changed();

private:
    ReportFilter _value;
    quint64 _assignments = 0;
};

// What a report figure stands for, by field: one id ("variant": "v1") or the keys chosen
// ("hall": ["h1"]), where a key the figure's line lacks is none (null). A field set again takes
// the new value.
class FigureFilters {
public:
    FigureFilters& id(const QString& field, const QString& value);
    FigureFilters& keys(const QString& field, QList<std::optional<QString>> values);
    bool isEmpty() const { return _values.isEmpty(); }
    // The "filters" query: the JSON text of an object, its fields in the order of their names.
    QString text() const;
    bool operator==(const FigureFilters&) const = default;

private:
    QMap<QString, std::variant<QString, QList<std::optional<QString>>>> _values;
};

struct ReportFilterEntry {
    QString key;
    QString label;
};

struct ReportRequest {
    QString report;
    QDate from;
    QDate to;
    std::optional<QStringList> rows{};
    std::optional<QStringList> measures{};
    std::optional<QStringList> columns{};
    std::optional<QMap<QString, QList<ReportFilterEntry>>> filters{};
};

// The scope of the view's place: none for the network, the city, or the branch.
ReportScope reportScopeOf(const BusinessController& controller);
// Made on first use; follows the view's period and place and keeps the chosen channel.
ReportFilterNotifier& reportFilterOf(BusinessController& controller);
// Moves the view's period and the shared filter to exactly these days; does not wait.
void setReportPeriod(BusinessController& controller, QDate from, QDate to);
void requestReport(BusinessController& controller, ReportRequest request);
std::optional<QString> takeReportTab(BusinessController& controller);
std::optional<ReportRequest> takePivotPreset(BusinessController& controller);
