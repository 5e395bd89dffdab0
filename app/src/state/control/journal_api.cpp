/*
 * Builds the journal requests, turns their answers into records and decides from the user's
 * permissions what may be read. A JournalQuery becomes one parameter list that the page, the
 * export and the activity share, so all three filter alike. Each public call passes the controller
 * to a static coroutine here, which starts the request, awaits the answer, unwraps it as an object
 * or a list of items and builds the records. The coroutines keep only a reference to the
 * controller, so it must outlive every running call. The permission checks are separate: the calls
 * do not run them, so callers ask first.
 */
#include "state/control/journal_api.h"

#include "state/common/answers.h"
#include "state/common/record_answers.h"
#include "state/common/loose_fields.h"
#include "state/common/rights.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace {

// The areas of the journal and the permission that reads each.
const QList<QPair<QString, QString>>& areaRights() {
    // Built once, on first use, and shared by both journal checks. A new area added here is picked
    // up by canSeeJournal and readsJournalArea together.
    static const QList<QPair<QString, QString>> rights{
        {u"ORDERS"_s, u"journal.orders.view"_s}, {u"FINANCE"_s, u"journal.finance.view"_s},
        {u"TILL"_s, u"journal.till.view"_s},     {u"SETTINGS"_s, u"journal.settings.view"_s},
        {u"SYSTEM"_s, u"journal.system.view"_s},
    };
    return rights;
}

} // namespace

// Unset fields add nothing, so a default query gives an empty list. The order of the lines below
// is the order of the parameters in the request.
ApiQuery JournalQuery::parameters() const {
    ApiQuery out;
    // A value that is set but empty is still sent, with an empty text; only the search text below
    // is checked for blanks.
    const auto text = [&out](const char* key, const std::optional<QString>& value) {
        if (value)
            out.append({QString::fromLatin1(key), *value});
    };
    const auto number = [&out](const char* key, const std::optional<qint64>& value) {
        if (value)
            out.append({QString::fromLatin1(key), QString::number(*value)});
    };
    text("from", from);
    text("to", to);
    text("restaurantId", restaurantId);
    text("cityId", cityId);
    text("userId", userId);
    text("roleCode", roleCode);
    text("section", section);
    text("eventType", eventType);
    text("result", result);
    text("origin", origin);
    // Sent only when true; there is no "false" form, and leaving it out means no such filter was
    // asked for.
    if (errorsOnly)
        out.append({u"errorsOnly"_s, u"true"_s});
    number("orderNo", orderNo);
    number("tillSessionNo", tillSessionNo);
    number("cashOperationNo", cashOperationNo);
    text("correlationId", correlationId);
    text("metric", metric);
    if (q) {
        // "  refund " is sent as "refund", and a search of spaces only is dropped and does not go
        // out as an empty filter.
        const QString trimmed = q->trimmed();
        if (!trimmed.isEmpty())
            out.append({u"q"_s, trimmed});
    }
    text("importance", importance);
    text("device", device);
    return out;
}

// One permission of the table is enough, so a true answer does not mean that every area is
// readable. Use readsJournalArea for a single one.
bool JournalApi::canSeeJournal(const BusinessController& c) {
    for (const auto& [area, right] : areaRights())
        if (c.permissions().contains(right))
            return true;
    return false;
}

// The code is compared exactly, so "orders" does not match "ORDERS" and gives false, as any code
// outside the table does.
bool JournalApi::readsJournalArea(const BusinessController& c, const QString& area) {
    for (const auto& [code, right] : areaRights())
        if (code == area)
            return c.permissions().contains(right);
    return false;
}

// This check does not look at the journal permissions: a user may read the journal and still be
// unable to open an order from it.
bool JournalApi::canOpenOrder(const BusinessController& c) {
    return holdsAny(c.permissions(), {"order.create", "order.accept", "order.cancel", "payment.create",
                                      "refund.create", "kitchen.start", "kitchen.ready", "assembly.ready",
                                      "assembly.override", "delivery.view"});
}

// The query and the cursor are taken by value because the coroutine may go on after the caller's
// own variables are gone; its frame keeps the copies. The controller is only referred to.
QCoro::Task<JournalEntryPage> JournalApi::_journalPage(BusinessController& c, JournalQuery query,
                                                       std::optional<QString> cursor) {
    ApiQuery parameters = query.parameters();
    // Without a cursor the first page is asked for. The filters go along with each page, so pass
    // the same query with every cursor to stay within one list.
    if (cursor)
        parameters.append({u"cursor"_s, *cursor});
    parameters.append({u"limit"_s, u"50"_s});
    auto pageCall = c.api().get(u"/journal"_s, parameters);
    const QJsonValue answer = co_await std::move(pageCall);
    co_return JournalEntryPage::fromJson(answerObject(answer));
}

// Takes the same filters as the list but adds neither cursor nor limit, so the export is not cut
// to one page of 50. The bytes are returned as received, with no parsing.
QCoro::Task<QByteArray> JournalApi::_journalExcel(BusinessController& c, JournalQuery query) {
    auto bytesCall = c.api().getBytes(u"/journal/export"_s, query.parameters());
    co_return co_await std::move(bytesCall);
}

