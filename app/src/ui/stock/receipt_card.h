#pragma once
// The editor of one supplier goods receipt: a new receipt, a saved draft or the fix of a posted
// one. Lines hold exact decimal texts only. The card saves when the user presses Save: one save
// run at a time (later requests make it cycle again), creation under the card's own key, updates
// under the draft's version, and its own earlier writes recognised after a version conflict.

#include "async/screen_calls.h"
#include "async/shared_task.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/stock/receipt_rules.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ItemPicker;
class NumField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SaveBar;
class StockTexts;
class TabroSelectButton;

struct ReceiptCardParams {
    Warehouse warehouse;
    QList<InventoryItem> items;
    QList<MeasureUnit> units;
    QStringList supplierNames;
    std::optional<StockDocument> draft{};
    std::optional<StockDocument> fixOf{};
    std::function<void(bool)> onDirty{};
    std::function<void(const StockDocument&)> onSaved{};
    std::function<void(const StockDocument&)> onPosted{};
    std::function<void()> onClose{};
    std::function<void(const QString&)> onRemoved{};
    std::function<void(const InventoryItem&)> onItemCreated{};
    std::function<void(const QString&)> onSupplierCreated{};
    std::function<void(const QString&)> onOpenDocument{};
};

// The header fields of the receipt card: the supplier with its suggestions, the supplier's
// document number, the arrival and invoice dates and the comment. What they change goes to the
// card through the hooks.
struct ReceiptHeadFields {
    struct Hooks {
        std::function<void()> supplierEdited;
        // Return in the supplier field.
        std::function<void()> supplierEntered;
        std::function<void()> changed;
        std::function<void(bool invoice)> pickDay;
        std::function<void()> pickTime;
    };

    QLineEdit* supplier = nullptr;
    QWidget* suggestions = nullptr;
    QVBoxLayout* suggestionList = nullptr;
    QLineEdit* number = nullptr;
    QLineEdit* comment = nullptr;
    // None on a fix: its arrival stays.
    QPushButton* dayButton = nullptr;
    QPushButton* timeButton = nullptr;
    QPushButton* invoiceButton = nullptr;
    QLabel* datesNote = nullptr;
    // What the supplier search found, for the text it searched.
    QList<SupplierRecord> found;
    std::optional<QString> foundFor;
    // The supplier creation of this card, exactly once.
    QString supplierOperation;

    // Makes the fields in the content of the card; the grid it returns holds them.
    QWidget* build(QWidget* card, BusinessController* c, QWidget* content, bool editable, bool fix,
                   Hooks hooks);
    // The arrival and invoice dates as the card holds them, and the note under them.
    void refreshDates(const QWidget* card, const QString& when, const std::optional<QDate>& invoiceDate,
                      bool fix, bool future);

    // The names offered under the focused field: the search's for its text, else the known names
    // that hold it; never the text itself.
    QStringList candidates(const QStringList& known) const;
    // A new supplier of the typed name, offered to one who may manage suppliers.
    bool offersCreation(const QStringList& known, bool mayManage) const;
    // Finds the suppliers of the text; true when the answer came and the field still holds it.
    QCoro::Task<bool> search(TabroCallTicket& ticket, BusinessController* c, QString text);
    // The name picked into the field, the search's answer dropped.
    void take(const QString& name);
    // Creates the supplier the field names; true once the server holds it.
    QCoro::Task<bool> createSupplier(TabroCallTicket& ticket, QWidget* card, BusinessController* c,
                                     std::function<void(std::optional<QString>)> error);
    void refreshSuggestions(const StockTexts& texts, const QStringList& known, bool mayManage,
                            std::function<void(const QString& name)> pick, std::function<void()> create);
};

// The lines block of the receipt card: its title with the total, the help, the column heads of
// the wide form, the rows' column and the item picker of an editable card.
struct ReceiptLinesBlock {
    struct Hooks {
        std::function<void(const InventoryItem& item)> picked;
        std::function<void(const InventoryItem& item)> created;
        // The picker's creation form opened or closed.
        std::function<void(bool open)> createForm;
    };

    QLabel* totalLabel = nullptr;
    QLabel* noLines = nullptr;
    QWidget* linesHead = nullptr;
    QVBoxLayout* rowsLayout = nullptr;
    ItemPicker* picker = nullptr;

