#pragma once
// Building an audience from a segment (a named selection split by the server into treatment and
// control, with an optional message channel and an attribution window), and showing what the
// server measured for an audience.

#include "state/guests/campaign_records.h"
#include "state/guests/crm_customer_records.h"
#include "state/guests/crm_write_records.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class BusinessController;
class CrmTexts;
class QWidget;

// Whose guests the audience takes: an own segment by id or a system segment by code.
struct AudienceSource {
    QString name;
    std::optional<QString> segmentId{};
    std::optional<QString> systemSegment{};
};

class AudienceDialog {
public:
    static inline const QStringList kChannels{QStringLiteral("SMS"), QStringLiteral("WHATSAPP"),
                                              QStringLiteral("PUSH"), QStringLiteral("CALL")};
    // The server's answer once an audience was made; none after "Назад" or a dismissal.
    // The audience as the server made it; none when the dialog was left.
    static QCoro::Task<std::optional<CrmAudience>> show(QWidget* context, BusinessController& controller,
                                                        AudienceSource source);
    // The audience as it is sent; days that are not a whole number fail with the text of
    // UserTextException.
    static NewAudience audience(const AudienceSource& source, const QString& name,
                            const std::optional<QString>& channel, const QString& control,
                            const QString& days, const CrmTexts& texts);
};

// The result's lines in order, each with its key: "attribution", "exclusions" (when any),
// "group-" and the group for each group, "uplift".
struct AudienceResultLine {
    QString key;
    QString text;
};
std::vector<AudienceResultLine> audienceResultLines(const AudienceResult& result, const CrmTexts& texts);
// A campaign's results the same way: "messages", "attribution", "group-" and the group for each
// group (its figures in a second text), "uplift".
struct CampaignResultLine {
    QString key;
    QString text;
    QString detail{};
};
std::vector<CampaignResultLine> campaignResultLines(const CampaignResult& result, const CrmTexts& texts);

// The result dialog; ends when closed.
QCoro::Task<void> showAudienceResult(QWidget* context, AudienceResult result);
