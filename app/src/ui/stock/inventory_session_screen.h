#pragma once
// One inventory count through its life: the header, the step of its status and the decisions
// (approval, posting, cancelling, finishing without uncounted positions, the final attempt of a
// position), and its positions with the counts typed in the list or in a dialog, including the
// counts that wait on this machine for the server.
//
// The positions are one painted list: a row's texts are made once per load (and kept while its
// line and its kept counts stay the same), and one field counts in the list, over the row it
// edits; what was typed is kept by item, so typing in one position survives the reloads that
// other positions cause.

#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_session_records.h"
#include "state/stock/stock_queue.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

#include <optional>

class DocFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class InventorySessionScreen;

// One position as its row shows it, made from its line once per load.
struct CountLineValues {
    InventorySessionLine line;
    QString itemId;
    // The texts in their order: name, state, facts, difference, notes, recount; empty: none.
    static constexpr int kTexts = 6;
    QString texts[kTexts];
    bool notRecounted = false;
    bool differenceRed = false;
    struct Kept {
        QString pressId;
        bool waiting = true;
        QString text;
    };
    std::vector<Kept> kept;
    bool field = false;      // counted in the list
    bool otherUnit = false;  // beside the field: the dialog in another unit
    bool recount = false;    // the dialog for a counted position
    bool finalChoice = false;
    bool saving = false;
    // What the row's height depends on besides the width, made with the rest.
    QString measured;
};

// The positions of a count, painted; a press of a button in a row goes to the screen. Each
// painted part and button has the key its widget had ("countState-i1", "countSave-i2"), by
// which tests and the field find it.
class CountLines : public TabroPaintedList {
    Q_OBJECT
public:
    explicit CountLines(InventorySessionScreen* screen);
    void setLines(std::vector<CountLineValues> lines);
    // The values shown, moved out to be reused by the next setLines; the list shows none until.
    std::vector<CountLineValues> takeLines();
    // Only the positions whose name holds the query, folded as the kit's search folds.
    void setQuery(const QString& query);
    const std::vector<CountLineValues>& lines() const { return _lines; }
    // The positions shown, in order, as indexes into lines().
    const std::vector<int>& shown() const { return _shown; }

    // A painted part or button under its key: its text, whether a shown row has it, and where it
    // stands in this widget (empty: nowhere).
    QString partText(const QString& key) const;
    bool shows(const QString& key) const { return !partRect(key).isEmpty(); }
    QRect partRect(const QString& key) const;
    // Every text a position's row shows, by line id.
    QStringList rowTexts(const QString& lineId) const;

    // The one field, over the row of the item it counts (named "countInline-<item>"), focused.
    void edit(const QString& itemId);
    QLineEdit* field() const { return _field; }
    QString typed(const QString& itemId) const { return _typed.value(itemId); }
    void clearTyped(const QString& itemId);
    static QString measureKeyOf(const CountLineValues& line);

    struct Piece;

protected:
    int rowCount() const override { return int(_shown.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<Piece> _pieces(const CountLineValues& line, int width, int* height = nullptr) const;
    const CountLineValues& _at(int row) const { return _lines[size_t(_shown[size_t(row)])]; }
    int _rowOfItem(const QString& itemId) const;
    void _placeField();

    InventorySessionScreen* _screen;
    std::vector<CountLineValues> _lines;
    std::vector<int> _shown;
    TabroRowSearch _search;
    QString _query;
    QLineEdit* _field;
    QString _editing; // the item the field counts
    int _fieldHeight = 0;
    QHash<QString, QString> _typed;
};

// What a status offers: the hint, the step with its button label, and whether it may be cancelled.
struct CountStepPlan {
    std::optional<QString> hint;
    std::optional<QString> step;
    std::optional<QString> label;
    bool cancel = false;
};

class InventorySessionScreen : public AppScreen {
    Q_OBJECT
public:
    InventorySessionScreen(BusinessController& controller, QString countId, bool inStockPage,
                           bool history = false, QWidget* parent = nullptr);
    ~InventorySessionScreen() override;

    // The plan of a status; the step and cancel only for a user who runs counts.
    CountStepPlan _step0(const InventorySession& count) const;
    bool _canRun() const;
    bool _canCount() const;
    bool _counting() const;
    QString _status() const;

    QCoro::Task<void> _load();
    // Shows a count as the server answered it.
    void _publish(InventorySession count);
    QCoro::Task<void> _step(QString step, std::optional<QString> done = std::nullopt);
    QCoro::Task<void> _approve();
    QCoro::Task<void> _post();
    QCoro::Task<void> _review();
    // The reason (maybe empty), or none when the user went back to counting.
    QCoro::Task<std::optional<QString>> _askFinishWithout(TabroCallTicket& ticket,
                                                          QList<InventorySessionLine> uncounted);
    QCoro::Task<void> _cancel();
    QCoro::Task<void> _chooseFinal(InventorySessionLine line);
    QCoro::Task<void> _countInline(InventorySessionLine line);
    QCoro::Task<void> _count(InventorySessionLine line);

    bool _counted(const InventorySessionLine& line) const;
    QList<StockPress> _keptCounts() const;
    int _waitingNow() const;
    void _queueChanged();

    CountLines* lines() const { return _list; }
    const std::optional<InventorySession>& session() const { return _session; }
    const QList<MeasureUnit>& units() const { return _units; }
    int waiting() const { return _waiting; }
    bool focusHistory() const { return _focusHistory; }
    DocFrame* frame() const { return _frame; }
    const QString& countId() const { return _countId; }
    // The text that shows a moment: day.month.year hour:minute in the branch's zone.
    QString momentText(const std::optional<QDateTime>& moment);

protected:
    void retranslate() override;

private:
    void _rebuild();
    // retext: the frame there is takes the words of a new language.
    void _rebuildFrame(bool retext = false);
    void _updateHead();
    void _updateLines();
    void _moveFocusAfter(const QString& itemId);
    const BranchClock& _clock();
    bool _reasonPasses(const QString& reason) const;

    QString _countId;
    bool _focusHistory = false;
    std::optional<InventorySession> _session;
    QList<MeasureUnit> _units;
    QString _query;
    QHash<QString, QString> _attemptKeys;
    QSet<QString> _saving;
    std::optional<BranchClock> _branchClock;
    int _waiting = 0;
    // The items with a count waiting in the queue, as of the last rebuild.
    QSet<QString> _waitingItems;

    QVBoxLayout* _layout;
    QWidget* _loadingNote = nullptr;
    DocFrame* _frame = nullptr;
    QString _frameKey;
    // The blocks that outlive a new frame.
    QWidget* _head = nullptr;
    QVBoxLayout* _headLayout = nullptr;
    // Which lines the head holds, so that new words for the same lines are set in place.
    QString _headShape;
    // The hint and the note sit in one block: the frame shows every block it is given.
    QWidget* _notes = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _whoApproves = nullptr;
    QWidget* _search = nullptr;
    CountLines* _list = nullptr;
    // Where each line's row values stand in the list's values as last made, by line id, with
    // the kept counts they were made with: the values are held once, by the list.
    struct MadeLine {
        QString kept;
        size_t at = 0;
    };
    QHash<QString, MadeLine> _made;
    QString _madeFor; // what every row depends on besides its line

    friend class CountLines;
};
