/*
 * Loads payment orders from the server into _orders and draws them as a table on a wide page or as
 * cards on a narrow one. The first show and each successful payment, cancellation or export start
 * _load, which rebuilds the row index, prunes the ticks and redraws the body. Ticks live in
 * _selection, which feeds the export button's caption, the marks on the rows and the list of ids
 * sent to the server. Payment, cancellation and export run as coroutines under one shared call
 * key, while loading and a repeated file save have keys of their own. The bank file is saved after
 * the server has answered, so a save that fails or is cancelled leaves a message that still holds
 * the file.
 */
#include "ui/suppliers/payment_orders_screen.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/report_export.h"
#include "ui/common/tab_frame.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_desk.h"
#include "widgets/charts.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Keys under which calls() runs the page's work. kLoad also answers loading(), kAction is shared
// by payment, cancellation and export, and kSave belongs to the repeated file save alone.
const QString kLoad = u"load"_s;
const QString kAction = u"action"_s;
const QString kSave = u"bankFile"_s;

// Any status other than the three tested here, one unknown to this code included, falls through to
// the attention tone.
TabroStatus statusTone(const QString& status) {
    if (status == u"SENT")
        return TabroStatus::info;
    if (status == u"PAID")
        return TabroStatus::success;
    if (status == u"CANCELLED")
        return TabroStatus::neutral;
    return TabroStatus::attention;
}

QString statusLabel(const SupplierTexts& t, const QString& status) {
    return codeWords::paymentOrderStatuses.of(t, status);
}
} // namespace

// Returns a reference to a static made on first use, so assigning to the result replaces the saver
// for every later bank file. _saveBankFile asks for it anew at each save and therefore picks up a
// replacement at once.
std::function<QCoro::Task<std::optional<QString>>(SaveFile)>& bankFileSaver() {
    static std::function<QCoro::Task<std::optional<QString>>(SaveFile)> saver = saveWithDialog;
    return saver;
}

// Builds the parts that stay for the screen's whole life: the export button, its note and the page
// body between them and the stretch. No order is requested here; that waits for firstShow.
PaymentOrdersScreen::PaymentOrdersScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"paymentOrdersScreen"_s);
    _column = scrollingColumn(this, u"paymentOrders"_s, pagePadding(this), 0);
    QWidget* page = _column->parentWidget();
    // Made without a caption, because the words depend on the language and on the number of ticks.
    // _showSelection supplies them, and also takes the action away while nothing is ticked.
    _exportButton = barButton(
        u"ordersExport"_s, {}, TabroIcon::named(u"upload_file"), [this] { spawn(_export(), u"bank file"_s); },
        page);
    _column->addWidget(_exportButton, 0, Qt::AlignLeft);
    _column->addSpacing(8);
    auto* exportNote = boundTexts(this).text(tabroMakeLabel(page, QString(), true), &SupplierTexts::orderExportNote);
    inkLabel(exportNote, 13, 400, LabelInk::muted);
    _column->addWidget(exportNote);
    _column->addSpacing(12);
    _column->addWidget(pageBody());
    _column->addStretch(1);
    // Has to come after the button is made, since _showSelection reads and writes its parameters
    // without a null check.
    retranslate();
}

bool PaymentOrdersScreen::loading() const {
    return calls().busy(kLoad);
}

void PaymentOrdersScreen::retranslate() {
    // The list is bound where it is made; the export button's words follow the selection.
    _showSelection();
}

// Puts the size of the selection on the export button: with three orders ticked the caption ends
// in " (3)", with none it is the bare caption and the button has no action. Whatever changes
// _selection must call this afterwards.
void PaymentOrdersScreen::_showSelection() {
    const SupplierTexts& t = Strings::of(this).suppliers();
    // Starts from the button's present parameters, so that the key and the icon given in the
    // constructor survive the update.
    TabroButtonParams params = _exportButton->params();
    params.label = _selection.isEmpty()
                       ? t.orderExport()
                       : t.orderExport() + u" ("_s + QString::number(_selection.size()) + u')';
    if (_selection.isEmpty())
        params.action = nullptr;
    else
        params.action = [this] { spawn(_export(), u"bank file"_s); };
    _exportButton->setParams(params);
}

void PaymentOrdersScreen::firstShow() {
    // Set before the first _redraw, because the body chooses between table and cards by _wide and
    // not by the current width.
    _wide = wideWidth();
    // Drawn once before the load starts, with _orders still unset, so the body has its not-loaded
    // state while the call runs.
    _redraw();
    spawn(_load(), u"payment orders"_s);
}

