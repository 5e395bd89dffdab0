#pragma once
// The lines part of the stock editor: the lines and the lists they choose from, their tiles
// with the add buttons, and the flow that adds or edits a line through its pickers and dialogs.
// It lives as long as its editor, whose calls run the flow.

#include "async/screen_calls.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_document_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class GoodsTexts;
class QWidget;
class StockTexts;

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
    QWidget* _section(const QString& title);
    QWidget* _addButton(const QString& label, const QString& key, std::optional<QString> role);
    void _put(std::optional<int> position, StockDraftLine line);

    // Parts of the line flow: they step with its ticket.
    QCoro::Task<std::optional<QString>> _pickKind(TabroCallTicket& ticket);
    QCoro::Task<std::optional<Choice>> _pickFrom(TabroCallTicket& ticket, QList<Choice> entries);
    QCoro::Task<std::optional<InventoryItem>> _pickItem(TabroCallTicket& ticket);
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
