#pragma once
// One goods receipt against a purchase order: its header and status, the steps the status and
// the user's rights allow, and its lines; a tap on a line of a draft or a receipt under check
// opens the line dialog. As a page pushed by the order page, or embedded in the receipts page
// of the stock section, which follows the receipt's changes through onChanged.

#include "state/purchase/goods_receipt_records.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QStackedWidget;
class QVBoxLayout;
class TabroButton;
enum class TabroStatus;

class GoodsReceiptScreen : public AppScreen {
    Q_OBJECT
public:
    // What the screen knows of the purchase order.
    struct Order {
        std::optional<QString> number{};
        std::optional<QString> supplierName{};
        std::optional<QString> warehouseName{};
    };
    struct Params {
        Order order{};
        QString goodsReceiptId;
        bool embedded = false;
        std::function<void()> onChanged{};
    };
    GoodsReceiptScreen(BusinessController& business, Params params, QWidget* parent = nullptr);

    const std::optional<GoodsReceiptRecord>& receipt() const { return _receipt; }
    bool busy() const { return _busy; }
    // Whether the lines stand as a table.
    bool wide() const;

    // What a status shows and allows.
    struct StatusLook {
        TabroStatus tone;
        bool editable = false;
    };
    static StatusLook statusLook(const QString& status);
    // Received minus ordered, signed, when both are known and differ.
    static std::optional<QString> _difference(const GoodsReceiptLine& line);
    // The buttons a status and the rights offer, by key, in order.
    static QStringList actionKeys(const GoodsReceiptRecord& receipt, BusinessController& business);

    QCoro::Task<void> _load();
    void _step(const QString& step, const QString& done);
    void _post();
    void _cancel();
    // Tells the order's page and lists, and the supplier's pages, that the receipt moved.
    void _told();
    QCoro::Task<void> _edit(GoodsReceiptLine line);

protected:
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    // Takes the server's answer; a reload of a receipt already shown tells the host.
    void _take(const GoodsReceiptRecord& answer, bool tell);
    void _redraw();
    QWidget* _head();
    QWidget* _actions();
    QWidget* _lines();
    QWidget* _fact(TextOf label, const QString& value);
    const BranchClock& _clock();

    Params _params;
    std::optional<GoodsReceiptRecord> _receipt;
    bool _busy = false;
    std::optional<BranchClock> _clockMade;
    std::optional<bool> _shownWide;
    QStackedWidget* _stack = nullptr;
    QWidget* _loadingNote = nullptr;
    QWidget* _content = nullptr;
    // The step buttons and what each runs: off while a step or a cancel runs.
    std::vector<std::pair<TabroButton*, std::function<void()>>> _stepButtons;
    // The receipt an open line dialog builds its save from; a reload puts its answer here.
    std::shared_ptr<GoodsReceiptRecord> _editBase;
};
