// The editor's lines: their tiles, the dialog of one line, and the pickers of kind, item and
// entry it opens.
#include "ui/stock/document_editor_lines.h"
#include "async/owner_watch.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/menu/menu_api.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/leave_guard.h"
#include "ui/common/page.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/document_editor_rules.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_editor_frame.h"
#include "ui/stock/stock_form_parts.h"
#include "ui/stock/stock_line_form.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// ---- An item's line ---------------------------------------------------------------------------

QCoro::Task<std::optional<LineItem>> lineItem(TabroCallTicket& ticket, QWidget* editor,
                                              BusinessController& controller, QList<InventoryItem> items,
                                              std::optional<StockDraftLine> edited, StockItemPick pick) {
    // Stays empty when the edited line's id has no match or the picker was left; both end in the
    // same empty answer below.
    std::optional<InventoryItem> item;
    if (edited) {
        item = documentEntryById(items, edited->itemId);
    } else {
        const StockTexts& t = Strings::of(editor).stock();
        QList<PickEntryRow> rows;
        // One row is added for each item, in the same order, because the picker answers with a row
        // index that is used directly on items. Filtering or sorting the rows here would pick the
        // wrong item.
        for (const InventoryItem& entry : items) {
            const bool used = pick.taken.contains(entry.id);
            rows.append(
                {.id = entry.id,
                 .title = entry.name,
                 .subtitle = used ? t.alreadyInDocument()
                                  : t.itemType(entry.type) + u" · "_s + t.storedIn(entry.baseUnit).toLower(),
                 .code = pick.byCode ? entry.code.value_or(QString()) : QString(),
                 .taken = used});
        }
        // Emptying the code when byCode is off leaves the picker no code to show or match for that
        // row.
        auto pickCall = pickEntry(editor, {.title = t.stockItem(),
                                           .listKey = u"itemPicker"_s,
                                           .rows = rows,
                                           .emptyText = t.nothingFound(),
                                           .emptyAtOnce = pick.emptyAtOnce});
        const std::optional<int> picked = co_await ticket.step(pickCall);
        if (picked && *picked < items.size())
            item = items.at(*picked);
    }
    // Checked before the conversions are asked for, so leaving the picker costs no server call.
    if (!item)
        co_return std::nullopt;
    BusinessController* c = &controller;
    const QString itemId = item->id;
    // The request captures a pointer and its own copy of the id, so it does not depend on
    // references to this coroutine's locals.
    auto conversionsCall = guard(editor, [c, itemId] { return StockApi(*c).itemConversions(itemId); });
    const std::optional<QList<ItemConversion>> conversions = co_await ticket.step(conversionsCall);
    // An empty optional means the conversions were not read, which ends the flow; an empty list is
    // a valid answer and goes on to the dialog.
    if (!conversions)
        co_return std::nullopt;
    co_return LineItem{.item = *item, .conversions = *conversions};
}

// Turns stored values back into field texts. A new line gets only its unit. The share is stored as
// a fraction but edited as a percent, so a stored 0.335 starts the field at 33.50.
ItemLineDialog::Values lineDialogStart(const QString& unit, const std::optional<StockDraftLine>& edited) {
    ItemLineDialog::Values start{.unit = unit};
    if (edited) {
        start.qty = fieldNumber(StockDocument::linked(edited->qty));
        start.price = fieldNumber(StockDocument::linked(edited->unitPrice));
        start.lot = edited->lotNo.value_or(QString());
        if (const auto share = StockDocument::linked(edited->costShare))
            start.share = processingPercentOf(*share);
        start.expiry = StockDocument::linked(edited->expiryDate);
    }
    return start;
}

// ---- Lines -------------------------------------------------------------------------------------

EditorLines::EditorLines(QWidget* editor, BusinessController& controller, TabroScreenCalls& calls,
                         const QString& type, std::function<void()> changed)
    : _editor(editor), _controller(&controller), _calls(&calls), _processing(type == u"PROCESSING"),
      _priced(type == u"RECEIPT" || type == u"OPENING_BALANCE"),
      _chooses(type == u"WRITE_OFF" || _processing), _changed(std::move(changed)) {}

const StockTexts& EditorLines::_t() const {
    return Strings::of(_editor).stock();
}

const GoodsTexts& EditorLines::g() const {
    return Strings::of(_editor).goods();
}

// The label is made empty and filled through the bound text, so its words have one source.
QWidget* EditorLines::_section(const TextOf& title) {
    return boundTexts(_editor).text(styledLabel(nullptr, QString(), 16, QFont::DemiBold, textInk), title);
}

