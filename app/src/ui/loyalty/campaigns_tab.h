#pragma once
// The loyalty section's campaigns: one message to an audience of guests over one channel, with
// an optional offer and a control group. The tab lists them, sends a draft, stops one that is
// not finished, shows one's results, and composes a new one (the audience is chosen on the
// audience page). Every count and figure is the server's.

#include "state/guests/campaign_records.h"
#include "ui/app_screen.h"
#include "ui/loyalty/audience_pick_screen.h"
#include "ui/loyalty/loyalty_list_frame.h"
#include "widgets/cell_parts.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

class CrmTexts;

// Which actions a campaign's row offers.
struct CampaignActions {
    bool send = false;
    bool stop = false;
};
CampaignActions campaignActions(const QString& status, bool maySend);

struct CampaignRow {
    QString key; // "campaign-" and the id
    QString id;
    QString title;
    QString subtitle;
    std::optional<TabroCellPart> send;
    std::optional<TabroCellPart> stop;
};
CampaignRow campaignRow(const CampaignSummary& campaign, bool maySend, const CrmTexts& texts);

class CampaignRows : public TabroShapedRows<CampaignRow> {
    Q_OBJECT
public:
    explicit CampaignRows(std::function<void(const QString&)> onTap, QWidget* parent = nullptr);
};

// The new campaign as the dialog holds it. A WhatsApp parameter's choice is "NAME", "BONUS",
// "BALANCE", "CODE" or "OWN".
struct CampaignForm {
    struct Template {
        QString id;
        QString name;
        QString channel;
        bool usableOnWhatsApp = false;
        int paramsCount = 0;
        QString body;
        std::optional<QString> bodyKk;
    };
    struct Code {
        QString id;
        QString label;
    };

    QString name;
    QString body;
    QString control = QStringLiteral("10");
    QString attributionDays = QStringLiteral("14");
    QString bonusAmount = QStringLiteral("500");
    QString bonusDays = QStringLiteral("7");
    AudiencePick audience;
    QString channel = QStringLiteral("SMS");
    std::optional<QString> templateId;
    QString offerType = QStringLiteral("NONE");
    std::optional<QString> promoCodeId;
    QMap<int, QString> paramChoices;
    QMap<int, QString> paramTexts;
    bool loyaltyOn = false;

    QList<Template> templates;
    QList<Code> codes;
    QList<std::pair<QString, QString>> groupLabels;

    // The templates that may go on the chosen channel.
    QList<Template> usableTemplates() const;
    std::optional<Template> chosenTemplate() const;
    // The choices a parameter offers now, in order.
    QStringList paramOptions() const;
    // What the parameter sends now, or none.
    std::optional<QString> paramValue(int number) const;
    bool valid() const;
    // The campaign as it is created.
    NewCampaign request() const;
    QString summary(const CrmTexts& texts) const;
};

class CampaignsTab : public AppScreen {
    Q_OBJECT
public:
    explicit CampaignsTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _create();
    void _send(const QString& id);
    void _cancel(const QString& id);
    void _analytics(const QString& id);

    const QList<CampaignSummary>& campaigns() const { return _campaigns; }
    bool isLoaded() const { return _loaded; }
    CampaignRows* rows() const { return _rows; }

Q_SIGNALS:
    void loaded();
    // A send, stop or creation ended; ok when the server took it.
    void acted(bool ok);

protected:
    void retranslate() override;

private:
    void _redraw();
    std::optional<CampaignSummary> _record(const QString& id) const;

    QList<CampaignSummary> _campaigns;
    bool _loaded = false;
    ListFrame _frame;
    CampaignRows* _rows = nullptr;
};
