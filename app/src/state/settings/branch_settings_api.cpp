/*
 * Reads and changes the settings of the chosen branch over HTTP. The requests built here take the
 * branch id from chosenBranchId when the call is made, so callers never pass it. Reads unwrap the
 * answer into an object or a list of items and build records from that. Writes build a JSON body
 * where a left-out key is not part of the change and null clears a value. Station and printer
 * lists go through DevicesApi, and station edits through ReceiptsControlApi.
 */
#include "state/settings/branch_settings_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/chosen_branch.h"
#include "state/common/json_body.h"
#include "state/common/record_answers.h"
#include "state/control/receipts_control_api.h"
#include "state/settings/devices_api.h"

#include <stdexcept>

namespace {

// The tail is a single segment: "settings" gives restaurants, the branch id, settings.
// setKitchenPhone needs a fourth segment and therefore calls apiPath itself.
QString branchPath(const BusinessController& c, const QString& tail) {
    return apiPath({QStringLiteral("restaurants"), chosenBranchId(c), tail});
}

// The norms' path does not name the branch, so the id goes in the query as restaurantId; saveNorm
// puts it in the body under the same name. The result is still raw objects, which ertNorms turns
// into records.
QCoro::Task<QList<QJsonObject>> normItems(BusinessController& c) {
    const ApiQuery query{{QStringLiteral("restaurantId"), chosenBranchId(c)}};
    auto normsCall = c.api().get(QStringLiteral("/ert/norms"), query);
    const QJsonValue answer = co_await std::move(normsCall);
    co_return answerItems(answer);
}

QCoro::Task<QList<QJsonObject>> phoneItems(BusinessController& c) {
    auto phoneCall = c.api().get(branchPath(c, QStringLiteral("kitchen-phone")));
    const QJsonValue answer = co_await std::move(phoneCall);
    co_return answerItems(answer);
}

} // namespace

QCoro::Task<BranchSettings> BranchSettingsApi::branchSettings(BusinessController& c) {
    auto settingsCall = c.api().get(branchPath(c, QStringLiteral("settings")));
    const QJsonValue answer = co_await std::move(settingsCall);
    co_return BranchSettings::fromJson(answerObject(answer));
}

QCoro::Task<ErtSettings> BranchSettingsApi::ertSettings(BusinessController& c) {
    auto ertCall = c.api().get(branchPath(c, QStringLiteral("ert-settings")));
    const QJsonValue answer = co_await std::move(ertCall);
    co_return ErtSettings::fromJson(answerObject(answer));
}

QCoro::Task<QList<ErtNorm>> BranchSettingsApi::ertNorms(BusinessController& c) {
    // QCoro tasks run up to their first suspension as soon as they are called, so the GET inside
    // normItems is already under way when answerRecords receives the task.
    auto normsCall = answerRecords<ErtNorm>(normItems(c));
    co_return co_await std::move(normsCall);
}

namespace {

// The one place that ties the settings to their wire names. Both keys() and toJson() use it, so
// the names reported and the names sent cannot drift apart. A new setting has to be added here, or
// it is neither listed nor sent. The reason stays out because it is no setting; toJson() adds it
// afterwards.
QJsonObject settingsOf(const BranchSettingsChange& c) {
    QJsonObject body;
    insertGiven(body, QStringLiteral("kitchenMode"), c.kitchenMode);
    insertGiven(body, QStringLiteral("tillVarianceThreshold"), c.tillVarianceThreshold);
    // A nested optional has three states. An empty outer one leaves the key out, an outer one
    // holding an empty inner one sends null, and a text inside sends that text. Assigning
    // std::nullopt empties the outer one, so clearing the limit takes std::optional<QString>()
    // instead.
    insertNullable(body, QStringLiteral("cashLimit"), c.cashLimit);
    insertGiven(body, QStringLiteral("cashLimitMinutes"), c.cashLimitMinutes);
    insertNullable(body, QStringLiteral("tillFloat"), c.tillFloat);
    insertGiven(body, QStringLiteral("dayCloseTime"), c.dayCloseTime);
    insertNullable(body, QStringLiteral("onlineOrdersCutoffMinutes"), c.onlineOrdersCutoffMinutes);
    insertGiven(body, QStringLiteral("courierCashCutoffTime"), c.courierCashCutoffTime);
    insertGiven(body, QStringLiteral("redeliveryWindowMinutes"), c.redeliveryWindowMinutes);
    insertGiven(body, QStringLiteral("kdsMarks"), c.kdsMarks);
    insertGiven(body, QStringLiteral("orderReadyBy"), c.orderReadyBy);
    insertGiven(body, QStringLiteral("cashSlipPrint"), c.cashSlipPrint);
    insertGiven(body, QStringLiteral("separateAssembly"), c.separateAssembly);
    return body;
}

} // namespace

// The order comes from QJsonObject, which keeps its keys sorted, and not from the order of the
// inserts: dayCloseTime and cashLimit given together list as cashLimit, dayCloseTime. A change
// holding only a reason gives an empty list.
QStringList BranchSettingsChange::keys() const {
    return settingsOf(*this).keys();
}

QJsonObject BranchSettingsChange::toJson() const {
    QJsonObject body = settingsOf(*this);
    insertGiven(body, QStringLiteral("reason"), reason);
    return body;
}

