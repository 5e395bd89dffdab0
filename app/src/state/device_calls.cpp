// The controller's calls for a branch's equipment: devices, printers, found printers, the
// branch computer's set-up code and test print jobs.
#include "api/api_paths.h"
#include "state/answers.h"
#include "state/business_controller.h"

#include <stdexcept>

namespace {

// The id of the current branch, for calls that name their branch. With none chosen it throws while
// the request is still being built, so nothing is sent; the calling coroutine's task holds the
// exception and rethrows it where the task is awaited.
QString branchOf(const std::optional<Branch>& branch) {
    if (!branch)
        throw std::logic_error("no current branch");
    return branch->id;
}

} // namespace

QCoro::Task<QList<QJsonObject>> BusinessController::devices() {
    // The branch is read before the first suspension, so switching branches while the answer is on
    // its way doesn't change which branch this list belongs to.
    const ApiQuery query{{QStringLiteral("restaurantId"), branchOf(_currentBranch)}};
    auto devicesCall = _api->get(QStringLiteral("/devices"), query);
    const QJsonValue answer = co_await std::move(devicesCall);
    co_return answerItems(answer);
}

QCoro::Task<QList<QJsonObject>> BusinessController::foundPrinters() {
    const ApiQuery query{{QStringLiteral("restaurantId"), branchOf(_currentBranch)}};
    auto foundCall = _api->get(QStringLiteral("/print-agents/found-printers"), query);
    const QJsonValue answer = co_await std::move(foundCall);
    co_return answerItems(answer);
}

QCoro::Task<void> BusinessController::createPrinter(QJsonObject fields) {
    QJsonObject body{{QStringLiteral("restaurantId"), branchOf(_currentBranch)}};
    // insert() replaces a key that is already there, so a "restaurantId" among the fields would
    // take the place of the current branch's.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        body.insert(it.key(), it.value());
    auto createCall = _api->post(QStringLiteral("/printers"), body);
    // The answer's content is dropped, but the await is still needed: the task ends only after the
    // call does, and an exception from the call passes on to the awaiting caller.
    co_await std::move(createCall);
}

// Needs no current branch, as the path names the printer by its id. The version travels beside the
// fields as an argument of its own, not as a member of the body.
QCoro::Task<void> BusinessController::updatePrinter(QString printerId, qint64 version, QJsonObject fields) {
    auto updateCall =
        _api->patch(apiPath({QStringLiteral("printers"), printerId}), fields, ApiVersion(version));
    co_await std::move(updateCall);
}

QCoro::Task<QJsonObject> BusinessController::createDevice(QString kind, QString name,
                                                          std::optional<QString> stationId,
                                                          std::optional<QString> screenTheme) {
    QJsonObject body{{QStringLiteral("restaurantId"), branchOf(_currentBranch)},
                     {QStringLiteral("kind"), kind},
                     {QStringLiteral("name"), name}};
    // An absent option leaves its key out altogether rather than sending null. An option that
    // holds an empty text still counts as given and goes out as "".
    if (stationId)
        body.insert(QStringLiteral("stationId"), *stationId);
    if (screenTheme)
        body.insert(QStringLiteral("screenTheme"), *screenTheme);
    auto createCall = _api->post(QStringLiteral("/devices"), body);
    const QJsonValue answer = co_await std::move(createCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::setScreenTheme(QString deviceId, QString theme) {
    auto themeCall = _api->patch(apiPath({QStringLiteral("devices"), deviceId}),
                                 QJsonObject{{QStringLiteral("screenTheme"), theme}});
    const QJsonValue answer = co_await std::move(themeCall);
    // toObject() turns an answer that is no object into an empty one, so an empty result does not
    // by itself prove that the server sent an object.
    co_return answer.toObject();
}

QCoro::Task<QJsonObject> BusinessController::branchSetupCode() {
    const QJsonObject body{{QStringLiteral("restaurantId"), branchOf(_currentBranch)}};
    auto codeCall = _api->post(QStringLiteral("/branch-setup-codes"), body);
    const QJsonValue answer = co_await std::move(codeCall);
    co_return answerObject(answer);
}

// The path alone says what to print, so the body is an empty object.
QCoro::Task<QJsonObject> BusinessController::testPrint(QString printerId) {
    auto testCall =
        _api->post(apiPath({QStringLiteral("printers"), printerId, QStringLiteral("test")}), QJsonObject());
    const QJsonValue answer = co_await std::move(testCall);
    co_return answerObject(answer);
}

// Asks once and returns what the job looks like at that moment; following a job to its end takes
// repeated calls.
QCoro::Task<QJsonObject> BusinessController::printJob(QString jobId) {
    auto jobCall = _api->get(apiPath({QStringLiteral("print-jobs"), jobId}));
    const QJsonValue answer = co_await std::move(jobCall);
    co_return answerObject(answer);
}