// Redraws only when the page crosses between wide and narrow, not at each change of width class.
// Before the first show there is nothing to redraw, and firstShow reads the width itself.
void PaymentOrdersScreen::widthChanged(WidthClass) {
    if (firstShown() && wideWidth() != _wide) {
        // The two values are known to differ here, so flipping the flag makes it equal to
        // wideWidth().
        _wide = !_wide;
        _redraw();
    }
}

// Fetches the list and brings everything derived from it up to date in one go. When the guarded
// call gives no result, the earlier orders, index and ticks stay as they were, yet the page is
// still redrawn and loaded() is still emitted; the signal marks the end of a load, not its
// success.
QCoro::Task<void> PaymentOrdersScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto ordersCall = guard(this, [c] { return SupplierDebtsApi(*c).paymentOrders(); });
        const std::optional<LazyRecords<PaymentOrder>> orders = co_await ticket.step(ordersCall);
        if (orders) {
            _orders = *orders;
            // Rebuilt together with _orders, because a row number is valid only for the list it
            // was taken from. The ids are read from the raw objects, without turning each one into
            // a PaymentOrder.
            _rowOf.clear();
            for (int i = 0; i < orders->size(); ++i)
                _rowOf.insert(PaymentOrder::idOf(orders->object(i)), i);
            // Only open orders still listed stay ticked; only theirs are read here.
            QStringList kept;
            // The outer loop walks the old selection, so the order of ticking is kept. With C, A
            // and B ticked and B no longer open, the result is C, A.
            for (const QString& id : std::as_const(_selection))
                for (int i = 0; i < orders->size(); ++i)
                    if (PaymentOrder::idOf(orders->object(i)) == id && orders->at(i).open()) {
                        kept << id;
                        break;
                    }
            // Replaced before the calls below, as both the button's caption and the tick marks on
            // the rows are drawn from _selection.
            _selection = kept;
        }
        _showSelection();
        _redraw();
        Q_EMIT loaded();
    });
}

// Records a tick or its removal and lets the row be redrawn later. Ticking an id twice keeps one
// entry. Whether the order is open is not tested here: the rows offer the tick for open orders
// only, and _load drops the others.
void PaymentOrdersScreen::tick(const QString& id, bool on) {
    if (on && !_selection.contains(id))
        _selection << id;
    else if (!on)
        _selection.removeAll(id);
    _showSelection();
    // Only the ticked row changes, and only once the press that ticked is over: the row's own
    // callback is running now, and its row is about to be made anew.
    const bool first = _ticked.isEmpty();
    // The first id in an empty list queues one _drawTicks, and later ones merely join the list. If
    // A and B are ticked before the event loop runs again, a single queued call redraws both rows.
    if (!_ticked.contains(id))
        _ticked << id;
    if (first)
        QMetaObject::invokeMethod(this, &PaymentOrdersScreen::_drawTicks, Qt::QueuedConnection);
}

void PaymentOrdersScreen::_drawTicks() {
    // The list is emptied before the drawing starts, so a tick that arrives meanwhile finds it
    // empty and queues a pass of its own.
    const QStringList ids = std::exchange(_ticked, {});
    for (const QString& id : ids) {
        // An id that is not in the loaded list has no row to draw and is passed over.
        const auto found = _rowOf.constFind(id);
        if (found == _rowOf.constEnd())
            continue;
        // The view is tested as well as the mode, because neither pointer is set while the body
        // shows no list. The table is only told which row changed and makes it again through
        // makeRow; the cards hold finished values, so a new row is handed to them.
        if (_wide && _ordersTable)
            _ordersTable->rowChanged(*found);
        else if (!_wide && _ordersCards)
            _ordersCards->setRow(*found, _cardRow(*found));
    }
}

// Offers printing for every order, and payment and cancellation only while the order is open and
// the user holds the money/createOperation right. Each action carries its own copy of the order,
// so a load that replaces _orders while the menu is up does not affect it.
void PaymentOrdersScreen::menu(const PaymentOrder& order, const QPoint& globalPos) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    std::vector<TabroMenuItem> items{
        {.id = u"print"_s,
         .label = t.printEntry(),
         .glyph = TabroIcon::named(u"print"),
         .action = [this, order] { spawn(printPaymentOrder(this, controller(), order), u"print order"_s); }}};
    if (order.open() && RightsTable::allowsAction(controller(), u"money/createOperation"_s)) {
        items.push_back({.id = u"paid"_s,
                         .label = t.orderPaid(),
                         .glyph = TabroIcon::named(u"task_alt"),
                         .action = [this, order] { spawn(_paid(order), u"order paid"_s); }});
        items.push_back({.id = u"cancel"_s,
                         .label = t.cancelLabel(),
                         .glyph = TabroIcon::named(u"close"),
                         .action = [this, order] { spawn(_cancel(order), u"order cancel"_s); },
                         .danger = true});
    }
    showTabroMenu(this, items, globalPos, t.orderTitle() + u" № "_s + order.number);
}

