#pragma once
// The kitchen's production page of the stock section: the preparation board against the par
// levels, the batch journal with its cards, the production waste report and the label
// templates. Board, journal and waste report load together, and all three again after each
// change; the newest load wins.

#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHash>
#include <QJsonObject>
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
    // A board line with an approved recipe and something to make.
    static bool toMake(const QJsonObject& line);

    View view() const { return _view; }
    void setView(View view);
    const std::optional<QList<QJsonObject>>& board() const { return _board; }
    const std::optional<QList<QJsonObject>>& batches() const { return _batches; }
    const std::optional<QJsonObject>& waste() const { return _waste; }
    int days() const { return _days; }
    const QString& group() const { return _group; }
    const std::optional<QJsonObject>& openBatch() const { return _openBatch; }
    bool historyFirst() const { return _history; }
    DocList* journalList() const { return _list; }
    DocPlace* journalPlace() const { return _place; }
    bool wide() const;

    QCoro::Task<void> load();
    void setDays(int days);
    void setGroup(const QString& group);

    // The board's and journal's actions, as their buttons run them.
    QCoro::Task<void> make(QJsonObject line);
    QCoro::Task<void> editPar(QJsonObject line);
    QCoro::Task<void> editTrims(QJsonObject line);
    QCoro::Task<void> openBatchCard(QJsonObject batch, bool history = false);
    void closeBatch();
    QCoro::Task<void> reverse(QJsonObject batch);
    QCoro::Task<void> label(QJsonObject batch);
    void wasteBatches(const QJsonObject& row);

protected:
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Loaded {
        QList<QJsonObject> board;
        QList<QJsonObject> batches;
        QJsonObject waste;
    };
    struct Detail {
        QList<QJsonObject> inputs;
        QList<QJsonObject> byproducts;
    };
    static QCoro::Task<Loaded> _fetch(BusinessController* c, QPair<QString, QString> journal,
                                      QPair<QString, QString> period, QString group);
    static QCoro::Task<QHash<QString, QJsonObject>> _fetchNames(BusinessController* c,
                                                               std::optional<QHash<QString, QJsonObject>> known);
    QCoro::Task<std::optional<QHash<QString, QJsonObject>>> _names(TabroCallTicket& ticket);
    const BranchClock& _clock();
    QPair<QString, QString> _period();

    void _redraw();
    QWidget* _boardView(bool wide);
    QWidget* _boardTable();
    QWidget* _boardCard(const QJsonObject& line);
    QWidget* _recipeChip(const QJsonObject& line);
    QWidget* _actions(const QJsonObject& line);
    QWidget* _wasteView(bool wide);
    QWidget* _periodPicker();
    QWidget* _wasteTable(const QList<QJsonObject>& rows);
    QWidget* _wasteCard(const QList<QJsonObject>& rows);
    QString _normNote(const QJsonObject& line) const;

    void _refreshJournal();
    DocRow _batchRow(const QJsonObject& batch);
    QList<struct DocAction> _batchActs(const QJsonObject& batch) const;
    void _batchAct(const QJsonObject& batch, const QString& action);
    void _showBatch();
    QWidget* _batchFrame();
    void _document(const QString& id);

    View _view = View::board;
    std::optional<QList<QJsonObject>> _board;
    std::optional<QList<QJsonObject>> _batches;
    std::optional<QJsonObject> _waste;
    int _days = 7;
    QString _group = QStringLiteral("ITEM");
    std::optional<QHash<QString, QJsonObject>> _itemNames;
    std::optional<BranchClock> _clockMade;
    std::optional<QJsonObject> _openBatch;
    std::optional<Detail> _openDetail;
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

