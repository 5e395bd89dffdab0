#pragma once
// The supplier debt and payment calls of the central state.
//
// A group is made as a temporary and its tasks run past it: a coroutine here never uses
// `this` after a suspension; public members hand the controller to a static coroutine.

#include "state/common/record_info.h"

#include "api/api_paths.h"
#include "state/common/lazy_records.h"
#include "state/finance/similar_finance_name_records.h"
#include "state/purchase/opening_debt_records.h"
#include "state/purchase/purchase_drafts.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/purchase/supplier_payment_records.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

// One line of a supplier's operations or of the reconciliation act.
struct SupplierLedgerEntry {
    QString entityId;
    QString entityType; // "stock_document", "supplier_opening_debt", else a financial transaction
    QString kind;
    QString date; // yyyy-mm-dd
    QString title;
    std::optional<QString> restaurantName;
    QString supplierName; // another supplier's for operations of merged ones
    SupplierMoney increase;
    SupplierMoney decrease;
    SupplierMoney balance; // after this line

    bool operator==(const SupplierLedgerEntry&) const = default;
    RECORD_FIELDS(SupplierLedgerEntry)
};

// A supplier's operations over a period, and the reconciliation act (which also names the
// network and may carry the supplier's tax id and bank details).
struct SupplierLedger {
    QString name;
    QString from;
    QString to;
    SupplierMoney opening;
    SupplierMoney totalIncrease;
    SupplierMoney totalDecrease;
    SupplierMoney closing; // positive: the network owes; negative: an advance the supplier holds
    QList<SupplierLedgerEntry> items;
    QStringList mergedNames;
    std::optional<QString> networkName;
    std::optional<QString> taxId;
    std::optional<QString> bankDetails;

    bool operator==(const SupplierLedger&) const = default;
    RECORD_FIELDS(SupplierLedger)
};

struct SupplierBalanceRow {
    QString supplierId;
    QString name;
    std::optional<QString> taxId;
    bool fromTill = false;
    SupplierMoney debt;
    SupplierMoney advance;
    SupplierMoney balance;

    bool operator==(const SupplierBalanceRow&) const = default;
    RECORD_FIELDS(SupplierBalanceRow)
};

struct SupplierBalances {
    QString date;
    QList<SupplierBalanceRow> items;
    SupplierMoney totalDebt;
    SupplierMoney totalAdvance;
    SupplierMoney total;
    qint64 receiptsWithoutSupplier = 0;

    bool operator==(const SupplierBalances&) const = default;
    RECORD_FIELDS(SupplierBalances)
};

struct PaymentCheckFinding {
    QString kind; // "DUPLICATE", "OTHER_SUPPLIER", "SMALL_REMAINDER", "ADVANCE" or as it came
    QString supplierId;
    QString supplierName;
    QString date;
    QString note;
    QStringList refTitles;

    bool operator==(const PaymentCheckFinding&) const = default;
    RECORD_FIELDS(PaymentCheckFinding)
};

struct PaymentCheck {
    qint64 days = 0;
    SupplierMoney small;
    QList<PaymentCheckFinding> items;

    bool operator==(const PaymentCheck&) const = default;
    RECORD_FIELDS(PaymentCheck)
};

// A document, an opening-debt line or an advance of the invoices to pay.
struct SupplierInvoice {
    QString id;
    QString kind; // "ADVANCE", "OPENING", else a supplier document
    QString supplierId;
    QString supplierName;
    QString title;
    std::optional<QString> externalNo;
    std::optional<QString> restaurantName;
    QString date;
    std::optional<QString> dueDate;
    std::optional<QString> paidOn;
    SupplierMoney amount;
    SupplierMoney paid;
    SupplierMoney remaining;
    QString status;

    // The row as the payment dialogs take it.
    SupplierOpenItem openItem() const;
    bool operator==(const SupplierInvoice&) const = default;
    RECORD_FIELDS(SupplierInvoice)
};

struct SupplierInvoices {
    QList<SupplierInvoice> items;
    SupplierMoney totalRemaining;
    SupplierMoney totalOverdue;
    SupplierMoney totalAdvance;
    qint64 soonDays = 7;

    bool operator==(const SupplierInvoices&) const = default;
    RECORD_FIELDS(SupplierInvoices)
};