// Makes the whole body anew. Both view pointers are cleared first, because at most one of the
// views is made again and the other must not be taken for the one on show.
void PaymentOrdersScreen::_redraw() {
    _ordersTable = nullptr;
    _ordersCards = nullptr;
    // New rows read _selection as they are made, so pending single-row updates are pointless. A
    // _drawTicks already queued then finds an empty list and does nothing.
    _ticked.clear();
    // Not loaded and loaded but empty are separate states: _orders stays unset until a load
    // succeeds, and only then can the list count as empty and show the noOrders text.
    showRows(supplierListBody(this,
                                  {.prefix = u"orders"_s,
                                  .loaded = _orders.has_value(),
                                  .empty = _orders && _orders->isEmpty(),
                                  .emptyText = &SupplierTexts::noOrders,
                                  .content = [this] { return _wide ? _table() : _cards(); }}));
}

// Builds the values of one table row on demand. The seven cells must stay in the order of the
// columns declared in _table; the first is blank because it is the tick column. Calling this needs
// _orders to be set and the index to be within it.
TabroTableRow PaymentOrdersScreen::_tableRow(int index) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    const PaymentOrder& order = _orders->at(index);
    const QString& id = order.id;
    const QString& status = order.status;
    TabroTableRow row{
        .cells = {QString(), order.number, supplier_common::dayText(order.date.value_or(QString())),
                  order.supplierName, order.purpose, supplier_common::sumText(order.amount),
                  statusLabel(t, status)},
        .onTap = [this, order] { spawn(printPaymentOrder(this, controller(), order), u"print order"_s); },
        .onMenu = [this, order](QPoint at) { menu(order, at); },
        .selected = _selection.contains(id),
        .key = u"order-"_s + id,
        .ticked = _selection.contains(id)};
    // A row gets a tick handler only for an open order, which keeps paid and cancelled orders out
    // of the selection.
    if (order.open())
        row.onTick = [this, id](bool on) { tick(id, on); };
    // The styles go by cell position counted from zero: 3 is the supplier, 5 the amount and 6 the
    // status. A change to the columns has to move these numbers too.
    row.styles.resize(7);
    row.styles[3].weight = 600;
    row.styles[5].weight = 700;
    if (supplier_common::isNegative(order.amount))
        row.styles[5].color = theme().problem.foreground;
    row.styles[6].badge = statusTone(status);
    return row;
}

QWidget* PaymentOrdersScreen::_table() {
    // Made without rows: the binding gives it its captions and rows, and again in a new language.
    auto* table = new TabroTable({});
    table->setObjectName(u"ordersTable"_s);
    boundTexts(this).bind(table, [this, table](const Strings& s) {
        // The column set is filled only once orders exist, since the row count and makeRow both
        // read _orders.
        if (!_orders)
            return;
        const SupplierTexts& t = s.suppliers();
        // Rows are made as they are painted: thousands of orders cost only the lines in view.
        table->setParams({.columns = {{.share = 0.45, .tick = true},
                                      {.caption = u"№"_s, .share = 0.6},
                                      {.caption = t.colDate(), .share = 1},
                                      {.caption = t.colSupplier(), .share = 2.2},
                                      {.caption = t.orderPurpose(), .share = 3},
                                      {.caption = t.colAmount(), .share = 1.3, .numeric = true},
                                      {.caption = t.colStatus(), .share = 1.5}},
                          .fitRows = true,
                          .rowCount = int(_orders->size()),
                          .makeRow = [this](int index) { return _tableRow(index); }});
    });
    // Kept so that _drawTicks can refresh single rows; the pointer is a QPointer and turns null by
    // itself when the table is destroyed.
    _ordersTable = table;
    return new TabroPanel({.child = table, .padding = QMargins(0, 0, 0, 0)});
}

