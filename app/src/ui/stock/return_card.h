#pragma once
// The card of one supplier return: its head, lines, state and history, and its actions (post
// and cancel a draft, fix a posted return, open the stock document and the related returns,
// print). A posted return is never edited: a fix cancels it and posts a correcting return,
// which the host then shows in this card's place.

#include "state/purchase/supplier_return_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/stock/doc_template.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class DocFrame;
class QVBoxLayout;
class Strings;

// The actions a return offers, in order; a refused one carries why. Shared by the card and the
// returns list's row menu.
DocActs returnActs(const QWidget* context, BusinessController& c, const SupplierReturn& supplierReturn);

struct ReturnRowOf {
    QString warehouse{};
    // The list shows the day and whole tenge; the print the full moment and kopecks.
    bool fullDate = false;
    bool wholeTotal = true;
    bool sums = true;
};
// A return as a document row.
DocRow returnRow(const Strings& strings, const SupplierReturn& supplierReturn, const BranchClock& clock,
                 const ReturnRowOf& of);

class ReturnScreen : public AppScreen {
    Q_OBJECT
public:
    ReturnScreen(BusinessController& controller, QString id, std::optional<QString> action,
                 std::function<void(const QString& id)> onOpenReturn, QWidget* parent = nullptr);
    ~ReturnScreen() override;

    const QString& returnId() const { return _id; }
    const std::optional<SupplierReturn>& shownReturn() const { return _return; }
    bool historyFirst() const { return _historyFirst; }
    DocFrame* frame() const { return _frame; }
    bool wide() const;

    QCoro::Task<void> load();
    // Runs the action of the key; an unknown key does nothing.
    void act(const QString& key);

protected:
    void widthChanged(WidthClass now) override;

private:
    QCoro::Task<void> _post(TabroCallTicket& ticket);
    QCoro::Task<void> _cancel(TabroCallTicket& ticket);
    QCoro::Task<void> _fix(TabroCallTicket& ticket);
    void _build();
    const BranchClock& _clock() const;
    QString _title() const;
    QWidget* _head(const SupplierReturn& r, bool wide);
    QWidget* _lines(const SupplierReturn& r, bool wide);
    void _openStockDocument();
    void _open(const QString& id);

    QString _id;
    std::optional<QString> _action;
    std::function<void(const QString&)> _onOpenReturn;
    std::optional<SupplierReturn> _return;
    bool _historyFirst = false;
    bool _builtWide = false;
    mutable std::optional<BranchClock> _branchClock;
    QVBoxLayout* _body = nullptr;
    QWidget* _content = nullptr;
    DocFrame* _frame = nullptr;
};
