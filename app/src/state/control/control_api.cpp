/*
 * Builds the control section's HTTP requests and passes their JSON through answerObject or
 * answerItems, from which the class's inline wrappers make records. The coroutines take ids,
 * queries and bodies by value, so these live in the coroutine frame across a suspension, while the
 * controller comes by reference and must outlive each call. A link taken from an answer goes
 * through _corePath, which runs requireServerPath before it splits the link and fetches it;
 * _drillPage builds on that. The problems revision is a counter that the controller makes on first
 * use and whose signal tells listeners of each raise.
 */
#include "state/control/control_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "state/common/answers.h"
#include "state/common/decision_records.h"
#include "state/common/loose_fields.h"
#include "state/finance/finance_api.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {
// Only an absent value is left out: a given but empty string still goes into the query.
void addGiven(ApiQuery& query, const QString& key, const std::optional<QString>& value) {
    if (value)
        query.append({key, *value});
}

// The path and its query apart; the query's items decoded, so that they are encoded once.
struct SplitPath {
    QString path;
    // Absent when the path has no '?'; present but empty for "/drill?".
    std::optional<ApiQuery> query;
};

SplitPath splitPath(const QString& full) {
    const qsizetype mark = full.indexOf(u'?');
    if (mark < 0)
        return {full, std::nullopt};
    ApiQuery items;
    const QUrlQuery given(full.mid(mark + 1));
    // Without this decoding a "%20" in the link would have its percent sign encoded again when the
    // query is rebuilt.
    for (const auto& [key, value] : given.queryItems(QUrl::FullyDecoded))
        items.append({key, value});
    return {full.left(mark), items};
}
} // namespace

// The value goes up before the signal, so a slot that reads value() sees the number it was sent.
// If a directly connected slot raises again, the listeners after it hear the newer number first
// and the older one afterwards.
void ProblemsRevision::raise() {
    ++_value;
    Q_EMIT changed(_value);
}

void ControlApi::requireServerPath(const QString& path) {
    const auto refuse = [] { throw FormatException(u"the answer links to a path outside this server"_s); };
    if (!path.startsWith(u'/') || path.contains(u'\\') || path.contains(u'#'))
        refuse();
    // Only the part before '?' is split into segments, so "/drill?next=../x" passes: dots in a
    // query do not change the route.
    const QString route = path.left(path.indexOf(u'?') < 0 ? path.size() : path.indexOf(u'?'));
    const QStringList segments = route.mid(1).split(u'/');
    for (const QString& segment : segments) {
        // Read as the HTTP client reads it: "%2E%2E" is ".." there, "%2F" stays in its segment.
        const QString read = QUrl::fromPercentEncoding(segment.toUtf8());
        // The empty-segment test also refuses "/" alone, a doubled slash and a trailing one. Since
        // the decoded text is tested, "%5C" is caught as a backslash too.
        if (segment.isEmpty() || read == u"." || read == u".." || read.contains(u'\\'))
            refuse();
    }
}

// The first "offset" is rewritten in place and later ones are dropped:
// "/drill?offset=0&board=X&offset=5" with 40 gives "/drill?offset=40&board=X". With no offset in
// the query, or no query at all, it is added at the end.
QString ControlApi::withOffset(const QString& path, qint64 offset) {
    SplitPath split = splitPath(path);
    ApiQuery query = split.query.value_or(ApiQuery());
    const QString text = QString::number(offset);
    bool set = false;
    for (qsizetype i = 0; i < query.size();) {
        if (query[i].first != u"offset") {
            ++i;
        } else if (!set) {
            query[i].second = text;
            set = true;
            ++i;
        } else {
            // The index stays put, because the next item has just moved into this place.
            query.removeAt(i);
        }
    }
    if (!set)
        query.append({u"offset"_s, text});
    return split.path + u'?' + apiQuery(query);
}

// Nothing is fetched for a refused path: the FormatException from _corePath surfaces at the
// co_await here. Only the object shape is tested in this method; the fields are left to
// DrillPage::fromJson.
QCoro::Task<std::optional<DrillPage>> ControlApi::_drillPage(BusinessController& c, QString path) {
    auto pageCall = _corePath(c, std::move(path));
    const std::optional<QJsonValue> page = co_await std::move(pageCall);
    if (!page)
        co_return std::nullopt;
    if (!page->isObject())
        throw FormatException(u"the drill-down answer has no list of rows"_s);
    co_return DrillPage::fromJson(page->toObject());
}