// The narrow counterpart of _tableRow, with the same row key and the same tap action. Number, date
// and supplier are joined into the title, as a card has no columns.
TabroRowValues PaymentOrdersScreen::_cardRow(int index) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    const PaymentOrder& order = _orders->at(index);
    const QString& id = order.id;
    const QString& status = order.status;
    TabroRowValues row{.key = u"order-"_s + id,
                       .title = u"№ "_s + order.number + u", "_s +
                                supplier_common::dayText(order.date.value_or(QString())) + u", "_s +
                                order.supplierName,
                       .subtitle = order.purpose,
                       .value = supplier_common::sumText(order.amount),
                       .badge = statusLabel(t, status),
                       .badgeTone = statusTone(status),
                       .onTap = [this, order] {
                           spawn(printPaymentOrder(this, controller(), order), u"print order"_s);
                       }};
    // The narrow list has no second press: the menu and the tick are parts of the card.
    if (order.open()) {
        // The tick state is fixed into the press handler when the card is made. A card drawn
        // unticked sends true; it has to be replaced after that press, as _drawTicks does, or the
        // next press would send true again instead of false.
        const bool on = _selection.contains(id);
        row.parts.push_back(
            {.key = u"orderPick-"_s + id,
             .kind = TabroPartKind::button,
             .icon = (on ? TabroIcon::named(u"check_box") : TabroIcon::named(u"check_box_outline_blank")),
             .tooltip = t.orderExport(),
             .onPress = [this, id, on] { tick(id, !on); }});
    }
    // The button's press brings no position, so the menu opens at the cursor, which is in screen
    // coordinates as menu() expects.
    row.parts.push_back({.key = u"orderMenu-"_s + id,
                         .kind = TabroPartKind::button,
                         .icon = TabroIcon::named(u"more_vert"),
                         .tooltip = t.orderTitle(),
                         .onPress = [this, order] { menu(order, QCursor::pos()); }});
    return row;
}

// All cards are built at once, unlike the table's rows, so the cost of this view grows with the
// number of orders. The binding builds them again in a new language.
QWidget* PaymentOrdersScreen::_cards() {
    auto* list = new TabroRowList(std::vector<TabroRowValues>());
    list->setObjectName(u"ordersCards"_s);
    boundTexts(this).bind(list, [this, list](const Strings&) {
        if (!_orders)
            return;
        std::vector<TabroRowValues> rows;
        rows.reserve(size_t(_orders->size()));
        for (int i = 0; i < _orders->size(); ++i)
            rows.push_back(_cardRow(i));
        list->setRows(std::move(rows));
    });
    _ordersCards = list;
    return list;
}

// Asks for the payment date in a dialog, which itself sends the payment through submit. The page
// reacts only when the dialog reports that it went through.
QCoro::Task<void> PaymentOrdersScreen::_paid(PaymentOrder order) {
    return calls().runAwaited(kAction, [this, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Shared between the date field, which is given it to edit, and submit, which reads it
        // when the form is sent. It starts at today's document date, so an untouched field pays as
        // of today.
        auto day = std::make_shared<QDate>(documentToday());
        const QString id = order.id;
        const QString number = order.number;
        auto errors = std::make_shared<FormErrors>();
        const TabroOwnerWatch<QWidget> page(this);
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"orderPaidPost"_s,
                .body = [day](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    const SupplierTexts& t = Strings::of(dialog).suppliers();
                    QLabel* note = moneyLine(t.orderPaidNote(), 13, 400, TabroTheme::of().neutrals.muted);
                    return {note, supplierDayField(
                                      dialog, u"orderPaidDate"_s,
                                      [](const Strings& s) { return s.suppliers().payDate(); }, day, edit)};
                },
                .errors = errors,
                .submit = [c, id, day]() -> QCoro::Task<void> {
                    // There is no guard around this call, so an exception leaves submit and
                    // reaches the dialog that awaits it.
                    auto payCall = SupplierDebtsApi(*c).payPaymentOrder(id, *day);
                    co_await std::move(payCall);
                },
                .texts =
                    [number](const Strings& s) {
                        return FormDialogTexts{.title = s.suppliers().orderPaid() + u": № "_s + number,
                                               .actionLabel = s.suppliers().orderPaid()};
                    }});
        const bool paid = co_await ticket.step(dialogCall);
        if (!paid)
            co_return;
        showInfo(this, Strings::of(this).suppliers().paidInfo());
        // Started on its own and not awaited: the reload runs under kLoad, and this action ends
        // without waiting for the list.
        spawn(_load(), u"payment orders"_s);
    });
}

