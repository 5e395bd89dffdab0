#pragma once
// The lines part of the stock editor: the lines and the lists they choose from, their tiles
// with the add buttons, and the flow that adds or edits a line through its pickers and dialogs.
// It lives as long as its editor, whose calls run the flow.

#include "async/screen_calls.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_document_records.h"
#include "ui/common/bound_texts.h"
#include "ui/stock/stock_line_form.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class GoodsTexts;
class QWidget;
class StockTexts;

// How an editor's item picker lists: the items already among the lines are marked and cannot be
// chosen; the search may match the items' codes too; the empty note may show before any search.
struct StockItemPick {
    QSet<QString> taken{};
    bool byCode = false;
    bool emptyAtOnce = false;
};
// The item of a line with its unit conversions as the server has them.
struct LineItem {
    InventoryItem item;
    QList<ItemConversion> conversions;
};
// The edited line's item (found by its id) or, for a new line, the one picked, then its
// conversions; none when the picker was left, the item is gone or the conversions were not read.
// It steps with the ticket of the editor's flow.
QCoro::Task<std::optional<LineItem>> lineItem(TabroCallTicket& ticket, QWidget* editor,
                                              BusinessController& controller, QList<InventoryItem> items,
                                              std::optional<StockDraftLine> edited, StockItemPick pick);
// The line dialog's first values: the unit, and what the edited line holds.
ItemLineDialog::Values lineDialogStart(const QString& unit, const std::optional<StockDraftLine>& edited);

class EditorLines {
public:
    // A dish's size or an add-on a line may count: its id and the name shown.
    struct Choice {
        QString id;
        QString name;
    };

    // The editor, its controller and calls, and the type of its document; changed runs after each
    // change of the lines.
    EditorLines(QWidget* editor, BusinessController& controller, TabroScreenCalls& calls, const QString& type,
                std::function<void()> changed);

    QList<StockDraftLine> lines;
    // None until the editor's lists are read.
    std::optional<QList<InventoryItem>> items;
    QList<MeasureUnit> units;
    QList<Choice> dishes;
    QList<Choice> addons;

    // The tiles and the add buttons, in the holder.
    void fill(QWidget* holder);
    // Adds a line (none) or edits the one at the position; role is the processing side asked.
    void edit(std::optional<int> position, std::optional<QString> role);

private:
    const StockTexts& _t() const;
    const GoodsTexts& g() const;
    QWidget* _lineTile(int position);
    QWidget* _section(const TextOf& title);
    QWidget* _addButton(const TextOf& label, const QString& key, std::optional<QString> role);
    void _put(std::optional<int> position, StockDraftLine line);

    // Parts of the line flow: they step with its ticket.
    QCoro::Task<std::optional<QString>> _pickKind(TabroCallTicket& ticket);
    QCoro::Task<std::optional<Choice>> _pickFrom(TabroCallTicket& ticket, QList<Choice> entries);
    QCoro::Task<void> _editChosen(TabroCallTicket& ticket, std::optional<int> position, Choice entry,
                                  QString kind);
    QCoro::Task<void> _itemDialog(TabroCallTicket& ticket, std::optional<int> position, InventoryItem item,
                                  std::optional<QString> role, QList<ItemConversion> conversions);

    QWidget* _editor;
    BusinessController* _controller;
    TabroScreenCalls* _calls;
    // A processing's lines have a side; a receipt's and an opening balance's a price; a
    // write-off's and a processing's may count dishes and add-ons.
    bool _processing;
    bool _priced;
    bool _chooses;
    std::function<void()> _changed;
};