// The role is captured in the button's action and reaches edit() as the side of the new line;
// outside a processing it is none.
QWidget* EditorLines::_addButton(const TextOf& label, const QString& key, std::optional<QString> role) {
    auto* button = new TabroButton({.label = label(Strings::of(_editor)),
                                    .action = [this, role] { edit(std::nullopt, role); },
                                    .glyph = TabroIcon::named(u"add"),
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = key});
    boundTexts(_editor).text(button, label);
    // The stretch after the button keeps it at its own width instead of filling the holder's.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(button);
    line->addStretch(1);
    return row;
}

// A tile remembers its position, not its line, so tiles have to be built anew after a removal.
// With three lines, removing position 0 moves the last from 2 to 1, and an old tile would then act
// on another line or on none.
QWidget* EditorLines::_lineTile(int position) {
    const StockDraftLine& line = lines.at(position);
    const QString name = line.name.value_or(QString());
    const QString unit = line.unit.value_or(QString());
    // The line is captured as a copy: the function may run again after the list has changed, when
    // a reference into it would dangle. Parts the line does not hold are left out, so the quantity
    // alone is the shortest subtitle.
    const auto subtitle = [line, unit](const Strings& s) {
        const StockTexts& t = s.stock();
        const GoodsTexts& goods = s.goods();
        QStringList parts;
        parts << inputQtyText(t, line.qty.value_or(QString()), unit);
        if (line.unitPrice)
            parts << t.linePrice(money(*line.unitPrice), t.unit(unit));
        if (line.productVariantId)
            parts << goods.kindDish();
        if (line.modifierId)
            parts << goods.kindAddon();
        if (line.costShare)
            parts << goods.shareLine(processingPercentOf(*line.costShare));
        if (line.lotNo)
            parts << t.lotLower(*line.lotNo);
        if (line.expiryDate)
            parts << t.goodUntilLower(dateText(*line.expiryDate));
        return parts.join(u" · "_s);
    };

    return stockLineTile(
        _editor,
        {.position = position,
         .title = [name](const Strings& s) { return name.isEmpty() ? s.stock().itemFallback() : name; },
         .subtitle = subtitle,
         .remove =
             [this, position] {
                 // The list may have become shorter since the tile was built; removeAt() must not
                 // get a position past the end.
                 if (position < lines.size()) {
                     lines.removeAt(position);
                     _changed();
                 }
             },
         .edit = [this, position] { edit(position, std::nullopt); }});
}

// A processing shows its outputs first and then its inputs, yet the list itself is not sorted.
// Each tile gets the index in lines, not its place in the section: for input, output, input the
// output tile holds 1 and the input tiles 0 and 2. Counting within a section would edit or remove
// the wrong line.
void EditorLines::fill(QWidget* holder) {
    QList<QWidget*> widgets;
    if (_processing) {
        widgets << _section(&GoodsTexts::receivedTitle);
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].output())
                widgets << _lineTile(i);
        widgets << _addButton(&GoodsTexts::addOutput, u"addOutput"_s, processingOutput);
        widgets << _section(&GoodsTexts::inputs);
        for (int i = 0; i < lines.size(); ++i)
            if (!lines[i].output())
                widgets << _lineTile(i);
        widgets << _addButton(&GoodsTexts::addInput, u"addLine"_s, processingInput);
    } else {
        widgets << _section(&StockTexts::items);
        // Only the ungrouped list has this note; an empty processing shows just its two titles and
        // buttons.
        if (lines.isEmpty())
            widgets << boundTexts(_editor).text(
                styledLabel(nullptr, QString(), 14, QFont::Normal, mutedInk, u"addAtLeastOne"_s),
                &StockTexts::addAtLeastOne);
        for (int i = 0; i < lines.size(); ++i)
            widgets << _lineTile(i);
        widgets << _addButton(&StockTexts::addItem, u"addLine"_s, std::nullopt);
    }
    refill(holder, widgets);
}

// The position is checked again because the dialogs waited for the user in between. If it no
// longer exists, the line is appended instead of being written past the end: position 2 in a list
// now two long adds a third line.
void EditorLines::_put(std::optional<int> position, StockDraftLine line) {
    if (position && *position < lines.size())
        lines[*position] = std::move(line);
    else
        lines.append(std::move(line));
    _changed();
}

