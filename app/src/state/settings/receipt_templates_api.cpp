/*
 * Calls the server to read, save, reset and preview the template of one document at one level.
 * levelMap turns the level into key and id pairs: reading and resetting pass them along as pairs,
 * while saving and previewing put them into the body through levelBody. Each call turns its answer
 * into a record and keeps nothing, so the caller owns the working copy and its version.
 */
#include "state/settings/receipt_templates_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"

namespace {
QString templatePath(const QString& document) {
    return apiPath({QStringLiteral("receipt-templates"), document});
}

// Shares levelMap with the other calls, so a level is described by the same keys whichever way it
// travels.
QJsonObject levelBody(const ReceiptLevel& level) {
    QJsonObject body;
    for (const auto& [key, id] : ReceiptTemplatesApi::levelMap(level))
        body.insert(key, id);
    return body;
}
} // namespace

// An empty id counts as absent: restaurantId "r1" with an empty stationId gives one pair and so
// means the branch. With no pairs the level is the network.
QList<QPair<QString, QString>> ReceiptTemplatesApi::levelMap(const ReceiptLevel& level) {
    QList<QPair<QString, QString>> map;
    const auto add = [&map](const char* key, const std::optional<QString>& id) {
        if (id && !id->isEmpty())
            map.append({QLatin1String(key), *id});
    };
    add("restaurantId", level.restaurantId);
    add("stationId", level.stationId);
    add("printerId", level.printerId);
    return map;
}

QCoro::Task<ReceiptTemplateAnswer> ReceiptTemplatesApi::receiptTemplate(BusinessController& c, QString document,
                                                              ReceiptLevel level) {
    auto templateCall = c.api().get(templatePath(document), levelMap(level));
    const QJsonValue answer = co_await std::move(templateCall);
    co_return ReceiptTemplateAnswer::fromJson(answerObject(answer));
}

QCoro::Task<ReceiptTemplateAnswer> ReceiptTemplatesApi::saveReceiptTemplate(BusinessController& c, QString document,
                                                                  ReceiptLevel level, QJsonObject working,
                                                                  std::optional<qint64> version) {
    QJsonObject body = levelBody(level);
    // Only these four members of the working copy go into a save; the preview sends the copy
    // whole. A member that is absent stays out, but a null one is contained and is sent, which is
    // how copies is set back to none.
    for (const char* key : {"blocks", "feedLines", "cut", "copies"}) {
        const QString name = QLatin1String(key);
        if (working.contains(name))
            body.insert(name, working.value(name));
    }
    if (version)
        body.insert(QStringLiteral("version"), *version);
    auto saveCall = c.api().put(templatePath(document), body);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return ReceiptTemplateAnswer::fromJson(answerObject(answer));
}

QCoro::Task<ReceiptTemplateAnswer> ReceiptTemplatesApi::resetReceiptTemplate(BusinessController& c, QString document,
                                                                   ReceiptLevel level) {
    // The level travels as the same pairs as in the GET; the object before them is empty.
    auto resetCall = c.api().del(templatePath(document), QJsonObject(), levelMap(level));
    const QJsonValue answer = co_await std::move(resetCall);
    co_return ReceiptTemplateAnswer::fromJson(answerObject(answer));
}

QCoro::Task<ReceiptPreview> ReceiptTemplatesApi::previewReceiptTemplate(BusinessController& c, QString document,
                                                                     ReceiptLevel level, QJsonObject working,
                                                                     QString language, int width) {
    // The level's ids stand beside "template", not inside it. The working copy itself is sent, so
    // edits can be previewed before they are saved.
    QJsonObject body = levelBody(level);
    body.insert(QStringLiteral("template"), working);
    body.insert(QStringLiteral("width"), width);
    body.insert(QStringLiteral("lang"), language);
    auto previewCall = c.api().post(templatePath(document) + QStringLiteral("/preview"), body);
    const QJsonValue answer = co_await std::move(previewCall);
    co_return ReceiptPreview::fromJson(answerObject(answer));
}
