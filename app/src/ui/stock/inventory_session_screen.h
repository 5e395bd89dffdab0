#pragma once
// One inventory count through its life: the header, the step of its status and the decisions
// (approval, posting, cancelling, finishing without uncounted positions, the final attempt of a
// position), and its positions with the counts typed in the list or in a dialog, including the
// counts that wait on this machine for the server.
//
// Rows and inline fields are kept by line and item id and updated in place, so typing in one
// position survives the reloads that other positions cause.

#include "state/stock_queue.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>

#include <optional>

class DocFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class CountLineRow;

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
    CountStepPlan _step0(const QJsonObject& count) const;
    bool _canRun() const;
    bool _canCount() const;
    bool _counting() const;
    QString _status() const;

    QCoro::Task<void> _load();
    // Shows a count as the server answered it.
    void _publish(QJsonObject count);
    QCoro::Task<void> _step(QString step, std::optional<QString> done = std::nullopt);
    QCoro::Task<void> _approve();
    QCoro::Task<void> _post();
    QCoro::Task<void> _review();
    // The reason (maybe empty), or none when the user went back to counting.
    QCoro::Task<std::optional<QString>> _askFinishWithout(TabroCallTicket& ticket,
                                                          QList<QJsonObject> uncounted);
    QCoro::Task<void> _cancel();
    QCoro::Task<void> _chooseFinal(QJsonObject line);
    QCoro::Task<void> _countInline(QJsonObject line);
    QCoro::Task<void> _count(QJsonObject line);

    QList<QJsonObject> _shown(const QJsonObject& count) const;
    bool _counted(const QJsonObject& line) const;
    QList<StockPress> _keptCounts() const;
    int _waitingNow() const;
    void _queueChanged();

    QLineEdit* _field(const QString& itemId);
    const std::optional<QJsonObject>& session() const { return _session; }
    const QList<QJsonObject>& units() const { return _units; }
    int waiting() const { return _waiting; }
    bool focusHistory() const { return _focusHistory; }
    DocFrame* frame() const { return _frame; }
    const QString& countId() const { return _countId; }
    // The text that shows a moment: day.month.year hour:minute in the branch's zone.
    QString momentText(const QJsonValue& value);

protected:
    void retranslate() override;

private:
    void _rebuild();
    void _rebuildFrame();
    void _updateHead();
    void _updateLines();
    void _moveFocusAfter(const QString& itemId);
    const BranchClock& _clock();
    bool _reasonPasses(const QString& reason) const;

    QString _countId;
    bool _focusHistory = false;
    std::optional<QJsonObject> _session;
    QList<QJsonObject> _units;
    QString _query;
    QHash<QString, QPointer<QLineEdit>> _inlineFields;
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
    // The hint and the note sit in one block: the frame shows every block it is given.
    QWidget* _notes = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _whoApproves = nullptr;
    QWidget* _search = nullptr;
    QWidget* _lines = nullptr;
    QVBoxLayout* _linesLayout = nullptr;
    QHash<QString, CountLineRow*> _rows;
    // Rows sit in blocks of kRowBlock under the lines box (a widget paints and lays out by
    // walking its siblings), and only the first _rowLimit shown lines have rows: the rest are
    // made as the end of the made rows scrolls into view.
    static constexpr int kRowBlock = 50;
    QList<QWidget*> _rowBlocks;
    QHash<CountLineRow*, int> _rowIndex;
    int _rowLimit = kRowBlock;
    QWidget* _moreRows = nullptr;
    bool _moreQueued = false;
    void _placeRow(CountLineRow* row, int index);
    void _showMoreRows();

    friend class CountLineRow;
    friend class MoreRowsMark;
};