QCoro::Task<QList<RevenueRow>> ControlApi::_revenueRows(BusinessController& c, QString by, QDate from, QDate to,
                                                        std::optional<QString> cityId) {
    // The FinanceApi temporary is gone before the await, so pnlRevenue must not need it once it
    // has returned its task.
    auto breakdownCall = FinanceApi(c).pnlRevenue({.by = by, .from = from, .to = to, .cityId = cityId});
    co_return co_await std::move(breakdownCall);
}

// Board and period go out in every request, the rest only when given: a default query sends just
// the board and period "today".
QCoro::Task<QJsonObject> ControlApi::_controlDashboard(BusinessController& c, QString board, DashboardQuery q) {
    ApiQuery query{{u"board"_s, board}};
    addGiven(query, u"cityId"_s, q.cityId);
    addGiven(query, u"restaurantId"_s, q.restaurantId);
    query.append({u"period"_s, q.period});
    addGiven(query, u"from"_s, q.from);
    addGiven(query, u"to"_s, q.to);
    addGiven(query, u"channel"_s, q.channel);
    auto dashboardCall = c.api().get(u"/control/dashboard"_s, query);
    co_return answerObject(co_await std::move(dashboardCall));
}

QCoro::Task<QJsonObject> ControlApi::_liveCard(BusinessController& c, QString restaurantId) {
    const QString path = apiPath({u"control"_s, u"live"_s, restaurantId});
    auto liveCall = c.api().get(path);
    co_return answerObject(co_await std::move(liveCall));
}

QCoro::Task<QJsonObject> ControlApi::_problems(BusinessController& c, ProblemsQuery q) {
    ApiQuery query{{u"status"_s, q.status}};
    addGiven(query, u"severity"_s, q.severity);
    addGiven(query, u"domain"_s, q.domain);
    addGiven(query, u"restaurantId"_s, q.restaurantId);
    if (q.mine)
        query.append({u"mine"_s, u"true"_s});
    // Presence is tested, not the value, so a limit of 0 is sent as "0".
    if (q.limit)
        query.append({u"limit"_s, QString::number(*q.limit)});
    auto problemsCall = c.api().get(u"/problems"_s, query);
    co_return answerObject(co_await std::move(problemsCall));
}

QCoro::Task<QJsonObject> ControlApi::_problem(BusinessController& c, QString id) {
    const QString path = apiPath({u"problems"_s, id});
    auto problemCall = c.api().get(path);
    co_return answerObject(co_await std::move(problemCall));
}

QCoro::Task<QJsonObject> ControlApi::_sweepProblems(BusinessController& c) {
    auto sweepCall = c.api().post(u"/problems/sweep"_s, QJsonObject());
    co_return answerObject(co_await std::move(sweepCall));
}

// Shared by the work actions: the action's name becomes the last path segment, as in
// /problems/{id}/{what}, and its body is posted unchanged.
QCoro::Task<QJsonObject> ControlApi::_onProblem(BusinessController& c, QString id, QString what, QJsonObject body) {
    const QString path = apiPath({u"problems"_s, id, what});
    auto actionCall = c.api().post(path, body);
    co_return answerObject(co_await std::move(actionCall));
}

QCoro::Task<QList<QJsonObject>> ControlApi::_problemAssignees(BusinessController& c, QString restaurantId) {
    const ApiQuery query{{u"restaurantId"_s, restaurantId}, {u"status"_s, u"ACTIVE"_s}};
    auto employeesCall = c.api().get(u"/employees"_s, query);
    const QList<QJsonObject> employees = answerItems(co_await std::move(employeesCall));
    QList<QJsonObject> signingIn;
    for (const QJsonObject& employee : employees) {
        const QJsonValue user = employee.value(u"userId"_s);
        // A null or missing userId marks an employee with no sign-in. The order of the answer is
        // kept.
        if (!user.isNull() && !user.isUndefined())
            signingIn.append(employee);
    }
    co_return signingIn;
}

QCoro::Task<QList<QJsonObject>> ControlApi::_problemActionOptions(BusinessController& c, QString id, QString code,
                                                                  QString targetId) {
    const QString path = apiPath({u"problems"_s, id, u"actions"_s, code, u"options"_s});
    const ApiQuery query{{u"targetId"_s, targetId}};
    auto optionsCall = c.api().get(path, query);
    co_return answerItems(co_await std::move(optionsCall));
}

