#pragma once
// The suppliers a cashier added at the till, for the office to complete (tax id, phone, bank
// details) or merge into a supplier of the catalogue.

#include "ui/app_screen.h"
#include "ui/suppliers/supplier_ledger.h"

#include <QCoro/QCoroTask>
#include <QPoint>
#include <QPointer>

#include <optional>

class QLabel;
class SupplierCards;

// Merges the till supplier into `into`, else into one the user picks; true when merged.
QCoro::Task<bool> mergeSuppliers(QWidget* context, BusinessController& controller, TillSupplier source,
                                 std::optional<SupplierRef> into = std::nullopt);

struct TillSupplierEdit {
    QString name;
    QString phone;
    QString taxId;
    QString bankDetails;
};

class TillSuppliersScreen : public SupplierPeriodPage {
    Q_OBJECT
public:
    explicit TillSuppliersScreen(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<QList<TillSupplier>>& suppliers() const { return _answer; }
    bool loading() const;

    // Empty, or exactly 12 digits once trimmed.
    static bool taxIdAccepted(const QString& taxId);
    // Only the fields filled in and changed; an emptied field is never sent.
    static TillSupplierChanges completionChanges(const TillSupplier& supplier, const TillSupplierEdit& edit);
    // A reason is sent only from 3 characters.
    static std::optional<QString> mergeReason(const QString& typed);

    void complete(const TillSupplier& supplier);
    void merge(const TillSupplier& supplier, std::optional<SupplierRef> into);
    void menu(const TillSupplier& supplier, const QPoint& globalPos);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void showAnew() override;
    void redraw() override;
    void load() override;

private:
    std::optional<QList<TillSupplier>> _answer;
    QPointer<SupplierCards> _list;
};
