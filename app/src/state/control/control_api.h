#pragma once
// Control calls: the board and a branch's live card, problems and their work actions, what
// waits for the user's decision, the report catalogue and the KPI dictionary, and any server
// path an answer links to, the control settings and the online pauses of branches. The rights
// and the problems revision are members of the central state.

#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/control/control_records.h"
#include "state/control/dashboard_records.h"
#include "state/control/problem_records.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>
#include <QDate>

#include <optional>

struct Decisions;

// The problems revision of the central state: 0 at first and only ever raised by 1. Every
// listener hears a raise once, in the order it connected.
class ProblemsRevision : public QObject {
    Q_OBJECT
public:
    explicit ProblemsRevision(QObject* parent = nullptr) : QObject(parent) {}
    int value() const { return _value; }
    void raise();

Q_SIGNALS:
    void changed(int value);

private:
    int _value = 0;
};

// The board's question; a part not given is left out of the query.
struct DashboardQuery {
    std::optional<QString> cityId{};
    std::optional<QString> restaurantId{};
    QString period = QStringLiteral("today");
    std::optional<QString> from{};
    std::optional<QString> to{};
    std::optional<QString> channel{};
};

// Which problems; "mine" goes out only when true.
struct ProblemsQuery {
    QString status = QStringLiteral("ACTIVE");
    std::optional<QString> severity{};
    std::optional<QString> domain{};
    std::optional<QString> restaurantId{};
    bool mine = false;
    std::optional<int> limit{};
};

// Calls are thin: each hands the controller to a static coroutine, so a temporary group may
// end while its call runs. Ids and codes go into paths as one encoded segment each.
class ControlApi {
public:
    explicit ControlApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeControl(const BusinessController& c) { return c.canSeeControl(); }

    QCoro::Task<ControlDashboard> dashboard(QString board, DashboardQuery query = {}) {
        return answerRecord<ControlDashboard>(_controlDashboard(_c, std::move(board), std::move(query)));
    }
    // The rows of the revenue breakdown (the P&L breakdown) by "hour", "day" or "channel".
    QCoro::Task<QList<RevenueRow>> revenueRows(QString by, QDate from, QDate to, std::optional<QString> cityId) {
        return _revenueRows(_c, std::move(by), from, to, std::move(cityId));
    }
    // A branch's live card.
    QCoro::Task<LiveBranch> liveBranch(QString restaurantId) {
        return answerRecord<LiveBranch>(_liveCard(_c, std::move(restaurantId)));
    }
    // The problems list and a check of every rule, read into their records.
    QCoro::Task<ProblemList> problemList(ProblemsQuery query = {}) {
        return answerRecord<ProblemList>(_problems(_c, std::move(query)));
    }
    QCoro::Task<ProblemSweep> problemSweep() { return answerRecord<ProblemSweep>(_sweepProblems(_c)); }
    // The problem card's record, and a work action on it answered with the problem.
    QCoro::Task<Problem> problemRecord(QString id) { return answerRecord<Problem>(_problem(_c, std::move(id))); }
    QCoro::Task<Problem> work(QString id, ProblemWork work) {
        return answerRecord<Problem>(_work(_c, std::move(id), std::move(work)));
    }
    // The active employees of the branch who can sign in, in the server's order.
    QCoro::Task<QList<ProblemAssignee>> assignees(QString restaurantId) {
        return answerRecords<ProblemAssignee>(_problemAssignees(_c, std::move(restaurantId)));
    }
    // The choices of a pick action.
    QCoro::Task<QList<ProblemOption>> actionOptions(QString id, QString code, QString targetId) {
        return answerRecords<ProblemOption>(
            _problemActionOptions(_c, std::move(id), std::move(code), std::move(targetId)));
    }
    // The control settings; a save sends the changes with the reason under "reason", over any
    // reason among the changes, and answers with the settings saved.
    QCoro::Task<ControlSettings> controlSettings() { return answerRecord<ControlSettings>(_controlSettings(_c)); }
    // The changed thresholds with the reason; a change keyed "reason" gives way to the reason.
    QCoro::Task<ControlSettings> saveControlSettings(QList<ThresholdChange> changes, QString reason) {
        return answerRecord<ControlSettings>(_saveControlSettings(_c, std::move(changes), std::move(reason)));
    }
    // A branch's online pause, its start and its end, each answered with the branch's pause; and
    // the running pauses of the network.
    QCoro::Task<OnlinePauseState> pauseOf(QString restaurantId) {
        return answerRecord<OnlinePauseState>(_onlinePause(_c, std::move(restaurantId)));
    }
    QCoro::Task<OnlinePauseState> startPause(QString restaurantId, QString kind, QString option) {
        return answerRecord<OnlinePauseState>(
            _startOnlinePause(_c, std::move(restaurantId), std::move(kind), std::move(option)));
    }
    QCoro::Task<OnlinePauseState> endPause(QString restaurantId, QString kind) {
        return answerRecord<OnlinePauseState>(_endOnlinePause(_c, std::move(restaurantId), std::move(kind)));
    }
    QCoro::Task<QList<OnlinePauseState>> runningPauses() {
        return answerRecords<OnlinePauseState>(_onlinePauses(_c));
    }
    // What waits for the user, by kind, with at most rows first items of each and "total".
    QCoro::Task<Decisions> decisions(int rows = 20);
    QCoro::Task<QList<CatalogueSection>> reportNavigation() {
        return answerRecords<CatalogueSection>(_items(_c, QStringLiteral("/control/reports")));
    }
    QCoro::Task<QList<KpiEntry>> kpiDictionary() { return answerRecords<KpiEntry>(_items(_c, QStringLiteral("/control/kpis"))); }
    // A GET of a server path an answer gave, with its own query ("/drill?board=X&offset=0"):
    // the answer of whatever kind, none for an empty one. A path that is not a plain relative
    // path of this server (a scheme or host, an empty, "." or ".." segment, a backslash) is a
    // malformed answer (FormatException): it would carry the token elsewhere.
    QCoro::Task<std::optional<QJsonValue>> corePath(QString path) { return _corePath(_c, std::move(path)); }
    // A KPI drill-down page at such a path: none for an empty answer; an answer that is no
    // object with a list of rows is malformed (FormatException).
    QCoro::Task<std::optional<DrillPage>> drillPage(QString path) { return _drillPage(_c, std::move(path)); }

