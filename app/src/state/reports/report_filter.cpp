/*
 * Keeps the period, place and channel that the reports share, and turns them into query parameters
 * and filter text. The shared state hangs on the BusinessController as a child object, created on
 * first use. reportFilterOf hands out one notifier per controller and refreshes it whenever the
 * view changes. requestReport leaves a request behind and sets the period; takeReportTab and
 * takePivotPreset then each collect their part once.
 */
#include "state/reports/report_filter.h"

#include "state/common/branch_records.h"
#include "state/common/business_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

// A field holds one entry, either a single text or a list: a later id or keys call for the same
// field replaces the earlier one. Returning *this lets calls be chained.
FigureFilters& FigureFilters::id(const QString& field, const QString& value) {
    _values.insert(field, value);
    return *this;
}

FigureFilters& FigureFilters::keys(const QString& field, QList<std::optional<QString>> values) {
    _values.insert(field, std::move(values));
    return *this;
}

// A single value is written as a JSON string and a list as an array, in which a none key becomes
// null: the keys "a" and none give ["a",null].
QString FigureFilters::text() const {
    QJsonObject out;
    for (auto it = _values.cbegin(); it != _values.cend(); ++it) {
        if (const auto* one = std::get_if<QString>(&it.value())) {
            out.insert(it.key(), *one);
            continue;
        }
        QJsonArray keys;
        for (const std::optional<QString>& key : std::get<QList<std::optional<QString>>>(it.value()))
            keys.append(key ? QJsonValue(*key) : QJsonValue());
        out.insert(it.key(), keys);
    }
    return QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact));
}

ApiQuery ReportScope::query() const {
    ApiQuery q;
    if (cityId)
        q.append({QStringLiteral("cityId"), *cityId});
    if (restaurantId)
        q.append({QStringLiteral("restaurantId"), *restaurantId});
    return q;
}

ReportFilter ReportFilter::copyWith(std::optional<QDate> newFrom, std::optional<QDate> newTo,
                                    std::optional<ChannelChange> newChannel) const {
    ReportFilter copy = *this;
    if (newFrom)
        copy.from = *newFrom;
    if (newTo)
        copy.to = *newTo;
    // An absent newChannel keeps the channel; a given one replaces it with whatever it holds, so a
    // filter can also go back to no channel.
    if (newChannel)
        copy.channel = newChannel->channel;
    return copy;
}

// The dates are always sent, while the scope adds only the ids it has.
ApiQuery ReportFilter::queryWithoutChannel() const {
    ApiQuery q{{QStringLiteral("from"), ymd(from)}, {QStringLiteral("to"), ymd(to)}};
    q.append(scope.query());
    return q;
}

ApiQuery ReportFilter::query() const {
    ApiQuery q = queryWithoutChannel();
    if (channel)
        q.append({QStringLiteral("channel"), *channel});
    return q;
}

namespace {
// What the reports keep per central state; a child of it, so it goes with it.
class ReportStores : public QObject {
public:
    explicit ReportStores(BusinessController& c) : QObject(&c) {
        setObjectName(QStringLiteral("reportStores"));
    }
    ReportFilterNotifier* filter = nullptr;
    std::optional<ReportRequest> request;
    std::optional<ReportRequest> pivotPreset;

    static ReportStores& of(BusinessController& c) {
        // The object name is what identifies the store. The class has no Q_OBJECT macro, so its
        // type adds nothing to the search, and no other direct child of the controller may use
        // this name.
        auto* stores = c.findChild<ReportStores*>(QStringLiteral("reportStores"), Qt::FindDirectChildrenOnly);
        return stores ? *stores : *new ReportStores(c);
    }
};

// Period and scope are read afresh from the controller, and only the channel carries over from the
// previous filter, as it is not taken from the view.
ReportFilter filterNow(const BusinessController& c, const std::optional<ReportFilter>& previous) {
    const auto [from, to] = c.periodRange();
    return ReportFilter{.from = from,
                        .to = to,
                        .scope = reportScopeOf(c),
                        .channel = previous ? previous->channel : std::nullopt};
}
} // namespace

ReportScope reportScopeOf(const BusinessController& c) {
    const ViewPlace& place = c.place();
    // An empty scope adds no id to the query, which is how the whole network is expressed.
    if (place.scope == QLatin1String("NETWORK"))
        return {};
    if (place.scope == QLatin1String("CITY"))
        return {.cityId = place.cityId, .restaurantId = std::nullopt};
    // The view's notice comes before the current branch follows the place, so the place's own
    // branch is the one the report is about.
    if (place.restaurantId)
        return {.cityId = std::nullopt, .restaurantId = place.restaurantId};
    if (c.currentBranch())
        return {.cityId = std::nullopt, .restaurantId = c.currentBranch()->id};
    return {};
}

ReportFilterNotifier& reportFilterOf(BusinessController& c) {
    ReportStores& stores = ReportStores::of(c);
    if (stores.filter)
        return *stores.filter;
    // The pointer is stored before the signal is connected, so later calls find this notifier and
    // do not connect a second one.
    auto* notifier = new ReportFilterNotifier(filterNow(c, std::nullopt), &stores);
    stores.filter = notifier;
    // The notifier is the context object of the connection, so the handler stops with it and
    // cannot run on a deleted one.
    QObject::connect(&c, &BusinessController::viewChanged, notifier, [notifier, controller = &c] {
        notifier->setValue(filterNow(*controller, notifier->value()));
    });
    return *notifier;
}

void setReportPeriod(BusinessController& c, QDate from, QDate to) {
    // Fetched before the period changes, so the viewChanged handler is already connected by then.
    // The setValue at the end puts the exact dates asked for over whatever the handler read back
    // from the controller.
    ReportFilterNotifier& filter = reportFilterOf(c);
    c.setPeriod(ViewPeriod::matching(from, to, c.viewToday()));
    filter.setValue(filter.value().copyWith(from, to));
}

void requestReport(BusinessController& c, ReportRequest request) {
    ReportStores& stores = ReportStores::of(c);
    // Both requests are stored before the period is set, so a listener woken by the new filter
    // value already finds them.
    stores.request = request;
    // A request without rows leaves an earlier preset waiting.
    if (request.rows)
        stores.pivotPreset = request;
    setReportPeriod(c, request.from, request.to);
}

std::optional<QString> takeReportTab(BusinessController& c) {
    // The exchange empties the slot, so a second call returns none until the next request. The
    // pivot preset has its own slot and is not touched here.
    std::optional<ReportRequest> request = std::exchange(ReportStores::of(c).request, std::nullopt);
    if (!request)
        return std::nullopt;
    return request->report;
}

// Collects the preset once, independently of takeReportTab, so the two may be called in either
// order.
std::optional<ReportRequest> takePivotPreset(BusinessController& c) {
    return std::exchange(ReportStores::of(c).pivotPreset, std::nullopt);
}

#include "moc_report_filter.cpp"
