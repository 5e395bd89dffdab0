#include "state/guests/campaign_records.h"

#include "state/common/loose_fields.h"
#include "state/common/model_reader.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

CampaignSummary CampaignSummary::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    const QJsonValue id = json.value(u"id"_s);
    return CampaignSummary{.id = id.isString() ? id.toString() : QString::number(f.integer(u"id"_s)),
                           .name = f.optText(u"name"_s).value_or(QString()),
                           .channel = f.optText(u"channel"_s).value_or(QString()),
                           .status = f.optText(u"status"_s).value_or(QString()),
                           .treatment = f.optInteger(u"treatment"_s).value_or(0),
                           .control = f.optInteger(u"control"_s).value_or(0),
                           .offerType = f.optText(u"offerType"_s).value_or(u"NONE"_s),
                           .bonusAmount = f.optDecimal(u"bonusAmount"_s),
                           .bonusLifetimeDays = f.optInteger(u"bonusLifetimeDays"_s)};
}

CampaignResult CampaignResult::fromJson(const QJsonObject& json) {
    const auto shown = [](const QJsonObject& o, const QString& key) { return looseText(o, key); };
    const QJsonObject m = json.value("messages"_L1).toObject();
    return CampaignResult{.name = looseOptString(json, "name"_L1),
                          .messages = CampaignMessageCounts{.sent = shown(m, u"sent"_s),
                                                            .delivered = shown(m, u"delivered"_s),
                                                            .opened = shown(m, u"opened"_s),
                                                            .clicked = shown(m, u"clicked"_s),
                                                            .deferred = shown(m, u"deferred"_s),
                                                            .skipped = shown(m, u"skipped"_s),
                                                            .failed = shown(m, u"failed"_s)},
                          .attributionDays = shown(json, u"attributionDays"_s),
                          .attributionEndsAt = looseOptString(json, "attributionEndsAt"_L1),
                          .groups = looseList(json, "groups"_L1,
                                              [&](const QJsonObject& g) {
                                                  return CampaignResultGroup{
                                                      .group = looseString(g, "group"_L1),
                                                      .customers = shown(g, u"customers"_s),
                                                      .buyers = shown(g, u"buyers"_s),
                                                      .orders = shown(g, u"orders"_s),
                                                      .revenue = looseOptText(g, u"revenue"_s),
                                                      .grossProfit = looseOptText(g, u"grossProfit"_s),
                                                      .avgCheck = looseOptText(g, u"avgCheck"_s),
                                                      .repeatBuyers = shown(g, u"repeatBuyers"_s),
                                                      .discountCost = looseOptText(g, u"discountCost"_s),
                                                      .redeemedBonus = looseOptText(g, u"redeemedBonus"_s)};
                                              }),
                          .conversionUplift = looseOptText(json, u"conversionUplift"_s)};
}

CampaignCreated CampaignCreated::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return CampaignCreated{.treatment = f.optInteger(u"treatment"_s).value_or(0),
                           .control = f.optInteger(u"control"_s).value_or(0)};
}

CampaignSendResult CampaignSendResult::fromJson(const QJsonObject& json) {
    const JsonFields m = JsonFields(json).optFields(u"messages"_s).value_or(JsonFields(QJsonObject()));
    return CampaignSendResult{.sent = m.optInteger(u"sent"_s).value_or(0),
                              .deferred = m.optInteger(u"deferred"_s).value_or(0),
                              .skipped = m.optInteger(u"skipped"_s).value_or(0)};
}

AudiencePreview AudiencePreview::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    AudiencePreview p{.receive = f.optInteger(u"receive"_s).value_or(0),
                      .later = f.optInteger(u"later"_s).value_or(0),
                      .control = f.optInteger(u"control"_s).value_or(0),
                      .hasMore = f.optTruth(u"hasMore"_s).value_or(false)};
    if (const std::optional<JsonFields> not_ = f.optFields(u"notReceive"_s)) {
        p.noConsent = not_->optInteger(u"noConsent"_s).value_or(0);
        p.contactLimit = not_->optInteger(u"contactLimit"_s).value_or(0);
        p.removed = not_->optInteger(u"removed"_s).value_or(0);
    }
    const QJsonArray people = f.optList(u"people"_s).value_or(QJsonArray());
    for (qsizetype i = 0; i < people.size(); ++i)
        p.people << JsonFields::within(u"people[%1]"_s.arg(i), [&] {
            const QJsonObject o = people[i].toObject();
            const JsonFields g(o);
            const QJsonValue id = o.value(u"id"_s);
            return AudiencePerson{.id = id.isString() ? id.toString() : QString::number(g.integer(u"id"_s)),
                                  .name = g.optText(u"name"_s),
                                  .phone = g.optText(u"phone"_s).value_or(QString()),
                                  .state = g.optText(u"state"_s).value_or(QString()),
                                  .manual = g.optTruth(u"manual"_s).value_or(false)};
        });
    return p;
}

MessageTemplate MessageTemplate::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return MessageTemplate{.id = f.text(u"id"_s),
                           .name = f.optText(u"name"_s).value_or(QString()),
                           .channel = f.optText(u"channel"_s).value_or(QString()),
                           .kind = f.optText(u"kind"_s).value_or(QString()),
                           .body = f.optText(u"body"_s).value_or(QString()),
                           .title = f.optText(u"title"_s),
                           .waName = f.optText(u"waName"_s),
                           .bodyKk = f.optText(u"bodyKk"_s),
                           .active = f.optTruth(u"active"_s).value_or(false),
                           .approvalBy = f.optText(u"approvalBy"_s),
                           .approvedAt = f.optText(u"approvedAt"_s),
                           .metaStatus = f.optText(u"metaStatus"_s),
                           .paramsCount =
                               int(std::clamp<qint64>(f.optInteger(u"paramsCount"_s).value_or(0), 0, 1000))};
}

bool MessageTemplate::approvable() const {
    return waName.has_value() && approvalBy != u"META" && !approvedAt && active;
}