    // Makes the block in the content of the card, its title in the title font.
    QWidget* build(QWidget* card, BusinessController* c, QWidget* content, bool editable,
                   const QFont& titleFont, const QList<InventoryItem>& items, Hooks hooks);
};

// The save bar under the receipt card: save and cancel, and on a new receipt the user may post
// the "post" box.
struct ReceiptSaveRow {
    QCheckBox* postBox = nullptr;
    SaveBar* bar = nullptr;

    // Makes the bar in a box of the card's.
    QWidget* build(QWidget* card, bool fix, bool offersPost, bool postNow,
                   std::function<void(bool on)> postToggled, std::function<void()> cancel);
    // The hint (none keeps it), the error, the save (none: disabled) and the cancel.
    void refresh(const std::optional<QString>& hint, const std::optional<QString>& error,
                 std::function<void()> onSave, bool cancelShown, bool busy);
};

// The widgets of one line of the receipt card: in one row when wide, else with captions. What
// they change goes to the card through the hooks, which find the line by itself.
struct ReceiptLineRow {
    struct Hooks {
        // Each keystroke of the quantity or the price: the line's text changes, never the field.
        std::function<void(QString ReceiptLine::*field, const QString& text)> typed;
        std::function<void()> changed;
        std::function<void()> qtyNext;
        std::function<void()> priceNext;
        std::function<void()> pickUnit;
        std::function<void()> pickExpiry;
        std::function<void()> remove;
        std::function<void(const QString& text)> lotTyped;
    };

    QWidget* widget = nullptr;
    QLabel* name = nullptr;
    QLabel* toStock = nullptr;
    QLabel* lastNote = nullptr;
    NumField* qty = nullptr;
    TabroSelectButton* unit = nullptr;
    NumField* price = nullptr;
    QLabel* sum = nullptr;
    QPushButton* expiry = nullptr;
    QLineEdit* lot = nullptr;

    // Makes the row's widgets for the line at the index; the widget it returns holds them.
    QWidget* build(const QWidget* context, const ReceiptLine& line, int index, bool editable, bool wide,
                   Hooks hooks);
    // Shows what follows from the line: its stock quantity, last receipt, unit, sum and expiry,
    // and, once a save was tried, what is missing.
    void refresh(const QWidget* context, const ReceiptLine& line, const QList<MeasureUnit>& units,
                 bool tried);
};

// The save chain of a receipt draft: the creation under the card's own key, the updates under
// the draft's version, and the card's own earlier writes recognised after a version conflict.
// The card runs it, one run at a time; a request during a run sets resave and the run goes round
// again.
class ReceiptDraftChain {
public:
    ReceiptDraftChain();

    std::optional<StockDocument> draft;
    // The creation's key; a new one once the draft went.
    QString draftKey;
    // The body the server holds, as the card last sent or took it.
    std::optional<ReceiptBody> savedBody;
    // The bodies sent and not yet answered, spelled out: met again after a conflict they are ours.
    QList<ReceiptBody> sentBodies;
    // Another's version met after a conflict; the chain stops on it.
    std::optional<StockDocument> theirVersion;
    bool resave = false;

    struct Hooks {
        // The card's body as it stands; whether it holds lines at all, complete or not.
        std::function<ReceiptBody()> body;
        std::function<bool()> hasLines;
        // Before each round: before the body is read, and once the card may show the round.
        std::function<void()> starting;
        std::function<void()> started;
        // The creation was answered posted: the run ends.
        std::function<void(const StockDocument&)> posted;
        std::function<void(const StockDocument&)> saved;
        // The draft went with its last line.
        std::function<void(const QString& id)> removed;
        std::function<void(QString message)> error;
    };
    // Saves until the server holds the body as it stands, a failure or another's version.
    QCoro::Task<void> run(TabroCallTicket& ticket, QWidget* card, BusinessController* c, QString warehouseId,
                          Hooks hooks);
    // Posts the saved draft: the posted document, or none once a failure is told or, for a
    // duplicate invoice, the matching document the user chose is opened.
    QCoro::Task<std::optional<StockDocument>>
    post(TabroCallTicket& ticket, QWidget* card, BusinessController* c, BranchClock clock,
         std::function<void(const QString& documentId)> openDocument,
         std::function<void(QString message)> error);
};

