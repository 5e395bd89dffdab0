#pragma once
// The production page's drawn parts: the waste report and a batch's card. They take the
// page's records and report presses through their callbacks; the page loads and acts.

#include "state/stock/production_records.h"
#include "widgets/context_menu.h"
#include "widgets/table.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class BranchClock;
class QColor;
class QLabel;
class Strings;
struct DocHistoryEntry;

namespace prodparts {

QLabel* plainLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                   bool wrap = true);
QWidget* spacer(int height);
// Money in whole tenge; none stays none.
std::optional<QString> wholeOrNone(const std::optional<QString>& money);

} // namespace prodparts

// The preparation board against the par levels: a table when wide, a card a line when narrow.
class ProductionBoardView : public QWidget {
public:
    struct Params {
        // None while the board loads: nothing shows.
        std::optional<QList<BoardLine>> board;
        bool wide = false;
        const BranchClock* clock = nullptr;
        bool canEditNorms = false;
        bool canMake = false;
        std::function<void(const BoardLine&)> onMake;
        std::function<void(const BoardLine&)> onPar;
        std::function<void(const BoardLine&)> onTrims;
    };
    explicit ProductionBoardView(Params params, QWidget* parent = nullptr);

private:
    QWidget* _table();
    QWidget* _card(const BoardLine& line);
    QWidget* _recipeChip(const BoardLine& line);
    QWidget* _actions(const BoardLine& line);

    Params _p;
};

// The waste report with its period and grouping choices, as a wide table or a narrow card.
class ProductionWasteView : public QWidget {
public:
    struct Params {
        // None while the report loads: the choices show alone.
        std::optional<WasteReport> waste;
        int days = 7;
        QString group;
        bool wide = false;
        // Whether the user may see costs: money columns and amounts only then.
        bool costs = false;
        std::function<void(int)> onDays;
        std::function<void(const QString&)> onGroup;
        // A line (never the total) pressed: its batches.
        std::function<void(const WasteRow&)> onRow;
    };
    explicit ProductionWasteView(Params params, QWidget* parent = nullptr);

private:
    QWidget* _periodPicker();
    QWidget* _grouping();
    QWidget* _table(const QList<WasteRow>& rows);
    TabroTable::Params _tableParams(const Strings& strings, const QList<WasteRow>& rows) const;
    QWidget* _card(const QList<WasteRow>& rows);
    std::function<void()> _tap(const WasteRow& row) const;

    Params _p;
};

// One batch of the journal as a document frame: its facts, its lines, its stock documents and
// its history.
class ProductionBatchCard {
public:
    using ItemNames = QHash<QString, KitchenItem>;
    struct Params {
        ProductionBatch batch;
        BatchDetail detail;
        // Items by id for the lines' names and units; one missing keeps its quantity as stored.
        ItemNames names;
        const BranchClock* clock = nullptr;
        bool costs = false;
        bool canLabel = false;
        bool canReverse = false;
        bool historyFirst = false;
        std::vector<TabroMenuItem> more;
        std::function<void()> onLabel;
        std::function<void()> onReverse;
        std::function<void(const QString&)> onDocument;
    };
    explicit ProductionBatchCard(Params params);

    QWidget* frame() const;

private:
    std::vector<QWidget*> _actions() const;
    QWidget* _head() const;
    std::vector<QWidget*> _notes() const;
    // Inputs, then by-products; none when the batch has neither.
    QWidget* _lines() const;
    QWidget* _documents() const;
    QList<DocHistoryEntry> _history() const;
    QString _qty(const QString& qty, const QString& itemId) const;

    Params _p;
};