void EditorLines::edit(std::optional<int> position, std::optional<QString> role) {
    // Without the item list there is nothing to choose from, so a press before the lists are read
    // does nothing.
    if (!items)
        return;
    // The flow runs in up to three stages: the kind, the entry or item, then the dialog of the
    // line. Leaving any of them returns before _put(), so the lines stay untouched until the last
    // dialog is confirmed.
    _calls->run(u"line"_s, [this, position, given = role](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<QString> role = given;
        std::optional<StockDraftLine> edited;
        if (position) {
            if (*position >= lines.size())
                co_return;
            // A copy, since the list may change while the flow waits in a picker or dialog.
            edited = lines.at(*position);
        }
        // A tile's edit passes no role, so it comes from the line itself. It has to be known
        // before the kind is considered, because an output skips that choice and gets a share
        // field.
        if (!role && edited)
            role = edited->role;

        // The kind is asked only where a dish or add-on may be counted and at least one is listed.
        // A processing output goes straight to the items.
        if (_chooses && role != processingOutput && (!dishes.isEmpty() || !addons.isEmpty())) {
            std::optional<QString> kind;
            // An edited line keeps its kind, told by which id it holds, so no question is shown.
            // Changing the kind takes a new line.
            if (edited)
                kind = edited->productVariantId ? u"DISH"_s : edited->modifierId ? u"MODIFIER"_s : u"ITEM"_s;
            else {
                auto kindCall = _pickKind(ticket);
                kind = co_await ticket.step(kindCall);
            }
            if (!kind)
                co_return;
            if (*kind != u"ITEM") {
                const bool dish = *kind == u"DISH";
                // Copied, so the picker's index is applied to the same list that was shown even if
                // the editor's lists are replaced meanwhile.
                const QList<Choice> entries = dish ? dishes : addons;
                std::optional<Choice> entry;
                if (edited) {
                    const std::optional<QString>& id = dish ? edited->productVariantId : edited->modifierId;
                    for (const Choice& choice : entries)
                        if (id == choice.id) {
                            entry = choice;
                            break;
                        }
                } else {
                    auto pickCall = _pickFrom(ticket, entries);
                    entry = co_await ticket.step(pickCall);
                }
                // Reached when the picker was left, or when the edited line's dish or add-on is no
                // longer listed; the line then stays as it is.
                if (!entry)
                    co_return;
                auto chosenCall = _editChosen(ticket, position, *entry, *kind);
                co_await ticket.step(chosenCall);
                co_return;
            }
        }

        // The empty pick marks no item as taken, so the same item may stand on several lines, for
        // example once for each lot of a receipt.
        auto itemCall = lineItem(ticket, _editor, *_controller, *items, edited, {});
        const std::optional<LineItem> chosen = co_await ticket.step(itemCall);
        if (!chosen)
            co_return;
        auto dialogCall = _itemDialog(ticket, position, chosen->item, role, chosen->conversions);
        co_await ticket.step(dialogCall);
    });
}

QCoro::Task<void> EditorLines::_itemDialog(TabroCallTicket& ticket, std::optional<int> position,
                                           InventoryItem item, std::optional<QString> role,
                                           QList<ItemConversion> conversions) {
    const StockTexts& t = _t();
    // The line is read anew by its position, since time has passed since the flow began; if it is
    // gone, the dialog starts as for a new line.
    const std::optional<StockDraftLine> edited =
        position && *position < lines.size() ? std::optional(lines.at(*position)) : std::nullopt;
    const LineUnits lineUnit =
        lineUnits(t, item.baseUnit, units, conversions, edited ? edited->unit : std::nullopt);

    const ItemLineDialog::Values start = lineDialogStart(lineUnit.unit, edited);
    const bool priced = _priced;
    const bool output = role == processingOutput;
    // Lot and expiry are offered only when the document is priced and the item tracks them; a
    // write-off of a tracked item shows neither. The share field belongs to outputs alone.
    ItemLineDialog dialog({.units = lineUnit,
                           .priced = priced,
                           .share = output,
                           .lots = priced && item.trackLot,
                           .expiry = priced && item.trackExpiry,
                           .priceHelp = t.priceHelp(),
                           .unitLabel = [lineUnit](const QString& code) { return lineUnit.labelOf(code); },
                           .priceOf = [](const QString& typed) { return priceOrNull(typed); },
                           .today = documentToday},
                          start);
    auto dialogCall = dialog.open(_editor, item.name);
    const bool confirmed = co_await ticket.step(dialogCall);
    // The dereferences of quantity and price below count on valid(), so a confirmed dialog alone
    // is not enough to go on.
    if (!confirmed || !dialog.valid())
        co_return;
    const ItemLineDialog::Values& form = dialog.values();
    // The line is built from scratch rather than changed in place. A field that the dialog does
    // not show is lost on editing unless it is carried over below.
    StockDraftLine line{.itemId = item.id, .qty = *qtyOrNull(form.qty), .unit = form.unit};
    if (priced) {
        line.unitPrice = *priceOrNull(form.price);
        // A lot of blanks only is stored as no lot, so the tile shows no empty lot part.
        if (const QString lot = form.lot.trimmed(); !lot.isEmpty())
            line.lotNo = lot;
        line.expiryDate = form.expiry;
    }
    // A processing line must have a side, since fill() groups by it and documentDraftReady() looks
    // for both; without a given one it becomes an input.
    if (_processing)
        line.role = role.value_or(processingInput);
    // The typed percent becomes a fraction: 25 is stored as 0.250000.
    if (output)
        line.costShare = processingShareOf(form.share);
    // A comment taken over with the line stays: the dialog does not edit it.
    if (edited)
        line.comment = edited->comment;
    line.name = item.name;
    _put(position, line);
}