// Two awaited steps, first the reason and then the server call. Leaving either without a result
// ends the action with the list untouched.
QCoro::Task<void> PaymentOrdersScreen::_cancel(PaymentOrder order) {
    return calls().runAwaited(kAction, [this, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SupplierTexts& t = Strings::of(this).suppliers();
        auto reasonCall = askReason(this, ReasonAsk{.title = t.cancelLabel() + u": № "_s + order.number});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // Only a missing value stops here; a reason that is present is sent on as it stands.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString id = order.id;
        auto cancelCall =
            guard(this, [c, id, reason] { return SupplierDebtsApi(*c).cancelPaymentOrder(id, *reason); });
        const bool cancelled = co_await ticket.step(cancelCall);
        if (!cancelled)
            co_return;
        showInfo(this, Strings::of(this).suppliers().orderCancelled());
        spawn(_load(), u"payment orders"_s);
    });
}

// Sends the ticked orders to the server, saves the file it returns, then clears the ticks and
// reloads.
QCoro::Task<void> PaymentOrdersScreen::_export() {
    return calls().runAwaited(kAction, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!_orders)
            co_return;
        // In the order of the list, not of the ticking.
        QStringList ids;
        // Walking the list gives the file a steady order: with A, B, C listed and C ticked before
        // A, the ids sent are A, C.
        for (int i = 0; i < _orders->size(); ++i)
            if (const QString id = PaymentOrder::idOf(_orders->object(i)); _selection.contains(id))
                ids << id;
        if (ids.isEmpty())
            co_return;
        BusinessController* c = &controller();
        auto exportCall = guard(this, [c, ids] { return SupplierDebtsApi(*c).exportPaymentOrders(ids); });
        const std::optional<PaymentOrderBankFile> answer = co_await ticket.step(exportCall);
        // Without an answer the selection is left alone, so the same orders can be exported again.
        if (!answer)
            co_return;
        const SaveFile file{.context = this,
                            .dialogs = &controller().fileDialogs(),
                            .name = answer->fileName,
                            .bytes = answer->content.toUtf8()};
        auto saveCall = _saveBankFile(ticket, file);
        // A failed or cancelled save is dealt with inside _saveBankFile and returns normally, so
        // the steps below run in those cases too. TabroFlowEnded is the exception that passes
        // through and skips them.
        co_await ticket.step(saveCall);
        // The server has marked the orders as sent: they show their new status.
        _selection.clear();
        _showSelection();
        _redraw();
        spawn(_load(), u"payment orders"_s);
    });
}

// Tries one save and reports one of three outcomes: a place means saved, no place without an
// exception means the user cancelled, and a stored exception means failure. The last two share the
// message that offers the file again.
QCoro::Task<void> PaymentOrdersScreen::_saveBankFile(TabroCallTicket& ticket, SaveFile file) {
    std::exception_ptr failure;
    std::optional<QString> place;
    try {
        // Calling the saver and awaiting it are both inside the try, so a throw from either counts
        // as a failed save.
        auto saveCall = bankFileSaver()(file);
        place = co_await ticket.step(saveCall);
    } catch (const TabroFlowEnded&) {
        // Signals the end of the flow and not a failed save, so it must get past the general
        // handler below; caught there, it would produce a failure message.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    const SupplierTexts& t = Strings::of(this).suppliers();
    if (place) {
        showInfo(this, t.exported());
        co_return;
    }
    // The orders are already sent: the file is kept on the message until it is saved.
    MessageArea* area = MessageArea::of(this);
    if (!area)
        co_return;
    // The message has no set duration and may outlast the screen, so its action holds a guarded
    // pointer and tests it before use. The file is captured by value, bytes included.
    const QPointer<PaymentOrdersScreen> screen(this);
    area->showMessage(
        PageMessage{.text = failure ? t.bankFileUnsaved() + u": "_s + errorMessage(failure, Strings::of(this))
                                    : t.bankFileUnsaved(),
                    .tone = failure ? PageMessage::Tone::error : PageMessage::Tone::plain,
                    .key = u"bankFileUnsaved"_s,
                    .duration = std::nullopt,
                    .actionLabel = t.bankFileSaveAgain(),
                    .actionKey = u"bankFileSaveAgain"_s,
                    .onAction = [screen, file] {
                        // Queued: the area closes this message once the action returns, and a quick
                        // outcome's message must not go with it.
                        if (screen)
                            QMetaObject::invokeMethod(
                                screen, [screen, file] { screen->_saveAgain(file); }, Qt::QueuedConnection);
                    }});
}

// Goes back through _saveBankFile, so another cancel or failure puts up the same offer again. The
// server is not asked a second time; the bytes come from the message.
void PaymentOrdersScreen::_saveAgain(SaveFile file) {
    // Its own key: another action on the page must not drop the file.
    calls().run(kSave, [this, file](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = _saveBankFile(ticket, file);
        co_await ticket.step(saveCall);
    });
}

#include "moc_payment_orders_screen.cpp"
