#pragma once
// The full-page editor of stock documents: a new write-off, processing, transfer or receipt, the
// lines of a draft, and a fix, revision, copy or correction of a posted or reversed document.
// It keeps nothing itself: what it shows is read from the server when it opens, and a save goes
// back through the stock calls. Its opener awaits the result: the saved document, the id of the
// press kept offline, or none when the user left.

#include "state/finance/money_transaction_records.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_document_records.h"
#include "state/stock/warehouse_records.h"
#include "state/stock/write_off_reason_records.h"
#include "ui/app_screen.h"
#include "ui/stock/document_editor_lines.h"
#include "ui/stock/document_editor_rules.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class StockEditorFrame;
class StockTexts;
class GoodsTexts;

// What the editor closed with: the saved document, or the id of the press kept offline (the
// document then empty).
struct DocumentEditorResult {
    StockDocument document;
    std::optional<QString> kept;

    bool operator==(const DocumentEditorResult&) const = default;
};
Q_DECLARE_METATYPE(DocumentEditorResult)

// What the opener gives; nothing of it changes while the editor lives.

struct DocumentEditorInputs {
    QString type;
    QString warehouseId;
    std::optional<StockDocument> draft{};
    std::optional<StockDocument> source{};
    bool fix = false;
    bool revision = false;
    bool copy = false;
};

class DocumentEditorScreen : public AppScreen {
    Q_OBJECT
public:
    DocumentEditorScreen(BusinessController& controller, DocumentEditorInputs inputs,
                         QWidget* parent = nullptr);
    ~DocumentEditorScreen() override;

    // Pushes the editor as a page over the window and gives what it closed with.
    static QCoro::Task<std::optional<DocumentEditorResult>>
    open(QWidget* context, BusinessController& controller, DocumentEditorInputs inputs);

    // The lines as they stand.
    const QList<StockDraftLine>& lines() const { return _lines.lines; }
    const QString& operationId() const { return _operationId; }
    bool loaded() const { return _lines.items.has_value(); }
    bool saving() const;

protected:
    void apply() override;

private:
    enum class Mode { create, draft, fix, revision, copy, correction };

    struct LoadedLists {
        QList<InventoryItem> items;
        QList<MeasureUnit> units;
        QList<Warehouse> warehouses;
        QList<WriteOffReason> reasons;
    };

    // Type tests.
    bool _writeOff() const;
    bool _processing() const;
    bool _transfer() const;
    bool _receipt() const;
    bool _priced() const;
    bool _chooses() const;
    bool _categoryShown() const;

    const StockTexts& _t() const;
    const GoodsTexts& g() const;
    const std::optional<StockDocument>& _prefill() const;

    void _load();
    static QCoro::Task<LoadedLists> _readLists(BusinessController& c, bool warehouses, bool reasons);

    // Page.
    void _build();
    QString _title() const;
    QString _note() const;
    void _headerFields(QVBoxLayout* column);
    void _headerReadOnly(QVBoxLayout* column);
    void _redraw();
    void _fillType();
    void _categoryField();
    void _fillDate();
    std::optional<QString> _reasonCategory() const;
    QString _destinationName() const;
    void _changed();

    // Dates.
    QDate _today() const;
    QDate _firstDay() const;
    bool _future() const;
    void _pickDate();
    void _pickTime();
    void _pickInvoiceDate();

    // Saving.
    // The header and lines as they stand, for the save's check and bodies.
    DocumentDraft _draft() const;
    bool _valid() const;
    void _save();

    DocumentEditorInputs _in;
    // The draft or source; none for a new document.
    std::optional<StockDocument> _document;
    Mode _mode = Mode::create;
    QString _operationId;

    // Header state.
    QString _supplier;
    QString _invoiceNo;
    QString _comment;
    QString _reason;
    std::optional<QString> _reasonError;
    std::optional<QString> _reasonCode;
    bool _dateIsNow = true;
    QDateTime _when;
    std::optional<QDate> _invoiceDate;
    std::optional<QString> _destination;
    std::optional<QString> _output;
    std::optional<QString> _categoryOverride;

    // The lines and the lists they choose from; the lists of the header.
    EditorLines _lines;
    QList<Warehouse> _otherWarehouses;
    QList<WriteOffReason> _reasons;
    QList<MoneyCategory> _categories;

    // Widgets.
    StockEditorFrame* _frame;
    QWidget* _typeHolder = nullptr;
    QWidget* _categoryHolder = nullptr;
    QWidget* _dateHolder = nullptr;
    QWidget* _linesHolder = nullptr;
    QLabel* _reasonErrorLabel = nullptr;
};
