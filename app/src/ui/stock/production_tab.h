#pragma once
// The kitchen's production page of the stock section: the preparation board against the par
// levels, the batch journal with its cards, the production waste report and the label
// templates. Board, journal and waste report load together, and all three again after each
// change; the newest load wins.

#include "state/stock/production_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>

#include <optional>

class DocList;
class DocPlace;
class PageLoading;
class QScrollArea;
class QVBoxLayout;
class TabroSegmented;
struct DocRow;

class ProductionTab : public AppScreen {
    Q_OBJECT
public:
    enum class View { board, journal, waste, labels };
    static constexpr int journalDays = 90;

    ProductionTab(BusinessController& c, QWidget* parent = nullptr);
    ~ProductionTab() override;

    // From and to as day texts: the last `days` calendar days of the zone, ending today.
    static QPair<QString, QString> daysBack(const QDateTime& now, const QTimeZone& zone, int days);
    // The amount rule of every field of the page; `optional` takes an empty text too.
    static bool validAmount(const QString& typed, bool optional = false);
    static bool validParLevel(const QString& typed);
    static bool validCostRatio(const QString& typed);
    // What is sent of a typed amount: trimmed, "," as ".", spaces gone.
    static QString normalisedAmount(const QString& typed);

    View view() const { return _view; }
    void setView(View view);
    const std::optional<QList<BoardLine>>& board() const { return _board; }
    const std::optional<QList<ProductionBatch>>& batches() const { return _batches; }
    const std::optional<WasteReport>& waste() const { return _waste; }
    int days() const { return _days; }
    const QString& group() const { return _group; }
    const std::optional<ProductionBatch>& openBatch() const { return _openBatch; }
    bool historyFirst() const { return _history; }
    DocList* journalList() const { return _list; }
    DocPlace* journalPlace() const { return _place; }
    bool wide() const;

    QCoro::Task<void> load();
    void setDays(int days);
    void setGroup(const QString& group);

    // The board's and journal's actions, as their buttons run them.
    QCoro::Task<void> make(BoardLine line);
    QCoro::Task<void> editPar(BoardLine line);
    QCoro::Task<void> editTrims(BoardLine line);
    QCoro::Task<void> openBatchCard(ProductionBatch batch, bool history = false);
    void closeBatch();
    QCoro::Task<void> reverse(ProductionBatch batch);
    QCoro::Task<void> label(ProductionBatch batch);
    void wasteBatches(const WasteRow& row);

protected:
    void retranslate() override;
    void widthChanged(WidthClass now) override;

private:
    struct Loaded {
        QList<BoardLine> board;
        QList<ProductionBatch> batches;
        WasteReport waste;
    };
    using ItemNames = QHash<QString, KitchenItem>;
    static QCoro::Task<Loaded> _fetch(BusinessController* c, QPair<QString, QString> journal,
                                      QPair<QString, QString> period, QString group);
    static QCoro::Task<ItemNames> _fetchNames(BusinessController* c, std::optional<ItemNames> known);
    QCoro::Task<std::optional<ItemNames>> _names(TabroCallTicket& ticket);
    const BranchClock& _clock();
    QPair<QString, QString> _period();

    void _wordStrip();
    void _redraw();
    QString _normNote(const BoardLine& line) const;

    void _refreshJournal();
    DocRow _batchRow(const ProductionBatch& batch);
    // The loaded batch a journal row shows.
    std::optional<ProductionBatch> _batchOf(const DocRow& row) const;
    QList<struct DocAction> _batchActs(const ProductionBatch& batch) const;
    void _batchAct(const ProductionBatch& batch, const QString& action);
    void _showBatch();
    QWidget* _batchFrame();
    void _document(const QString& id);

    View _view = View::board;
    std::optional<QList<BoardLine>> _board;
    std::optional<QList<ProductionBatch>> _batches;
    std::optional<WasteReport> _waste;
    int _days = 7;
    QString _group = QStringLiteral("ITEM");
    std::optional<ItemNames> _itemNames;
    std::optional<BranchClock> _clockMade;
    std::optional<ProductionBatch> _openBatch;
    std::optional<BatchDetail> _openDetail;
    bool _history = false;
    bool _shownWide = false;

    QVBoxLayout* _layout;
    PageLoading* _loading = nullptr;
    QWidget* _body;
    QWidget* _stripBox;
    TabroSegmented* _strip;
    QScrollArea* _scroll;
    DocList* _list;
    DocPlace* _place;
};

