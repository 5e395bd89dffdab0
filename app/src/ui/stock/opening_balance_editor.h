#pragma once
// The opening-balance editor of one warehouse: a new draft, or the lines of an existing one.
// Lines come one by one through the line dialog or from a CSV table; a check on request tells
// which items already moved (the server decides for good when the document is posted). The
// opener awaits the result: the saved document, or none when the user left.

#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_document_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class Strings;
class QLabel;
class StockEditorFrame;
class StockTexts;
class TabroButton;
class TabroFileDialogs;

// A table file the user chose: its bytes and its name.
struct OpeningTable {
    QByteArray bytes;
    QString name;
};
// Answers the chosen table, or none; replaceable. Its default asks the dialogs for one "csv" or
// "txt" file and reads it (up to a size cap).
using OpeningTablePicker =
    std::function<QCoro::Task<std::optional<OpeningTable>>(QWidget* context, TabroFileDialogs& dialogs)>;
OpeningTablePicker& pickOpeningTable();
// Tables larger than this are refused before they are read.
inline constexpr qint64 openingTableCap = 8 * 1024 * 1024;

class OpeningBalanceEditorScreen : public AppScreen {
    Q_OBJECT
public:
    OpeningBalanceEditorScreen(BusinessController& controller, Warehouse warehouse,
                               std::optional<StockDocument> document = std::nullopt, QWidget* parent = nullptr);
    ~OpeningBalanceEditorScreen() override;

    // Pushes the editor as a page over the window and gives what it closed with.
    static QCoro::Task<std::optional<StockDocument>> open(QWidget* context, BusinessController& controller,
                                                        Warehouse warehouse,
                                                        std::optional<StockDocument> document = std::nullopt);

    // What the check found, as of the moment it ended.
    struct Check {
        bool empty = false;
        QStringList blockedNames;
        QSet<QString> blockedIds;
        int count = 0;
        QString sum;
    };

    const QList<StockDraftLine>& lines() const { return _lines; }
    const std::optional<Check>& checkResult() const { return _check; }
    const QString& operationId() const { return _operationId; }
    const QDateTime& day() const { return _day; }
    bool loaded() const { return _items.has_value(); }
    bool saving() const;
    bool checking() const { return _checking; }

protected:
    void apply() override;

private:
    QString _checkWord(const Strings& s) const;
    const StockTexts& _t() const;
    bool _isToday() const;
    QString _isoDay() const;
    QSet<QString> _taken() const;

    void _load();

    void _build();
    QWidget* _header(QWidget* parent);
    QWidget* _linesPanel(QWidget* parent);
    QWidget* _lineRow(int i);
    QWidget* _checkNotice();
    void _linesChanged();

    void _pickDay();
    void _editLine(std::optional<int> index);
    // Part of the line flow: it steps with its ticket.
    QCoro::Task<void> _lineDialog(TabroCallTicket& ticket, std::optional<int> index, InventoryItem item,
                                  QList<ItemConversion> conversions);
    void _runCheck();
    void _save();
    void _import();

    Warehouse _warehouse;
    // The document whose lines are edited; none for a new one.
    std::optional<StockDocument> _document;
    QString _operationId;

    QString _comment;
    QDateTime _day;
    QList<StockDraftLine> _lines;
    std::optional<QList<InventoryItem>> _items;
    QList<MeasureUnit> _units;
    std::optional<Check> _check;
    bool _checking = false;

    StockEditorFrame* _frame;
    QWidget* _linesHolder = nullptr;
    QWidget* _noticeHolder = nullptr;
    TabroButton* _checkButton = nullptr;
};