QCoro::Task<void> EditorLines::_editChosen(TabroCallTicket& ticket, std::optional<int> position, Choice entry,
                                           QString kind) {
    const bool dish = kind == u"DISH";
    // Shared by the field's handler, the validity check and this coroutine, so the value read
    // after the dialog closes is the one last typed.
    auto qty = std::make_shared<QString>();
    if (position && *position < lines.size())
        *qty = fieldNumber(StockDocument::linked(lines.at(*position).qty));
    const QString label = dish ? g().portions() : g().pieces();
    const std::function<QList<QWidget*>(QWidget*, const FormEdit&)> body =
        [qty, label](QWidget*, const FormEdit& edit) {
            QLineEdit* field = lineField(*qty, u"lineQty"_s, 32);
            // The hint only suggests a keyboard layout and rejects nothing; valid() does the
            // actual check.
            field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            QObject::connect(field, &QLineEdit::textEdited, field,
                             [qty, edit](const QString& text) { edit([&] { *qty = text; }); });
            // Focus is set from the event loop, once the body has been returned to the dialog. The
            // field is the timer's context, so nothing runs if it is deleted first.
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
            return QList<QWidget*>{new LabeledField(label, field)};
        };
    // The dialog and the check after it use the same function, which makes the dereference of
    // qtyOrNull() below sound.
    const std::function<bool()> valid = [qty] { return qtyOrNull(*qty).has_value(); };
    auto dialogCall = lineFormDialog(_editor, entry.name, body, valid);
    const bool confirmed = co_await ticket.step(dialogCall);
    if (!confirmed || !valid())
        co_return;
    // Dishes and add-ons are counted in pieces, so no unit is asked. An empty name is stored as
    // none, and the tile then shows its fallback title.
    StockDraftLine line{.qty = *qtyOrNull(*qty),
                        .unit = u"pcs"_s,
                        .name = entry.name.isEmpty() ? std::nullopt : std::optional(entry.name)};
    (dish ? line.productVariantId : line.modifierId) = entry.id;
    // Dishes and add-ons can only be consumed by a processing, never produced: edit() does not
    // offer them for an output.
    if (_processing)
        line.role = processingInput;
    _put(position, line);
}

QCoro::Task<std::optional<QString>> EditorLines::_pickKind(TabroCallTicket& ticket) {
    const GoodsTexts& goods = g();
    const QString title = _t().addItem();
    // The first of each pair is the code edit() compares with and the second is only shown, so a
    // code changed here must be changed there too.
    const QList<QPair<QString, QString>> kinds{
        {u"ITEM"_s, goods.kindItem()}, {u"DISH"_s, goods.kindDish()}, {u"MODIFIER"_s, goods.kindAddon()}};
    TabroRoute* route = showTabroDialog(
        _editor,
        [title, kinds](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            // The action runs after this builder has returned, so it takes its own copy of the
            // kind instead of a reference to the loop's pair.
            for (const auto& [kind, label] : kinds)
                column->addWidget(new TabroButton({.label = label,
                                                   .action = [r, kind = kind] { r->pop(kind); },
                                                   .kind = TabroButtonKind::row,
                                                   .fullWidth = true,
                                                   .key = u"kind-"_s + kind}));
            return new TabroDialogFrame(
                {.title = title, .content = content, .onClose = [r] { r->dismiss(); }});
        },
        400);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await ticket.step(answerCall);
    // Leaving the dialog without a choice gives no answer, which edit() takes as the end of the
    // flow.
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}

QCoro::Task<std::optional<EditorLines::Choice>> EditorLines::_pickFrom(TabroCallTicket& ticket,
                                                                       QList<Choice> entries) {
    // Rows keep the order of the entries, because the answer is an index into both.
    QList<PickEntryRow> rows;
    for (const Choice& entry : entries)
        rows.append({.id = entry.id, .title = entry.name});
    auto pickCall = pickEntry(_editor, {.listKey = u"chosenPicker"_s, .rows = rows});
    const std::optional<int> picked = co_await ticket.step(pickCall);
    if (!picked || *picked >= entries.size())
        co_return std::nullopt;
    co_return entries.at(*picked);
}