class ReceiptCard : public AppScreen {
    Q_OBJECT
public:
    ReceiptCard(BusinessController& controller, ReceiptCardParams params, QWidget* parent = nullptr);
    ~ReceiptCard() override;

    bool dirty() const;
    // Commits what is being typed, saves when the body changed and waits for every save run;
    // true when the server holds the current body.
    QCoro::Task<bool> flush();

    const QList<ReceiptLine>& lines() const { return _lines; }
    const std::optional<StockDocument>& draft() const { return _chain.draft; }
    const QString& draftKey() const { return _chain.draftKey; }
    const QDateTime& when() const { return _when; }
    bool followsNow() const { return _followNow; }
    const std::optional<QString>& error() const { return _error; }
    bool saving() const { return _saving.isValid() && !_saving.isDone(); }
    bool busy() const { return _busy; }
    QString stateLine() const;
    std::optional<QString> total() const { return receiptTotal(_lines); }

    // As the controls do.
    void addLine(const InventoryItem& item);
    void setArrival(const QDateTime& when);
    void setInvoiceDay(const QDate& day);
    ReceiptBody body() const;

protected:
    void retranslate() override;
    void restyle() override;
    void widthChanged(WidthClass now) override;

private:
    using Row = ReceiptLineRow;

    const StockTexts& _t() const;
    bool _fix() const { return _p.fixOf.has_value(); }
    bool _editable() const;
    bool _mayPost() const;
    bool _buys() const;
    bool _touched() const;
    bool _unsaved() const;
    bool _future() const;
    bool _incomplete() const;
    bool _hasWhole() const;
    bool _wide() const;

    // Building.
    void _build();
    void _fill(const StockDocument& document);
    void _refreshHead();
    void _refreshDates();
    void _refreshLines();
    void _refreshRow(int index);
    void _refreshBar();
    void _refreshSuggestions();
    QWidget* _rowOf(int index);
    void _pickUnit(int lineId);
    void _rebuildRows();
    void _changed();
    void _report();
    void _next(int index);

    // Lines.
    void _removeLine(int index);
    void _suggest(ReceiptLine& line);
    void _loadLine(int lineId, bool last);
    void _pickExpiry(int lineId);
    void _pickDay(bool invoice);
    void _pickTime();
    int _indexOf(int lineId) const;

    // Supplier.
    void _supplierEdited();
    void _search(QString text);
    void _pickSupplier(const QString& name);
    void _createSupplier();

    // Saving.
    void _queueSave();
    // The save runs and the flush: parts of a flow, they step with its ticket.
    QCoro::Task<void> _save(TabroCallTicket& ticket);
    QCoro::Task<bool> _flush(TabroCallTicket& ticket);
    void _saveReceipt();
    void _saveFix();
    void _remove();
    void _takeTheirs();
    void _setError(std::optional<QString> error);

    ReceiptCardParams _p;
    BranchClock _clock;
    QList<ReceiptLine> _lines;
    QList<int> _lineIds; // one per line, so late answers find their line
    int _nextLineId = 0;

    QDateTime _when;
    bool _followNow = true;
    std::optional<QDate> _invoiceDate;
    ReceiptDraftChain _chain;
    TabroSharedTask<void> _saving;
    bool _busy = false;
    bool _pickerForm = false;
    bool _tried = false;
    bool _postNow = true;
    QTimer _searchTimer;
    std::optional<QString> _error;
    std::optional<QString> _reasonError;
    std::optional<QString> _hintSupplier;
    bool _builtWide = true;
    QMetaObject::Connection _focusWatch;

    // Widgets.
    QLabel* _title = nullptr;
    QLabel* _subtitle = nullptr;
    ReceiptHeadFields _head;
    QLineEdit* _reason = nullptr;
    QLabel* _reasonErrorLabel = nullptr;
    ReceiptLinesBlock _linesBlock;
    std::vector<std::unique_ptr<Row>> _rows;
    ReceiptSaveRow _saveRow;
    QPushButton* _removeButton = nullptr;
    QScrollArea* _scroll = nullptr;
};
