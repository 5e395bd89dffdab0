/*
 * Decides from the signed-in user's rights and modules which analytics a screen may offer, and
 * declares the server calls behind those screens. The checks read the controller's current
 * permissions each time they are asked, so an answer goes stale once the rights are read again.
 * Most of them build on one private list of reading rights, which a check then narrows by a module
 * or widens by other rights. The calls return tasks, and what they answer arrives only when the
 * task is awaited.
 */
#pragma once
// The analytics server calls and rights: the pivot and its saved views, the cost, menu,
// unsold, purchase, cashier, order, repeat-guest, forecast and plan reports, the goals, the
// hints and a task made from a hint. Every report answer is an object read by key.
//
// The calls take the central state and their arguments by value, so nothing of a caller's
// needs to outlive the first suspension.

#include "state/business_controller.h"
#include "state/report_filter.h"
#include "state/rights.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

// All members are static and nothing is stored here, so no instance is needed and the controller
// is passed to each call.
class AnalyticsApi {
public:
    // Needs both a reading right and the "analytics" module: a user with "pnl.view" on a network
    // without the module gets false here but true from canSeeCost.
    static bool canSeeAnalytics(const BusinessController& c) {
        return _reads(c) && c.hasModule(QStringLiteral("analytics"));
    }
    static bool canSeeCost(const BusinessController& c) { return _reads(c); }
    // Wider than the other reading checks: a user holding only "receipt.post" passes here, while
    // canSeeCost refuses the same user.
    static bool canSeePurchaseAnalytics(const BusinessController& c) {
        return _reads(c) || holdsAny(c.permissions(), {"po.create", "receipt.post"});
    }
    // Rests on its own right alone, so holding it does not imply that the user may read the
    // reports.
    static bool canShareViews(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("analytics.views.share"));
    }
    static bool canCreateTasks(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("task.create"));
    }

    // Defaults fill from the right, so a caller that gives a sort must also pass the filters, if
    // only as an empty object. Without a sort the direction still has the value "desc".
    static QCoro::Task<QJsonObject> pivot(BusinessController& c, ReportFilter filter, QStringList rows,
                                          QStringList columns, QStringList measures, QJsonObject filters = {},
                                          std::optional<QString> sort = std::nullopt,
                                          QString direction = QStringLiteral("desc"));
    static QCoro::Task<QList<QJsonObject>> pivotViews(BusinessController& c);
    static QCoro::Task<QJsonObject> savePivotView(BusinessController& c, QString name, QJsonObject definition,
                                                  bool shared);
    static QCoro::Task<void> deletePivotView(BusinessController& c, QString id);
    static QCoro::Task<QJsonObject> analyticsSettings(BusinessController& c);
    static QCoro::Task<QJsonObject> saveAnalyticsSettings(BusinessController& c, QJsonObject settings);
    static QCoro::Task<QJsonObject> cashiers(BusinessController& c, ReportFilter filter);
    static QCoro::Task<QJsonObject> costReport(BusinessController& c, ReportFilter filter);
    static QCoro::Task<QJsonObject> menuAbc(BusinessController& c, ReportFilter filter);
    static QCoro::Task<QJsonObject> unsold(BusinessController& c, ReportScope scope);
    static QCoro::Task<QJsonObject> purchases(BusinessController& c, ReportFilter filter, QString by);
    static QCoro::Task<QJsonObject> purchasePrices(BusinessController& c, ReportFilter filter);
    // The three ids are separate options; to give only the supplier, pass std::nullopt for the
    // item first.
    static QCoro::Task<QJsonObject> purchaseLines(BusinessController& c, ReportFilter filter,
                                                  std::optional<QString> itemId = std::nullopt,
                                                  std::optional<QString> supplierId = std::nullopt,
                                                  std::optional<QString> supplierProductId = std::nullopt);
    static QCoro::Task<QJsonObject> analyticsOrders(BusinessController& c, ReportFilter filter,
                                                    QJsonObject filters, int offset, bool staffSales);
    // Whether guests are repeated has three states, none, true and false, and no default, so each
    // caller must choose one. Only the limit may be left out.
    static QCoro::Task<QJsonObject> repeatGuests(BusinessController& c, ReportFilter filter,
                                                 QString variantId, int offset, std::optional<bool> repeated,
                                                 int limit = 100);
    static QCoro::Task<QJsonObject> salesForecast(BusinessController& c, QString restaurantId);
    static QCoro::Task<QJsonObject> forecastPlan(BusinessController& c, QString restaurantId, QDate date);
    static QCoro::Task<QJsonObject> hints(BusinessController& c);
    static QCoro::Task<QJsonObject> createTask(BusinessController& c, QString assigneeId, QString description,
                                               QString priority, QString restaurantId, QString title);

private:
    // Any one of these rights is enough. A code added here opens the cost and purchase checks at
    // once, and the analytics check where its module is on.
    static bool _reads(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"analytics.view", "pnl.view", "budget.manage", "period.close", "dds.view"});
    }
    // A GET whose answer must be an object.
    static QCoro::Task<QJsonObject> _get(BusinessController& c, QString path, ApiQuery query = {});
};