QCoro::Task<Decisions> ControlApi::decisions(int rows) {
    // Defined here because the header only forward-declares Decisions.
    return answerRecord<Decisions>(_decisions(_c, rows));
}

QCoro::Task<QJsonObject> ControlApi::_decisions(BusinessController& c, int rows) {
    const ApiQuery query{{u"rows"_s, QString::number(rows)}};
    auto decisionsCall = c.api().get(u"/me/decisions"_s, query);
    co_return answerObject(co_await std::move(decisionsCall));
}

// Makes no path check, so it suits fixed paths; a link from an answer belongs in _corePath.
QCoro::Task<QList<QJsonObject>> ControlApi::_items(BusinessController& c, QString path) {
    auto listCall = c.api().get(path);
    co_return answerItems(co_await std::move(listCall));
}

QCoro::Task<std::optional<QJsonValue>> ControlApi::_corePath(BusinessController& c, QString path) {
    requireServerPath(path);
    SplitPath split = splitPath(path);
    auto pathCall = c.api().get(split.path, split.query);
    const QJsonValue answer = co_await std::move(pathCall);
    // Only null and undefined count as empty; false, 0 or an empty list comes back as a value.
    if (answer.isNull() || answer.isUndefined())
        co_return std::nullopt;
    co_return answer;
}

// ---- The problems revision of the central state, the control settings and online pauses -----

ProblemsRevision& BusinessController::problemsRevision() {
    // Made on first use and owned by the controller as its parent, so the reference stays good as
    // long as the controller does.
    if (!_problemsRevision)
        _problemsRevision = new ProblemsRevision(this);
    return *_problemsRevision;
}

QCoro::Task<QJsonObject> ControlApi::_controlSettings(BusinessController& c) {
    CoreApi& api = c.api();
    auto settingsCall = api.get(u"/control/settings"_s);
    co_return answerObject(co_await std::move(settingsCall));
}

QCoro::Task<QJsonObject> ControlApi::_saveControlSettings(BusinessController& c, QList<ThresholdChange> changes,
                                                         QString reason) {
    CoreApi& api = c.api();
    QJsonObject body;
    for (const ThresholdChange& change : changes)
        body.insert(change.key, change.toJson());
    // Inserted last, since insert replaces an existing key. For the same cause, of two changes
    // with one key the later wins.
    body.insert(u"reason"_s, reason);
    auto saveCall = api.patch(u"/control/settings"_s, body);
    co_return answerObject(co_await std::move(saveCall));
}

QCoro::Task<QJsonObject> ControlApi::_onlinePause(BusinessController& c, QString restaurantId) {
    CoreApi& api = c.api();
    const QString path = apiPath({u"restaurants"_s, restaurantId, u"online-pause"_s});
    auto pauseCall = api.get(path);
    co_return answerObject(co_await std::move(pauseCall));
}

QCoro::Task<QJsonObject> ControlApi::_startOnlinePause(BusinessController& c, QString restaurantId, QString kind, QString option) {
    CoreApi& api = c.api();
    const QString path = apiPath({u"restaurants"_s, restaurantId, u"online-pause"_s});
    // "confirmed" is sent as true without asking, so a caller that wants the user's consent must
    // get it before this call.
    const QJsonObject body{{u"kind"_s, kind}, {u"option"_s, option}, {u"confirmed"_s, true}};
    auto startCall = api.post(path, body);
    co_return answerObject(co_await std::move(startCall));
}

QCoro::Task<QJsonObject> ControlApi::_endOnlinePause(BusinessController& c, QString restaurantId, QString kind) {
    CoreApi& api = c.api();
    const QString path = apiPath({u"restaurants"_s, restaurantId, u"online-pause"_s, u"end"_s});
    const QJsonObject body{{u"kind"_s, kind}};
    auto endCall = api.post(path, body);
    co_return answerObject(co_await std::move(endCall));
}

QCoro::Task<QList<QJsonObject>> ControlApi::_onlinePauses(BusinessController& c) {
    CoreApi& api = c.api();
    auto pausesCall = api.get(u"/online-pauses"_s);
    co_return answerItems(co_await std::move(pausesCall));
}

#include "moc_control_api.cpp"
