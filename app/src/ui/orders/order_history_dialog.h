#pragma once
// What happened to one order, as a dialog: its operations as the server recorded them (with
// time, author and the facts of each change) and, on a second tab, the journal's entries about
// the order.

#include "state/control/journal_records.h"
#include "state/orders/order_history_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class DeliveryTexts;
class QStackedWidget;
class QVBoxLayout;
class TabroRoute;
class TabroRowList;
class TabroSegmented;

// The dispatch screens' clock: what "today" is for the times they show. Tests replace it.
std::function<QDateTime()>& dispatchNow();

// One recorded operation as the dialog words it; empty texts are left out.
struct HistoryEventView {
    QString time;        // hh:mm in the dialog's zone; empty when the moment cannot be read
    QString day;         // dd.MM, only when the moment is not today there
    QString kind;
    QString author;
    QString item;        // the line's name with its size
    QString modifiers;   // "+ a · + b"
    QString was;
    QString became;
    QStringList facts;
    QString reason;
    QString comment;
};

// How the dialog words an event of the history, its times in the clock's zone.
HistoryEventView historyEventView(const OrderHistoryEvent& event, const DeliveryTexts& texts, const BranchClock& clock,
                                  const QDateTime& now);

// The journal's entries about the order. Its loader hands in the entries and the journal's
// wording, or the failure.
class OrderEvents : public AppScreen {
    Q_OBJECT
public:
    OrderEvents(BusinessController& controller, QString orderId, QWidget* parent = nullptr);

    const QString& orderId() const { return _orderId; }
    void setEntries(QList<JournalEntry> entries, std::optional<JournalWords> words = std::nullopt);
    void setError(std::exception_ptr error);
    // Reads the entries and the wording of the language at once; the old ones stay while it
    // runs, a failed wording gives none, and only the entries' failure is shown. Newest wins.
    void _load();
    const std::optional<QList<JournalEntry>>& entries() const { return _entries; }
    const std::optional<JournalWords>& words() const { return _words; }
    std::exception_ptr failure() const { return _error; }
    bool loading() const;

Q_SIGNALS:
    // A load ended, with entries or a failure.
    void loaded();

protected:
    // The entries' failure stands in the panel.
    void showFailure(const QString& key) override;

private:
    void _show();
    QString _orderId;
    std::optional<QList<JournalEntry>> _entries;
    std::optional<JournalWords> _words;
    std::exception_ptr _error;
    QVBoxLayout* _box = nullptr;
    QPointer<TabroRowList> _list;
};

class OrderHistoryDialog : public AppScreen {
    Q_OBJECT
public:
    // number: the order's number, empty when it has none; zone: the order's branch's, else the
    // chosen one's.
    OrderHistoryDialog(BusinessController& controller, QString orderId, QString number,
                       std::optional<QString> zone = std::nullopt, QWidget* parent = nullptr);

    // Opens the dialog of the order over the context's window, 720 wide.
    static TabroRoute* show(QWidget* context, BusinessController& controller, const QString& orderId,
                            const QString& number, const std::optional<QString>& zone = std::nullopt);

    // Reads the history again; the answer shown stays until a new one comes.
    void _load();
    const std::optional<OrderHistory>& history() const { return _history; }
    std::exception_ptr error() const;
    bool loading() const;
    const QString& tab() const { return _tab; }
    void setTab(const QString& tab);
    OrderEvents* events() const { return _events; }

Q_SIGNALS:
    // A read of the history ended, with an answer or a failure.
    void historyRead();

protected:
    void apply() override;
    void showFailure(const QString& key) override;

private:
    void _showOperations();
    QWidget* _eventRow(const OrderHistoryEvent& event, const BranchClock& clock, const QDateTime& now, bool last);

    QString _orderId;
    QString _number;
    std::optional<QString> _zone;
    std::optional<OrderHistory> _history;
    QString _tab = QStringLiteral("operations");
    bool _wasLoading = false;
    // What the operations panel shows now: it is built again when that changes.
    QString _shownKey;

    // Made in the constructor; none before (a style change may come first).
    TabroSegmented* _tabs = nullptr;
    QStackedWidget* _stack = nullptr;
    QWidget* _operations = nullptr;
    QVBoxLayout* _operationsBox = nullptr;
    QWidget* _eventsHolder = nullptr;
    OrderEvents* _events = nullptr;
};
