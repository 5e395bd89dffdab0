#pragma once
// How much cash each cashier holds on each cash account now: the balances by branch, with the
// chosen cashier's custody card beside the list (wide) or in its place (narrow). The server
// keeps the ledger and computes the balances; the page only lists them.

#include "state/finance/till_custody_records.h"
#include "ui/app_screen.h"
#include "ui/common/list_card_pick.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class CustodyCard;
class QLabel;
class TabroMasterDetail;
class TabroSelect;

// The cashiers of the list: a caption per branch with its total, then its rows in the look of
// the kit's master rows with the amount at the right, painted in one widget.
struct CustodyRow {
    // "branch-<name>" for a caption, else the row key "<accountId>/<userId>".
    QString key;
    bool heading = false;
    QString title;
    QString subtitle{};
    // The amount at the right (the branch total of a caption).
    QString trailing{};
    bool selected = false;
    std::function<void()> onTap{};
};

class CustodyRows : public TabroShapedRows<CustodyRow> {
    Q_OBJECT
public:
    using Row = CustodyRow;
    explicit CustodyRows(QWidget* parent = nullptr);
};

class TillCustodyScreen : public AppScreen {
    Q_OBJECT
public:
    // restaurantId: the branch the filter starts on (none: all); userId: the cashier whose row
    // opens once the first rows are in.
    TillCustodyScreen(BusinessController& controller, std::optional<QString> restaurantId = std::nullopt,
                      std::optional<QString> userId = std::nullopt, QWidget* parent = nullptr);

    // Reloads the rows of the branch filter in force; the newest load wins.
    QCoro::Task<void> load();
    // The row key: "<accountId>/<userId>".
    static QString rowKey(const TillCustodyRow& row);

    const std::optional<QString>& restaurantId() const { return _restaurantId; }
    const std::optional<QList<TillCustodyRow>>& rows() const { return _rows; }
    const std::optional<QString>& selected() const { return _pick.selected(); }
    int version() const { return _version; }
    CustodyCard* card() const;
    bool wide() const { return _pick.wide(); }

    // The user's actions.
    void select(const QString& key);
    void clearSelection();
    void setBranch(std::optional<QString> restaurantId);

Q_SIGNALS:
    // A load ended (with rows or a failure).
    void loaded();

protected:
    // No retranslate(): the answer comes again in the new language (ReloadOnLanguage) and is
    // drawn with it; the open card's caption follows the language by itself (setCaptionedDetail).
    void resizeEvent(QResizeEvent* event) override;

private:
    // The card reported a change: the rows again, then a fresh card of the same row.
    QCoro::Task<void> _changed();
    void _refresh();
    void _refreshBranches();
    void _refreshList();
    void _placeDetail();
    const TillCustodyRow* _rowOf(const QString& key) const;

    std::optional<QString> _restaurantId;
    std::optional<QString> _userId;
    std::optional<QList<TillCustodyRow>> _rows;
    // Why the last load failed; kept until a load succeeds.
    std::exception_ptr _error;
    ListCardPick _pick;
    int _version = 0;

    QWidget* _master;
    TabroSelect* _branch;
    // What the branch drop-down was last filled with.
    QString _branchShown;
    QLabel* _line;
    CustodyRows* _list;
    TabroMasterDetail* _masterDetail;
};