// A supplier a till added.
struct TillSupplier {
    struct Similar {
        QString id;
        QString name;
        QString why;
        bool operator==(const Similar&) const = default;
        RECORD_FIELDS(Similar)
    };
    QString id;
    QString name;
    std::optional<QString> phone;
    std::optional<QString> taxId;
    QString addedAt;
    QString restaurantName;
    QString addedByName;
    SupplierMoney balance;
    QList<Similar> similar;

    bool operator==(const TillSupplier&) const = default;
    RECORD_FIELDS(TillSupplier)
};

class SupplierDebtsApi {
public:
    explicit SupplierDebtsApi(BusinessController& controller) : _c(controller) {}

    // The supplier pages' rights, read from the current rights at each call.
    bool canPaySuppliers() const;
    bool canSeeReconciliationAct() const;
    bool canManageOpeningDebts() const;
    bool canSeeSupplierDebts() const;
    bool canSeeTillSuppliers() const;
    bool canCloseAdvances() const;
    bool canMergeSuppliers() const;

    // ---- Reading

    // On the server's own default day when no day is given.
    QCoro::Task<SupplierBalances> supplierBalances(std::optional<QDate> date = std::nullopt) const;
    QCoro::Task<SupplierLedger> supplierOperations(QString supplierId, QDate from, QDate to) const;
    QCoro::Task<SupplierLedger> reconciliationAct(QString supplierId, QDate from, QDate to) const;
    // The supplier's unpaid documents and opening lines, with its name.
    QCoro::Task<SupplierOpenItems> supplierOpenItems(QString supplierId) const;
    QCoro::Task<SupplierInvoices>
    supplierDebtInvoices(bool showPaid, std::optional<QString> supplierId = std::nullopt) const;
    QCoro::Task<PaymentCheck> supplierPaymentCheck(QDate from, QDate to) const;
    // Each order read when first asked for: a list of thousands paints its first rows at once.
    QCoro::Task<LazyRecords<PaymentOrder>>
    paymentOrders(std::optional<QString> status = std::nullopt,
                  std::optional<QString> supplierId = std::nullopt) const;
    QCoro::Task<SupplierRecord> supplier(QString supplierId) const;
    QCoro::Task<QList<TillSupplier>> tillSuppliers() const;
    QCoro::Task<QList<OpeningDebt>> openingDebts(bool deleted = false) const;
    QCoro::Task<OpeningDebt> openingDebt(QString id) const;
    // The history's items in the server's order.
    QCoro::Task<QList<OpeningDebtRevision>> openingDebtRevisions(QString id) const;
    // The suppliers the server finds by text, sent as given (callers trim).
    // Each read into the record the caller takes (made for SupplierRecord and SearchSupplier).
    template <typename Record> QCoro::Task<QList<Record>> findSuppliers(QString q) const;
    // Catalogue suppliers like a new one; blank parts are not sent.
    QCoro::Task<QList<SimilarSupplier>> similarSuppliers(QString name, QString phone) const;
    // Finance names (suppliers, accounts, categories) like the given one; a name shorter than
    // three characters after trimming asks nothing and finds nothing.
    QCoro::Task<QList<SimilarFinanceName>> similarFinanceNames(QString name) const;

    // ---- Changing

