/*
 * Carries the checklist screens' calls for templates, assignments, runs and photos, and shapes
 * numbers and weekdays for the records. The public methods are plain functions that pass a pending
 * call or a finished body to the free coroutines above them, which await it and read the answer.
 * Calls that depend on the current branch take it inside the coroutine, so a missing branch fails
 * the task and not the method call.
 */
#include "state/staff/checklists_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/chosen_branch.h"

#include <QLocale>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A write whose answer the screens do not show: it must still be the object the server sends.
QCoro::Task<void> checkedWrite(QCoro::Task<QJsonValue> call) {
    // A failed call surfaces at this await. The object is then asked for only for the sake of the
    // check, and its content is dropped.
    const QJsonValue answer = co_await std::move(call);
    (void)answerObject(answer);
}

// The caller's fields with the branch added last; the caller's map stays as it was.
QJsonObject withBranch(const BusinessController& c, QJsonObject body) {
    // Insert replaces a member of the same name, so the chosen branch wins over any restaurantId
    // already in the body.
    body.insert(u"restaurantId"_s, chosenBranchId(c));
    return body;
}

QCoro::Task<ChecklistTemplate> templatesCall(BusinessController& c, std::optional<QString> id,
                                             QJsonObject body) {
    // The id decides between the two writes: with one, PUT replaces that template; without one,
    // POST creates a new template. Both answer the saved template.
    auto saveCall = id ? c.api().put(apiPath({u"checklist-templates"_s, *id}), body)
                       : c.api().post(u"/checklist-templates"_s, body);
    co_return ChecklistTemplate::fromJson(answerObject(co_await std::move(saveCall)));
}

// Fails at once when there is no branch: the error reaches the caller's await, not its call.
QCoro::Task<void> branchPost(BusinessController& c, QString path, QJsonObject body) {
    // The branch is fixed before the request is made, so switching branches while the call is
    // under way does not change where it goes.
    const QJsonObject sent = withBranch(c, std::move(body));
    auto postCall = c.api().post(path, sent);
    co_await checkedWrite(std::move(postCall));
}

QCoro::Task<QList<ChecklistRun>> runsCall(BusinessController& c, QDate date) {
    // Asked for first, so without a branch no request is sent, as in branchPost.
    const QString branch = chosenBranchId(c);
    auto runsCall =
        c.api().get(u"/checklist-runs"_s, ApiQuery{{u"restaurantId"_s, branch}, {u"date"_s, ymd(date)}});
    const QJsonValue answer = co_await std::move(runsCall);
    QList<ChecklistRun> runs;
    for (const QJsonObject& run : answerItems(answer))
        runs << ChecklistRun::fromJson(run);
    co_return runs;
}

QCoro::Task<QList<ChecklistTemplate>> templatesOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<ChecklistTemplate> templates;
    for (const QJsonObject& templ : answerItems(answer))
        templates << ChecklistTemplate::fromJson(templ);
    co_return templates;
}

QCoro::Task<ChecklistRun> runOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return ChecklistRun::fromJson(answerObject(answer));
}

} // namespace

QCoro::Task<QList<ChecklistTemplate>> ChecklistsApi::checklistTemplates() const {
    return templatesOf(_c.api().get(u"/checklist-templates"_s));
}

QCoro::Task<ChecklistTemplate> ChecklistsApi::saveChecklistTemplate(std::optional<QString> id,
                                                                    ChecklistTemplateDraft draft) const {
    // The body is made from the draft here, so the coroutine needs nothing more of the draft.
    return templatesCall(_c, std::move(id), recordBody(draft));
}

QCoro::Task<void> ChecklistsApi::archiveChecklistTemplate(QString id) const {
    return checkedWrite(_c.api().post(apiPath({u"checklist-templates"_s, id, u"archive"_s})));
}

QCoro::Task<void> ChecklistsApi::assignChecklist(ChecklistHandout handout) const {
    return branchPost(_c, u"/checklist-assignments"_s, recordBody(handout));
}

QCoro::Task<void> ChecklistsApi::endChecklistAssignment(QString id) const {
    return checkedWrite(_c.api().post(apiPath({u"checklist-assignments"_s, id, u"end"_s})));
}

QCoro::Task<QList<ChecklistRun>> ChecklistsApi::checklistRuns(QDate date) const {
    return runsCall(_c, date);
}

QCoro::Task<ChecklistRun> ChecklistsApi::checklistRun(QString id) const {
    return runOf(_c.api().get(apiPath({u"checklist-runs"_s, id})));
}

// Takes the same record as assignChecklist; the path alone makes it a single run instead of a
// lasting assignment.
QCoro::Task<void> ChecklistsApi::issueChecklist(ChecklistHandout handout) const {
    return branchPost(_c, u"/checklist-runs"_s, recordBody(handout));
}

QCoro::Task<QByteArray> ChecklistsApi::checklistPhoto(QString id, int size) const {
    // The size is the last segment of the path, not a query parameter.
    return _c.api().getBytes(apiPath({u"checklist-photos"_s, id, QString::number(size)}), std::nullopt,
                             photoCap);
}

// ---- Values ------------------------------------------------------------------------------------

QString checklistDecimalText(const QJsonValue& value) {
    QString text;
    // Text keeps its digits as sent, so "4.50" becomes "4,50", while the number 4.5 becomes "4,5".
    // Anything else, null included, gives an empty string.
    if (value.isString()) {
        text = value.toString();
    } else if (value.isDouble()) {
        const double number = value.toDouble();
        const qint64 whole = value.toInteger();
        // toInteger answers 0 for a number with a fraction, so 2.5 fails the comparison and takes
        // the second form, while 4.0 passes and shows as "4". That form writes the fewest digits
        // that still give the same number, and 'f' keeps exponents out: 1e-7 shows as "0.0000001"
        // before the comma goes in.
        text = double(whole) == number ? QString::number(whole)
                                       : QString::number(number, 'f', QLocale::FloatingPointShortest);
    } else {
        return QString();
    }
    // Done after both branches so that texts and numbers end up alike. Only the first hyphen turns
    // into the true minus sign: -2.5 becomes "−2,5".
    text.replace(u'.', u',');
    const qsizetype minus = text.indexOf(u'-');
    if (minus >= 0)
        text.replace(minus, 1, QChar(0x2212));
    return text;
}

// Keeps the order and any repeats: [5, 2.5, "3", 8, 1, 5] gives 5, 1, 5. A value that is no array
// gives an empty list.
QList<int> weekdaysOf(const QJsonValue& list) {
    QList<int> days;
    for (const QJsonValue& each : list.toArray()) {
        if (!each.isDouble())
            continue;
        const double number = each.toDouble();
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined. The last test then drops fractions such as 2.5.
        if (number >= 1 && number <= 7 && double(int(number)) == number)
            days << int(number);
    }
    return days;
}