QJsonObject KitchenStationEdit::toJson() const {
    QJsonObject body;
    // Here kdsMarks can be null, since a station may fall back to its branch. The same key in
    // settingsOf is only given or left out, as the branch's own mode is not cleared that way.
    insertNullable(body, QStringLiteral("kdsMarks"), kdsMarks);
    insertGiven(body, QStringLiteral("delivery"), delivery);
    insertGiven(body, QStringLiteral("fireWithOrder"), fireWithOrder);
    insertGiven(body, QStringLiteral("reason"), reason);
    return body;
}

QCoro::Task<void> BranchSettingsApi::saveBranchSettings(BusinessController& c, BranchSettingsChange change) {
    // Path and body are complete before the coroutine first suspends, so choosing another branch
    // while the request runs does not redirect the save.
    auto saveCall = c.api().patch(branchPath(c, QStringLiteral("settings")), change.toJson());
    co_await std::move(saveCall);
}

QCoro::Task<void> BranchSettingsApi::saveErtSettings(BusinessController& c, QList<ErtValue> changes) {
    QJsonObject body;
    // The whole number wins when it is present: whole 15 sends 15, and no whole with decimal 7.5
    // sends 7.5. An entry with neither set sends its default decimal, 0. If a key occurs twice,
    // the later entry replaces the earlier one.
    for (const ErtValue& value : changes)
        body.insert(value.key, value.whole ? QJsonValue(*value.whole) : QJsonValue(value.decimal));
    auto saveCall = c.api().put(branchPath(c, QStringLiteral("ert-settings")), body);
    co_await std::move(saveCall);
}

QCoro::Task<void> BranchSettingsApi::saveNorm(BusinessController& c, QString productVariantId,
                                              QString stationId, std::optional<double> minutesPerUnit) {
    // Missing minutes are sent as an explicit null, not left out, because null is what drops the
    // branch's norm. The test is for presence, so 0 minutes goes out as the number 0.
    const QJsonObject body{{QStringLiteral("productVariantId"), productVariantId},
                           {QStringLiteral("stationId"), stationId},
                           {QStringLiteral("restaurantId"), chosenBranchId(c)},
                           {QStringLiteral("minutesPerUnit"),
                            minutesPerUnit ? QJsonValue(*minutesPerUnit) : QJsonValue(QJsonValue::Null)}};
    auto saveCall = c.api().put(QStringLiteral("/ert/norms"), body);
    co_await std::move(saveCall);
}

QCoro::Task<KdsVoice> BranchSettingsApi::kdsVoice(BusinessController& c) {
    auto voiceCall = c.api().get(branchPath(c, QStringLiteral("kds-voice")));
    const QJsonValue answer = co_await std::move(voiceCall);
    co_return KdsVoice::fromJson(answerObject(answer));
}

QCoro::Task<KdsVoice> BranchSettingsApi::saveKdsVoice(BusinessController& c, KdsVoiceChange change) {
    auto saveCall = c.api().put(branchPath(c, QStringLiteral("kds-voice")), kdsVoiceBody(change));
    const QJsonValue answer = co_await std::move(saveCall);
    co_return KdsVoice::fromJson(answerObject(answer));
}

QCoro::Task<QList<KitchenPhoneEmployee>> BranchSettingsApi::kitchenPhone(BusinessController& c) {
    auto phoneCall = answerRecords<KitchenPhoneEmployee>(phoneItems(c));
    co_return co_await std::move(phoneCall);
}

QCoro::Task<QList<KitchenStation>> BranchSettingsApi::kitchenStations(BusinessController& c) {
    return DevicesApi(c).kitchenStations();
}

QCoro::Task<QList<Printer>> BranchSettingsApi::printers(BusinessController& c) {
    return DevicesApi(c).printers();
}

QCoro::Task<KitchenPhoneEmployee> BranchSettingsApi::setKitchenPhone(BusinessController& c, QString userId,
                                                                     bool enabled) {
    // The user id is the last segment, so each request switches one employee and the body needs
    // nothing but the flag.
    const QString path =
        apiPath({QStringLiteral("restaurants"), chosenBranchId(c), QStringLiteral("kitchen-phone"), userId});
    auto switchCall = c.api().put(path, QJsonObject{{QStringLiteral("enabled"), enabled}});
    const QJsonValue answer = co_await std::move(switchCall);
    co_return KitchenPhoneEmployee::fromJson(answerObject(answer));
}

QCoro::Task<void> BranchSettingsApi::setFireWithOrder(BusinessController& c, QString stationId, bool fire) {
    // Only this member is set, so the body is {"fireWithOrder": false} for fire = false, and the
    // station's marks and delivery are not part of the request.
    return setKitchenStation(c, std::move(stationId), {.fireWithOrder = fire});
}

QCoro::Task<void> BranchSettingsApi::setKitchenStation(BusinessController& c, QString stationId,
                                                       KitchenStationEdit change) {
    // A plain function, not a coroutine: chosenBranchId runs during the call itself, so an
    // exception from it would leave this call directly and not appear at the caller's co_await.
    return ReceiptsControlApi::setStationTicket(c, chosenBranchId(c), std::move(stationId), change.toJson());
}
