#pragma once
// The register's quick entry: a one-line form under the entries that posts a money movement of
// the account at once (a transfer, an expense or income by category, a supplier payment that may
// close the supplier's unpaid invoices, money handed out against a report). The register screen
// holds it in the quick entry's place, shows it while the user may post, and lays it out wide or
// narrow with the register.

#include "state/common/money.h"
#include "state/finance/account_register_records.h"
#include "state/purchase/supplier_payment_records.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "ui/finance/registers/register_sides.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AccountRegisterScreen;
class BusinessController;
class TabroScreenCalls;

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;

// A read-only field that looks like a text input: a caption over a box with the value and a
// trailing icon; tappable only with an action; a dim value shows in the muted colour.
class TapField : public TabroPressable {
    Q_OBJECT
public:
    struct Params {
        QString label;
        QString value;
        TabroIcon icon;
        std::function<void()> onTap{}; // none: not tappable
        bool dim = false;
    };
    explicit TapField(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return _params; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kBoxHeight = 40;
    static constexpr int kCaption = 20;

protected:
    void paintSurface(QPainter& painter) override;

private:
    Params _params;
};

// The form's controls, made once with the screen.
struct QuickEntryParts {
    QWidget* card = nullptr;
    QLabel* title = nullptr;
    QLabel* note = nullptr;
    QGridLayout* grid = nullptr;
    bool wide = true;
    TapField* date = nullptr;
    TapField* side = nullptr;
    QList<QPair<QLabel*, QLineEdit*>> inputs; // comment, in, out: caption and field
    QLineEdit* comment = nullptr;
    QLineEdit* in = nullptr;
    QLineEdit* out = nullptr;
    QWidget* invoices = nullptr;
    QLabel* invoicesTitle = nullptr;
    TabroButton* invoicesAuto = nullptr;
    QLabel* invoicesNone = nullptr;
    QVBoxLayout* invoiceRows = nullptr;
    QList<QWidget*> invoiceRowWidgets;
    QList<QPair<QCheckBox*, QLabel*>> invoiceChecks; // one per open item, in the items' order
    QLabel* message = nullptr;
    TabroButton* post = nullptr;
};

// The form with its state: the day, the side, the sums, the invoices a supplier payment closes,
// the draft's key; it posts through the screen's calls and has the register load again.
class RegisterQuickEntry : public QWidget {
    Q_OBJECT
public:
    // How much of the payment closes which open item, in the order the allocations were made.
    using Allocations = QList<QPair<QString, Money>>;

    RegisterQuickEntry(AccountRegisterScreen& screen, BusinessController& controller, TabroScreenCalls& calls,
                       bool wide, QWidget* parent);

    // Laid out wide (one row) or narrow (stacked); the texts are set again either way.
    void setWide(bool wide);
    // The texts and colours, after a change of language or theme.
    void retext();
    // The form takes the entry's side, comment and sum as a new draft.
    void fill(const AccountRegisterLine& entry);
    // A side was picked: the allocations and open items go; a supplier's open items load.
    void setSide(std::optional<RegisterSide> side);
    bool ready() const;
    QWidget* card() const { return _q.card; }

    const QDate& day() const { return _date; }
    const std::optional<RegisterSide>& side() const { return _side; }
    const QString& draftKey() const { return _draftKey; }
    const std::optional<QList<SupplierOpenItem>>& openItems() const { return _openItems; }
    const Allocations& allocations() const { return _allocations; }
    bool posting() const { return _busy; }
    const std::optional<QString>& postError() const { return _postError; }

private:
    std::optional<QString> _problem() const;
    std::optional<QString> _hint() const;
    std::optional<Money> _inSum() const;
    std::optional<Money> _outSum() const;
    Money _allocated() const;
    // Every change of the form: applied in one redraw, the post error cleared.
    void _edit(const std::function<void()>& change);
    void _apply();
    void _layOut(bool wide);
    void _rebuildInvoices();
    void _newDraftKey();
    void _pickDate();
    void _chooseSide();
    void _loadOpenItems(QString supplierId);
    void _toggleItem(const SupplierOpenItem& item, bool ticked);
    void _allocateOldest();
    void _post();

    AccountRegisterScreen& _screen;
    BusinessController& _controller;
    TabroScreenCalls& _calls;
    QuickEntryParts _q;
    QDate _date;
    std::optional<RegisterSide> _side;
    QString _draftKey;
    bool _busy = false;
    std::optional<QString> _postError;
    std::optional<QList<SupplierOpenItem>> _openItems;
    Allocations _allocations;
};