    // Kept on their subject until the server answers (CoreApi::postKept): the same request on it
    // again, from a reopened dialog or after a restart, goes under its first key.
    QCoro::Task<void> paySupplier(QJsonObject body, QString subject) const;
    QCoro::Task<void> closeAdvance(QJsonObject body, QString subject) const;
    QCoro::Task<PaymentOrder> createPaymentOrder(QJsonObject body, QString subject) const;
    // The subjects of those writes: the supplier's.
    static QString paySubject(const QString& supplierId);
    static QString advanceCloseSubject(const QString& supplierId);
    static QString paymentOrderSubject(const QString& supplierId);
    QCoro::Task<void> payPaymentOrder(QString orderId, QDate day) const;
    QCoro::Task<void> cancelPaymentOrder(QString orderId, QString reason) const;
    QCoro::Task<PaymentOrderBankFile> exportPaymentOrders(QStringList ids) const;
    // If-Match from the supplier's whole `version`, when it has one.
    QCoro::Task<void> setSupplierBankDetails(SupplierRecord supplier, SupplierBankDetails details) const;
    QCoro::Task<void> setAccountBankDetails(QString accountId, AccountBankDetailsInput details) const;
    QCoro::Task<void> mergeSupplier(QString supplierId, QString intoSupplierId,
                                    std::optional<QString> reason = std::nullopt) const;
    // The changes (when there are any, versioned), then the review.
    QCoro::Task<void> completeTillSupplier(SupplierRecord supplier, TillSupplierChanges changes) const;
    // With the page's own key, kept for the user's retries.
    // Each answers the document as it now stands.
    QCoro::Task<OpeningDebt> createOpeningDebt(OpeningDebtDraft draft, QString key) const;
    // The document's version travels in the body, not as If-Match.
    QCoro::Task<OpeningDebt> saveOpeningDebt(OpeningDebt document, OpeningDebtDraft draft) const;
    QCoro::Task<OpeningDebt> reviseOpeningDebt(QString id, OpeningDebtDraft draft) const;
    QCoro::Task<OpeningDebt> postOpeningDebt(QString id) const;
    QCoro::Task<OpeningDebt> unpostOpeningDebt(QString id) const;
    QCoro::Task<OpeningDebt> reverseOpeningDebt(QString id, QString reason) const;
    QCoro::Task<OpeningDebt> deleteOpeningDebt(QString id, QString reason) const;
    QCoro::Task<OpeningDebt> restoreOpeningDebt(QString id) const;
    QCoro::Task<OpeningDebt> cancelOpeningDebt(QString id, QString reason) const;

private:
    static QCoro::Task<LazyRecords<PaymentOrder>> _orders(BusinessController& c, QStringList segments,
                                                          std::optional<ApiQuery> query);
    static QCoro::Task<QList<SimilarFinanceName>> _similarFinanceNames(BusinessController& c, QString name);
    static QCoro::Task<void> _done(QCoro::Task<QJsonObject> call);
    static QCoro::Task<QList<QJsonObject>> _findSuppliers(BusinessController& c, QString q);
    static QCoro::Task<QJsonObject> _supplierOpenItems(BusinessController& c, QString supplierId);
    static QCoro::Task<QJsonObject> _readMap(BusinessController& c, QStringList segments,
                                             std::optional<ApiQuery> query);
    static QCoro::Task<QList<QJsonObject>> _readItems(BusinessController& c, QStringList segments,
                                                      std::optional<ApiQuery> query);
    static QCoro::Task<SupplierLedger> _ledger(BusinessController& c, QString supplierId, QString what,
                                               QDate from, QDate to);
    static QCoro::Task<SupplierBalances> _balances(BusinessController& c, std::optional<QDate> date);
    static QCoro::Task<SupplierInvoices> _invoices(BusinessController& c, bool showPaid,
                                                   std::optional<QString> supplierId);
    static QCoro::Task<PaymentCheck> _check(BusinessController& c, QDate from, QDate to);
    static QCoro::Task<QList<TillSupplier>> _tillSuppliers(BusinessController& c);
    static QCoro::Task<QList<QJsonObject>> _similarSuppliers(BusinessController& c, QString name,
                                                             QString phone);
    static QCoro::Task<QJsonObject> _post(BusinessController& c, QStringList segments, QJsonObject body);
    static QCoro::Task<QJsonObject> _once(BusinessController& c, QStringList segments, QJsonObject body,
                                          QString operation);
    static QCoro::Task<QJsonObject> _kept(BusinessController& c, QStringList segments, QJsonObject body,
                                          QString subject);
    static QCoro::Task<QJsonObject> _patchVersioned(BusinessController& c, SupplierRecord supplier,
                                                    QJsonObject changes);
    static QCoro::Task<QJsonObject> _patch(BusinessController& c, QStringList segments, QJsonObject body);
    static QCoro::Task<void> _complete(BusinessController& c, SupplierRecord supplier, QJsonObject changes);
    static QCoro::Task<QList<OpeningDebt>> _openingDebts(BusinessController& c, bool deleted);
    static QCoro::Task<QJsonObject> _createOpening(BusinessController& c, OpeningDebtDraft draft,
                                                   QString key);
    static QCoro::Task<QJsonObject> _saveOpening(BusinessController& c, OpeningDebt document,
                                                 OpeningDebtDraft draft);

    BusinessController& _c;
};