// An answer without items gives an empty list of views.
QCoro::Task<QList<JournalView>> JournalApi::_journalViews(BusinessController& c) {
    auto viewsCall = c.api().get(u"/journal/views"_s);
    const QJsonValue answer = co_await std::move(viewsCall);
    QList<JournalView> views;
    for (const QJsonObject& view : answerItems(answer))
        views << JournalView::fromJson(view);
    co_return views;
}

// Returns the view built from the answer, not from the arguments, so callers should keep the
// returned record.
QCoro::Task<JournalView> JournalApi::_saveJournalView(BusinessController& c, QString name,
                                                      JournalViewFilters filters) {
    const QJsonObject body{{u"name"_s, name}, {u"filters"_s, filters.toJson()}};
    auto saveCall = c.api().post(u"/journal/views"_s, body);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return JournalView::fromJson(answerObject(answer));
}

// There is no answer to read; a caller that shows the views has to drop the deleted one or load
// them again.
QCoro::Task<void> JournalApi::_deleteJournalView(BusinessController& c, QString id) {
    auto deleteCall = c.api().del(apiPath({u"journal"_s, u"views"_s, id}));
    co_await std::move(deleteCall);
}

// Shares its parameters with the list, so the activity covers the same filtered entries, without a
// page limit.
QCoro::Task<JournalActivity> JournalApi::_journalActivity(BusinessController& c, JournalQuery query) {
    auto activityCall = c.api().get(u"/journal/activity"_s, query.parameters());
    const QJsonValue answer = co_await std::move(activityCall);
    co_return JournalActivity::fromJson(answerObject(answer));
}

QCoro::Task<JournalIntegrity> JournalApi::_journalIntegrity(BusinessController& c) {
    auto integrityCall = c.api().get(u"/journal/integrity"_s);
    const QJsonValue answer = co_await std::move(integrityCall);
    co_return JournalIntegrity::fromJson(answerObject(answer));
}

// Unlike _journalIntegrity, which only reads the state, this starts a check. The name given to
// postOnce is fixed, so repeated checks share it.
QCoro::Task<JournalIntegrity> JournalApi::_checkJournalIntegrity(BusinessController& c) {
    auto checkCall = c.api().postOnce(u"/journal/integrity/check"_s, QJsonObject(), u"journal-integrity"_s);
    const QJsonValue answer = co_await std::move(checkCall);
    co_return JournalIntegrity::fromJson(answerObject(answer));
}

QCoro::Task<JournalWords> JournalApi::_journalDictionary(BusinessController& c) {
    auto dictionaryCall = c.api().get(u"/journal/dictionary"_s);
    const QJsonValue answer = co_await std::move(dictionaryCall);
    co_return JournalWords::fromJson(answerObject(answer));
}

// Reads the "items" member of the answer object and builds one record from each.
QCoro::Task<QList<JournalImportanceItem>> JournalApi::_journalImportance(BusinessController& c) {
    auto importanceCall = c.api().get(u"/journal/importance"_s);
    const QJsonValue answer = co_await std::move(importanceCall);
    co_return looseList(answerObject(answer), "items"_L1, JournalImportanceItem::fromJson);
}

QCoro::Task<JournalImportanceItem> JournalApi::_setJournalImportance(BusinessController& c, QString eventType,
                                                           std::optional<QString> importance) {
    // None is sent as an explicit null, so the member is present in both cases and a reset differs
    // from an empty body.
    const QJsonObject body{
        {u"importance"_s, importance ? QJsonValue(*importance) : QJsonValue(QJsonValue::Null)}};
    // The name holds both the type and the level, so a repeat of the same change has the same name
    // and another level has a different one. Type A with level B gives "journal-importance-A-B",
    // and a reset gives "journal-importance-A-default".
    const QString name = u"journal-importance-"_s + eventType + u'-' + importance.value_or(u"default"_s);
    auto setCall = c.api().putOnce(apiPath({u"journal"_s, u"importance"_s, eventType}), body, name);
    const QJsonValue answer = co_await std::move(setCall);
    co_return JournalImportanceItem::fromJson(answerObject(answer));
}

// The type and the id together address the object. The items go whole into one JournalEntries,
// while _journalOrder builds a separate JournalEntry from each.
QCoro::Task<JournalEntries> JournalApi::_journalObject(BusinessController& c, QString type, QString id) {
    auto historyCall = c.api().get(apiPath({u"journal"_s, u"objects"_s, type, id}));
    const QJsonValue answer = co_await std::move(historyCall);
    co_return JournalEntries(answerItems(answer));
}

QCoro::Task<QList<JournalEntry>> JournalApi::_journalOrder(BusinessController& c, QString orderId) {
    auto eventsCall = c.api().get(apiPath({u"journal"_s, u"orders"_s, orderId}));
    const QJsonValue answer = co_await std::move(eventsCall);
    co_return recordsOf<JournalEntry>(answerItems(answer));
}

// An id is looked up within its source, so both must come from the same entry.
QCoro::Task<JournalEntry> JournalApi::_journalEntry(BusinessController& c, QString source, QString id) {
    auto entryCall = c.api().get(apiPath({u"journal"_s, u"entries"_s, source, id}));
    const QJsonValue answer = co_await std::move(entryCall);
    co_return JournalEntry::fromJson(answerObject(answer));
}