    // The checks corePath makes, for the callers that build on such a path.
    static void requireServerPath(const QString& path);
    // The path with its query's "offset" set (replaced where there was one), every other
    // parameter kept in its order.
    static QString withOffset(const QString& path, qint64 offset);

private:
    static QCoro::Task<QJsonObject> _controlSettings(BusinessController& c);
    static QCoro::Task<QJsonObject> _saveControlSettings(BusinessController& c, QList<ThresholdChange> changes,
                                                         QString reason);
    static QCoro::Task<QJsonObject> _onlinePause(BusinessController& c, QString restaurantId);
    static QCoro::Task<QJsonObject> _startOnlinePause(BusinessController& c, QString restaurantId, QString kind,
                                                      QString option);
    static QCoro::Task<QJsonObject> _endOnlinePause(BusinessController& c, QString restaurantId, QString kind);
    static QCoro::Task<QList<QJsonObject>> _onlinePauses(BusinessController& c);
    static QCoro::Task<QJsonObject> _controlDashboard(BusinessController& c, QString board, DashboardQuery query);
    static QCoro::Task<QJsonObject> _liveCard(BusinessController& c, QString restaurantId);
    static QCoro::Task<QList<RevenueRow>> _revenueRows(BusinessController& c, QString by, QDate from, QDate to,
                                                       std::optional<QString> cityId);
    static QCoro::Task<QJsonObject> _problems(BusinessController& c, ProblemsQuery query);
    static QCoro::Task<QJsonObject> _problem(BusinessController& c, QString id);
    static QCoro::Task<QJsonObject> _sweepProblems(BusinessController& c);
    static QCoro::Task<QJsonObject> _onProblem(BusinessController& c, QString id, QString what, QJsonObject body);
    static QCoro::Task<QJsonObject> _work(BusinessController& c, QString id, ProblemWork work) {
        return _onProblem(c, std::move(id), std::move(work.what), std::move(work.body));
    }
    static QCoro::Task<QList<QJsonObject>> _problemAssignees(BusinessController& c, QString restaurantId);
    static QCoro::Task<QList<QJsonObject>> _problemActionOptions(BusinessController& c, QString id, QString code,
                                                                 QString targetId);
    static QCoro::Task<QJsonObject> _decisions(BusinessController& c, int rows);
    static QCoro::Task<QList<QJsonObject>> _items(BusinessController& c, QString path);

    static QCoro::Task<std::optional<QJsonValue>> _corePath(BusinessController& c, QString path);
    static QCoro::Task<std::optional<DrillPage>> _drillPage(BusinessController& c, QString path);
    BusinessController& _c;
};
