#pragma once
// The last section of a partner-site or hub card: the address the server notifies, a test
// notification and its outcome, a new signing secret (shown once), and the connection's recent
// requests with a filter for errors.

#include "state/settings/integrations_api.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class SitesTexts;
class TabroButton;
class TabroFilterChip;
class TabroNotice;

// A webhook address the server may be given: empty (notifications off), or an absolute https
// address with a host, after trimming.
bool webhookAddressOk(const QString& typed);

// One request as its row shows it, the texts made once per answer and language.
struct PartnerRequestRow {
    QString key; // "request-" and the request's id
    QString id;
    QString time;
    bool ok = false;
    QString chip;
    QString text;
    QString meta;
    QString measure{};
};
PartnerRequestRow partnerRequestRow(const PartnerRequest& request, const SitesTexts& texts);

class PartnerRequestRows : public TabroKeyedRows<PartnerRequestRow, std::vector<PartnerRequestRow>> {
    Q_OBJECT
public:
    explicit PartnerRequestRows(QWidget* parent = nullptr);
    // Rows this wide and wider put the time in a column of its own and the chip at the right.
    static constexpr int kWide = 520;

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return false; }
};

class PartnerSiteActivity : public AppScreen {
    Q_OBJECT
public:
    using Reload = std::function<QCoro::Task<void>()>;
    PartnerSiteActivity(BusinessController& controller, bool hub, PartnerConnection record, Reload reload,
                        QWidget* parent = nullptr);

    // A new record from the tab's reload: the field follows it only when its saved address changed.
    void setRecord(PartnerConnection record);
    const PartnerConnection& record() const { return _record; }
    bool errorsOnly() const { return _errorsOnly; }
    const std::optional<QList<PartnerRequest>>& requests() const { return _requests; }
    const std::optional<WebhookTest>& lastTest() const { return _lastTest; }
    bool testing() const { return _testing; }
    bool canSave() const;
    bool canTest() const;
    // As a tap on a filter chip: sets the filter and reads the log again.
    void chooseFilter(bool errorsOnly);

protected:
    void retranslate() override;

private:
    QString _base() const;
    QString _saved() const;
    QString _typed() const;
    void _loadRequests();
    void _saveUrl();
    void _test();
    void _secret();
    void _apply();
    void _fillRows();

    bool _hub;
    PartnerConnection _record;
    Reload _reload;
    bool _manage;
    bool _errorsOnly = false;
    bool _testing = false;
    std::optional<QList<PartnerRequest>> _requests;
    std::optional<WebhookTest> _lastTest;

    // The outcome the notice was made for.
    std::optional<WebhookTest> _noticeOf;

    QLineEdit* _url = nullptr;
    QLabel* _urlError = nullptr;
    QLabel* _urlText = nullptr;
    TabroButton* _save = nullptr;
    TabroButton* _testButton = nullptr;
    TabroButton* _rotate = nullptr;
    QBoxLayout* _noticeBox = nullptr;
    TabroNotice* _notice = nullptr;
    TabroFilterChip* _all = nullptr;
    TabroFilterChip* _errors = nullptr;
    QProgressBar* _progress = nullptr;
    QLabel* _none = nullptr;
    PartnerRequestRows* _rows = nullptr;
};
