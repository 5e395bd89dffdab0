#pragma once
// The network settings' tab of the till and printed paper: the link to the guest receipt's
// template, the Kazakh names printers put on paper, the seller on a branch's receipt, two till
// rules, and the lists of cancel and delivery reasons.

#include "state/orders/order_reason_records.h"
#include "state/settings/company_settings_records.h"
#include "state/settings/receipt_template_records.h"
#include "state/settings/receipt_templates_api.h"
#include "state/sites/site_documents_api.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>

#include <optional>

class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class TabroButton;

// The document the receipts page opens on next ("RECEIPT", "KITCHEN", "KITCHEN_NOTICE"): set
// just before the page is opened, taken once by it.
void setReceiptsRequest(BusinessController& controller, const QString& document);
std::optional<QString> takeReceiptsRequest(BusinessController& controller);
// The receipt-template level the receipts page opens on next (a printer, a branch or a
// station; none of them: the network), beside the document and taken the same way.
void setReceiptsLevel(BusinessController& controller, const ReceiptLevel& level);
std::optional<ReceiptLevel> takeReceiptsLevel(BusinessController& controller);

class ReceiptSettingsTab : public AppScreen {
    Q_OBJECT
public:
    explicit ReceiptSettingsTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<CompanySettings>& companySettings() const { return _settings; }
    const std::optional<QList<OrderReason>>& cancelReasons() const { return _cancelReasons; }
    const QList<OrderReason>& deliveryReasons() const { return _deliveryReasons; }
    const QList<ReceiptDevice>& stations() const { return _stations; }
    const std::optional<SiteContacts>& siteContacts() const { return _contacts; }
    const std::optional<ReceiptPreview>& preview() const { return _preview; }
    const std::optional<QString>& chosenBranch() const { return _branch; }
    // A change of the company settings or of the Kazakh names is being sent.
    bool saving() const;
    bool _paperKkChanged() const;
    // The kept stations whose trimmed field differs from their Kazakh name.
    QList<ReceiptDevice> _stationsChanged() const;

Q_SIGNALS:
    void loaded();
    void previewed();
    // A save or a reload of this tab ended, whatever its outcome.
    void settled();

protected:
    void apply() override;

private:
    void _load();
    void _refreshPreview();
    SiteSeller _branchSeller() const;
    void _fillSeller();
    void _chooseBranch(const QString& id);
    void _openGuestReceipt();
    void _saveSettings(CompanySettingsChange changes, QString message);
    void _savePaperKk();
    void _saveSeller();

    void _addReason();
    void _addDeliveryReason();
    void _toggleReason(const OrderReason& reason, bool active);
    void _toggleDeliveryReason(const OrderReason& reason, bool active);
    void _reasonKk(const OrderReason& reason);
    void _deliveryReasonKk(const OrderReason& reason);
    // Parts of a flow: they step with its ticket.
    QCoro::Task<void> _reloadReasons(TabroCallTicket& ticket);
    QCoro::Task<void> _reloadDeliveryReasons(TabroCallTicket& ticket);

    QLineEdit* _field(const QString& key, int limit);
    void _rebuild();
    QWidget* _guestLinkSection();
    QWidget* _paperKkSection();
    QWidget* _sellerSection();
    QWidget* _tillRulesSection();
    QWidget* _cancelReasonsSection();
    QWidget* _deliveryReasonsSection();
    QWidget* _reasonRow(const OrderReason& reason, bool delivery);

    std::optional<CompanySettings> _settings;
    std::optional<QList<OrderReason>> _cancelReasons;
    QList<OrderReason> _deliveryReasons;
    QList<ReceiptDevice> _stations;
    std::optional<SiteContacts> _contacts;
    std::optional<ReceiptPreview> _preview;
    std::optional<QString> _branch;
    bool _newReasonWriteOff = false;

    // The tab's text fields live as long as it does, whatever page they stand on.
    QLineEdit* _networkNameKk = nullptr;
    QHash<QString, QLineEdit*> _stationFields;
    QLineEdit* _sellerName = nullptr;
    QLineEdit* _sellerTaxId = nullptr;
    QLineEdit* _sellerAddress = nullptr;
    QLineEdit* _newReason = nullptr;
    QLineEdit* _newReasonKk = nullptr;
    QLineEdit* _newDeliveryReason = nullptr;
    QLineEdit* _newDeliveryReasonKk = nullptr;
    QList<QLineEdit*> _allFields;

    QStackedWidget* _stack = nullptr;
    QScrollArea* _scroll = nullptr;
    TabroButton* _savePaperKkButton = nullptr;
    TabroButton* _addReasonButton = nullptr;
    TabroButton* _addDeliveryReasonButton = nullptr;
    TabroButton* _saveSellerButton = nullptr;
};
