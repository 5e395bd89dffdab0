/*
 * Lets the user enter one register line by hand: date, other side, comment and either an incoming
 * or an outgoing sum, with open invoices to tick when the side is a supplier. User changes go
 * through _edit, which drops the last post error and calls _apply; _apply derives the invoice
 * rows, the message and the post button from the form's state. _post takes a snapshot of that
 * state and sends it under the draft key, which marks repeated attempts as the same entry. Success
 * clears the form and reloads the register, while a failure keeps what was typed.
 */
#include "ui/finance/registers/register_quick_entry.h"

#include "api/api_exception.h"
#include "api/lost_answer.h"
#include "api/uuid.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/form_errors.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/registers/account_register_screen.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Flows started under _calls. The open items key is also used to drop a running load when the side
// is no longer a supplier.
const QString kPostKey = u"quickPost"_s;
const QString kOpenItemsKey = u"openItems"_s;
const QString kQuickDateKey = u"quickDate"_s;
const QString kQuickSideKey = u"quickSide"_s;
constexpr int kCommentLimit = 500;

// False for a missing sum as well as for zero, so callers need not tell an empty field from a
// typed 0.
bool positive(const std::optional<Money>& amount) {
    return amount && amount->isPositive();
}

Money remainingOf(const SupplierOpenItem& item) {
    return Money::parse(item.remaining.value_or(QString()));
}

bool isSupplier(const std::optional<RegisterSide>& side) {
    return side && side->type == u"SUPPLIER";
}

// Points into the given list, so the result is good only until that list changes. Null means that
// the item has no share, which _apply shows as an unticked box.
const Money* allocationOf(const RegisterQuickEntry::Allocations& allocations, const QString& id) {
    for (const auto& [itemId, amount] : allocations)
        if (itemId == id)
            return &amount;
    return nullptr;
}

// The title of an open item's row: what it is, its supplier number, its date.
QString itemTitle(const SupplierOpenItem& item) {
    // Parts that are missing leave no stray comma: an item with neither number nor date shows just
    // its title.
    QStringList parts;
    if (!item.title.isEmpty())
        parts << item.title;
    if (item.externalNo)
        parts << u"№ "_s + *item.externalNo;
    if (!item.date.isEmpty())
        parts << dmy(QVariant(item.date));
    return parts.join(u", "_s);
}

} // namespace

// ---- The tap field

TapField::TapField(Params params, QWidget* parent)
    : TabroPressable(parent, 8, TabroPressable::Node::button), _params(std::move(params)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Takes the same path as later changes, so that the accessible texts and the tap action are
    // set from the start. The parameter is passed by value, so handing over _params itself makes a
    // copy that is then moved back.
    setParams(_params);
}

void TapField::setParams(Params params) {
    _params = std::move(params);
    // Caption and value are painted by hand and no child label carries them, so a screen reader
    // gets them from here.
    setAccessibleName(_params.label);
    setAccessibleDescription(_params.value);
    setOnTap(_params.onTap);
    update();
}

QSize TapField::sizeHint() const {
    return {160, kCaption + kBoxHeight};
}

QSize TapField::minimumSizeHint() const {
    return {80, kCaption + kBoxHeight};
}

void TapField::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    p.setFont(tabroKitFont(12, 400));
    p.setPen(t.neutrals.muted);
    p.drawText(QRect(0, 0, width(), kCaption - 4), int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine,
               _params.label);
    // The half pixel puts the one pixel border on pixel centres, which keeps it sharp; the box is
    // a pixel smaller than the area so that the right and bottom edges stay inside.
    const QRectF box = QRectF(0.5, kCaption + 0.5, width() - 1.0, kBoxHeight - 1.0);
    p.setPen(t.neutrals.fieldBorder);
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(box, 8, 8);
    constexpr int icon = 20;
    const QRectF iconBox(box.right() - 10 - icon, box.top() + (box.height() - icon) / 2, icon, icon);
    _params.icon.paint(p, iconBox, t.neutrals.icon);
    const QFont font = tabroKitFont(14, 400);
    p.setFont(font);
    p.setPen(_params.dim ? t.neutrals.muted : t.neutrals.text);
    // Leaves 12 before the text and 8 between text and icon. At width 160 the icon starts at 129.5
    // and the text runs from 12.5 for 109, ending at 121.5.
    const QRect textBox = QRectF(box.left() + 12, box.top(), iconBox.left() - box.left() - 20, box.height()).toRect();
    p.drawText(textBox, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine,
               QFontMetrics(font).elidedText(_params.value, Qt::ElideRight, textBox.width()));
}

// ---- The form

void RegisterQuickEntry::_newDraftKey() {
    // A key stands for one entry, not for one click. Editing the form does not change it; it is
    // renewed after a recorded or definitely refused post and when the form is filled from a line.
    _draftKey = uuidV7();
}

RegisterQuickEntry::RegisterQuickEntry(AccountRegisterScreen& screen, BusinessController& controller,
                                       TabroScreenCalls& calls, bool wide, QWidget* parent)
    : QWidget(parent), _screen(screen), _controller(controller), _calls(calls), _date(financeNow().date()),
      _draftKey(uuidV7()) {
    {
        QuickEntryParts& q = _q;
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        q.title = tabroMakeLabel(content, QString(), false);
        q.title->setObjectName(u"quickTitle"_s);
        column->addWidget(q.title);
        q.note = tabroMakeLabel(content, QString());
        column->addWidget(q.note);

        auto* fields = new QWidget(content);
        q.grid = new QGridLayout(fields);
        q.grid->setContentsMargins(0, 0, 0, 0);
        q.date =
            new TapField({.label = {}, .value = {}, .icon = TabroIcon::named(u"calendar_today")}, fields);
        q.date->setObjectName(u"quickDate"_s);
        q.side = new TapField({.label = {}, .value = {}, .icon = TabroIcon::named(u"search")}, fields);
        q.side->setObjectName(u"quickSide"_s);
        // The order of these names matters: retext matches its captions and _layOut its cells to
        // q.inputs by position, and the comment, in and out pointers below are taken by index.
        for (const QString& key : {u"quickComment"_s, u"quickIn"_s, u"quickOut"_s}) {
            auto* holder = new QWidget(fields);
            auto* stack = new QVBoxLayout(holder);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(0);
            QLabel* caption = tabroMakeLabel(holder, QString(), false);
            // Caption and field heights are those of TapField, so the inputs line up with the date
            // and side fields in the wide row.
            caption->setFixedHeight(TapField::kCaption);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            auto* field = new QLineEdit(holder);
            field->setObjectName(key);
            field->setMinimumHeight(TapField::kBoxHeight);
            stack->addWidget(caption);
            stack->addWidget(field);
            q.inputs.append(qMakePair(caption, field));
            // The text itself lives in the field, so there is no state to change; the empty change
            // is there to drop the old post error and to work out message and button again.
            connect(field, &QLineEdit::textChanged, this, [this] { _edit([] {}); });
            // Enter in a field posts a ready line, as the button does.
            connect(field, &QLineEdit::returnPressed, this, [this] { _post(); });
        }
        q.comment = q.inputs[0].second;
        q.comment->setMaxLength(kCommentLimit);
        q.in = q.inputs[1].second;
        q.out = q.inputs[2].second;
        for (QLineEdit* amount : {q.in, q.out}) {
            amount->setValidator(new AmountInputFormatter(amount));
            amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        column->addWidget(fields);

        q.invoices = new QWidget(content);
        q.invoices->setObjectName(u"quickInvoices"_s);
        auto* invoiceColumn = new QVBoxLayout(q.invoices);
        invoiceColumn->setContentsMargins(0, 4, 0, 0);
        invoiceColumn->setSpacing(6);
        auto* heading = new QHBoxLayout;
        heading->setContentsMargins(0, 0, 0, 0);
        q.invoicesTitle = tabroMakeLabel(q.invoices, QString(), false);
        q.invoicesAuto = new TabroButton(
            {.kind = TabroButtonKind::secondary, .compact = true, .key = u"quickInvoicesAuto"_s}, q.invoices);
        heading->addWidget(q.invoicesTitle, 1);
        heading->addWidget(q.invoicesAuto);
        invoiceColumn->addLayout(heading);
        q.invoicesNone = tabroMakeLabel(q.invoices, QString());
        q.invoicesNone->setObjectName(u"quickInvoicesNone"_s);
        invoiceColumn->addWidget(q.invoicesNone);
        q.invoiceRows = new QVBoxLayout;
        q.invoiceRows->setContentsMargins(0, 0, 0, 0);
        q.invoiceRows->setSpacing(6);
        invoiceColumn->addLayout(q.invoiceRows);
        q.invoices->hide();
        column->addWidget(q.invoices);

        auto* footer = new QHBoxLayout;
        footer->setContentsMargins(0, 0, 0, 0);
        footer->setSpacing(12);
        q.message = tabroMakeLabel(content, QString());
        // The message can hold error texts and names of sides, which must appear literally and not
        // be read as markup.
        q.message->setTextFormat(Qt::PlainText);
        footer->addWidget(q.message, 1);
        q.post = new TabroButton({.key = u"quickPost"_s}, content);
        footer->addWidget(q.post, 0, Qt::AlignRight | Qt::AlignTop);
        column->addLayout(footer);

        q.card = new TabroPanel({.title = {}, .child = content}, this);
        q.card->setObjectName(u"quickCard"_s);
        auto* place = new QVBoxLayout(this);
        place->setContentsMargins(0, 4, 0, 0); // 16 below the register with the column's 12
        place->addWidget(q.card);
        // The side field has no tap action until the screen has its sides, so it has to be updated
        // when they arrive.
        connect(&_screen, &AccountRegisterScreen::sidesLoaded, this, [this] { _apply(); });
        // Set to the opposite on purpose: setWide lays out only on a change, and without this the
        // fields would not be placed in the grid the first time.
        q.wide = !wide;
    }
    setWide(wide);
}

void RegisterQuickEntry::setWide(bool wide) {
    if (_q.wide != wide)
        _layOut(wide);
    // Runs even when the width class stays the same, so this call refreshes texts and colours in
    // either case.
    retext();
}

void RegisterQuickEntry::_layOut(bool wide) {
    QuickEntryParts& q = _q;
    q.wide = wide;
    // For the inputs the cell is the holder, not the line edit, so that the caption moves along
    // with its field.
    QWidget* cells[] = {q.date, q.side, q.inputs[0].second->parentWidget(), q.inputs[1].second->parentWidget(),
                        q.inputs[2].second->parentWidget()};
    for (QWidget* cell : cells)
        q.grid->removeWidget(cell);
    // The wide layout leaves stretch on all five columns. Without the reset the last three would
    // go on claiming width in the narrow layout, which uses two.
    for (int c = 0; c < 5; ++c)
        q.grid->setColumnStretch(c, 0);
    if (wide) {
        constexpr int shares[] = {3, 5, 5, 3, 3};
        q.grid->setHorizontalSpacing(10);
        q.grid->setVerticalSpacing(10);
        for (int c = 0; c < 5; ++c) {
            q.grid->addWidget(cells[c], 0, c);
            q.grid->setColumnStretch(c, shares[c]);
        }
    } else {
        q.grid->setHorizontalSpacing(12);
        q.grid->setVerticalSpacing(12);
        // Date, side and comment each take a full row across both columns; the two sums then share
        // the fourth row in equal halves.
        for (int r = 0; r < 3; ++r)
            q.grid->addWidget(cells[r], r, 0, 1, 2);
        q.grid->addWidget(cells[3], 3, 0);
        q.grid->addWidget(cells[4], 3, 1);
        q.grid->setColumnStretch(0, 1);
        q.grid->setColumnStretch(1, 1);
    }
}

void RegisterQuickEntry::retext() {
    QuickEntryParts& q = _q;
    const Strings& s = Strings::of(this);
    const AccountantTexts& a = s.accountant();
    const TabroTheme& t = TabroTheme::of(this);
    q.title->setText(a.quickTitle());
    tabroStyleLabel(q.title, 16, QFont::DemiBold, t.neutrals.text);
    q.note->setText(a.quickNote());
    tabroStyleLabel(q.note, 13, QFont::Normal, t.neutrals.muted);
    // Same order as q.inputs: comment, in, out.
    const QString captions[] = {a.colComment(), a.colIn(), s.finance().expense()};
    for (int i = 0; i < q.inputs.size(); ++i) {
        q.inputs[i].first->setText(captions[i]);
        tabroStyleLabel(q.inputs[i].first, 12, QFont::Normal, t.neutrals.muted);
    }
    q.invoicesTitle->setText(a.invoicesTitle());
    tabroStyleLabel(q.invoicesTitle, 14, QFont::DemiBold, t.neutrals.text);
    q.invoicesAuto->setLabel(a.invoicesAuto());
    q.invoicesNone->setText(a.invoicesNone());
    tabroStyleLabel(q.invoicesNone, 13, QFont::Normal, t.neutrals.muted);
    q.post->setLabel(s.finance().post());
    // The texts that depend on the form's state, such as the date, the side and the message, are
    // set there and need the new language and theme as well.
    _apply();
}

std::optional<Money> RegisterQuickEntry::_inSum() const {
    return Money::tryInput(_q.in->text());
}

std::optional<Money> RegisterQuickEntry::_outSum() const {
    return Money::tryInput(_q.out->text());
}

// Sums what is ticked without regard to the outgoing sum; whether it is too much or too little is
// judged by _problem and _hint.
Money RegisterQuickEntry::_allocated() const {
    Money total = Money::zero;
    for (const auto& [id, amount] : _allocations)
        total = total + amount;
    return total;
}

// Returns the first reason that forbids posting, or nothing. Missing or zero sums are no problem
// here; ready() deals with them.
std::optional<QString> RegisterQuickEntry::_problem() const {
    const AccountantTexts& a = Strings::of(this).accountant();
    const std::optional<Money> in = _inSum();
    const std::optional<Money> out = _outSum();
    if (positive(in) && positive(out))
        return a.quickOneSum();
    if (positive(in) && isSupplier(_side))
        return a.quickSupplierOut();
    // kind is optional, and an empty one compares unequal, so a side without a kind passes.
    if (positive(out) && _side && _side->kind == u"REVENUE")
        return a.directionExpenseHint(_side->name);
    // Invoices may not take more than is paid: with 100 going out and 130 ticked, the message
    // names 30. Too little ticked is just a hint.
    if (positive(out) && isSupplier(_side) && _allocated() > *out)
        return a.invoicesOver(tenge(_allocated() - *out));
    return std::nullopt;
}

// Remarks that leave the post button working, unlike those of _problem. _apply asks for them only
// when there is neither a problem nor a post error to show.
std::optional<QString> RegisterQuickEntry::_hint() const {
    const AccountantTexts& a = Strings::of(this).accountant();
    const std::optional<Money> in = _inSum();
    const std::optional<Money> out = _outSum();
    if (positive(in) && _side && _side->kind && *_side->kind != u"REVENUE" && *_side->kind != u"FINANCING")
        return a.directionIncomeHint(_side->name);
    // Waits for _openItems, because while they load nothing can be ticked and the whole sum would
    // be shown as left over. With 100 going out and 60 ticked it names 40.
    if (positive(out) && isSupplier(_side) && _openItems && _allocated() < *out)
        return a.invoicesLeft(tenge(*out - _allocated()));
    return std::nullopt;
}

bool RegisterQuickEntry::ready() const {
    // The inequality asks for exactly one positive sum, so an empty form is not ready either.
    // While a post is running _busy holds back a second one.
    return _side && positive(_inSum()) != positive(_outSum()) && !_problem() && !_busy;
}

// Setting a field's text inside change emits textChanged and enters this method again. The outer
// _apply runs last and shows the finished state.
void RegisterQuickEntry::_edit(const std::function<void()>& change) {
    change();
    _postError.reset();
    _apply();
}

void RegisterQuickEntry::_apply() {
    QuickEntryParts& q = _q;
    const Strings& s = Strings::of(this);
    const AccountantTexts& a = s.accountant();
    const TabroTheme& t = TabroTheme::of(this);
    q.date->setParams({.label = s.finance().date(),
                       .value = dmyDate(_date),
                       .icon = TabroIcon::named(u"calendar_today"),
                       .onTap = [this] { _pickDate(); }});
    // Without loaded sides the field gets an empty action, since the picker has nothing to offer
    // yet.
    q.side->setParams(
        {.label = a.colSide(),
         .value = _side ? _side->name + u", "_s + sideNote(a, *_side).toLower() : a.quickSideHint(),
         .icon = TabroIcon::named(u"search"),
         .onTap =
             _screen.sides() ? std::function<void()>([this] { _chooseSide(); }) : std::function<void()>(),
         .dim = !_side});

    // The invoices of a supplier side once loaded.
    const bool invoices = isSupplier(_side) && _openItems;
    // _openItems tells two cases apart: no value means not loaded and hides the block, an empty
    // list means loaded with nothing open and shows the note instead of the rows.
    q.invoices->setVisible(invoices);
    if (invoices) {
        _rebuildInvoices();
        const bool any = !_openItems->isEmpty();
        q.invoicesAuto->setVisible(any);
        q.invoicesAuto->setAction(_outSum() ? std::function<void()>([this] { _allocateOldest(); })
                                            : std::function<void()>());
        q.invoicesNone->setVisible(!any);
        // Rows and items match by position, which holds because _rebuildInvoices has just brought
        // the rows in line with the item ids.
        for (int i = 0; i < q.invoiceChecks.size() && i < _openItems->size(); ++i) {
            const SupplierOpenItem& item = (*_openItems)[i];
            const Money* share = allocationOf(_allocations, item.id);
            auto [box, rest] = q.invoiceChecks[i];
            // Setting the tick from code would emit toggled, and _toggleItem would change the
            // allocations and come back here. The blocker keeps that signal for the user's own
            // clicks.
            const QSignalBlocker quiet(box);
            box->setChecked(share != nullptr);
            rest->setText(a.invoiceRest(tenge(remainingOf(item)),
                                        share ? std::optional<QString>(tenge(*share)) : std::nullopt));
            tabroStyleLabel(rest, 12, QFont::Normal, t.neutrals.muted);
        }
    }

    // One message line: the problem, else the post error, else the hint.
    const std::optional<QString> problem = _problem();
    const std::optional<QString> hint = problem || _postError ? std::nullopt : _hint();
    const std::optional<QString> shown = problem ? problem : _postError ? _postError : hint;
    // The object name follows the kind of message, so an error and a hint can be told apart from
    // outside although one label shows both.
    q.message->setObjectName(problem || _postError ? u"quickError"_s : u"quickHint"_s);
    q.message->setText(shown.value_or(QString()));
    q.message->setVisible(shown.has_value());
    tabroStyleLabel(q.message, 13, QFont::Normal, problem || _postError ? t.problem.foreground : t.neutrals.muted);
    // Worked out again on each pass, so the button loses its action as soon as the line stops
    // being ready.
    q.post->setAction(ready() ? std::function<void()>([this] { _post(); }) : std::function<void()>());
}

// The rows are made again only when other items came.
void RegisterQuickEntry::_rebuildInvoices() {
    QuickEntryParts& q = _q;
    QStringList ids;
    for (const SupplierOpenItem& item : *_openItems)
        ids << item.id;
    QStringList shown;
    for (QWidget* row : q.invoiceRowWidgets)
        shown << row->property("itemId").toString();
    // More than a saving: ticking a box leads here from that box's own signal, and deleting the
    // rows at that point would destroy the sender while it is still emitting.
    if (ids == shown && q.invoiceRowWidgets.size() == ids.size())
        return;
    for (QWidget* row : q.invoiceRowWidgets)
        delete row;
    // Both lists point to widgets deleted just above, so they are emptied before new rows are
    // added.
    q.invoiceRowWidgets.clear();
    q.invoiceChecks.clear();
    for (const SupplierOpenItem& item : *_openItems) {
        const QString& id = item.id;
        auto* row = new QWidget(q.invoices);
        row->setProperty("itemId", id);
        auto* stack = new QVBoxLayout(row);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        auto* box = new QCheckBox(itemTitle(item), row);
        box->setObjectName(u"quickInvoice-"_s + id);
        QLabel* rest = tabroMakeLabel(row, QString());
        rest->setObjectName(u"quickInvoiceRest-"_s + id);
        rest->setContentsMargins(24, 0, 0, 0);
        stack->addWidget(box);
        stack->addWidget(rest);
        q.invoiceRows->addWidget(row);
        q.invoiceRowWidgets.append(row);
        q.invoiceChecks.append(qMakePair(box, rest));
        connect(box, &QCheckBox::toggled, this, [this, item](bool on) { _toggleItem(item, on); });
    }
}

void RegisterQuickEntry::_pickDate() {
    _calls.run(kQuickDateKey, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = financeNow().date();
        // Offers days from 1 January five years back up to today, so no future day can be picked.
        // A closed picker leaves the date as it was.
        auto pickCall = showTabroDatePicker(
            &_screen,
            TabroDateParams{.first = QDate(today.year() - 5, 1, 1), .last = today, .initial = _date});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (day)
            _edit([&] { _date = *day; });
    });
}

void RegisterQuickEntry::_chooseSide() {
    // The flow below dereferences the sides, so it must not start without them.
    if (!_screen.sides())
        return;
    _calls.run(kQuickSideKey, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickRegisterSide(&_screen, _controller, *_screen.sides());
        const std::optional<RegisterSide> picked = co_await ticket.step(pickCall);
        if (picked)
            setSide(*picked);
    });
}

void RegisterQuickEntry::setSide(std::optional<RegisterSide> side) {
    // Shares and open items belong to the previous supplier. They go in the same edit as the side,
    // so the old invoices are never shown under the new name.
    _edit([&] {
        _side = std::move(side);
        _allocations.clear();
        _openItems.reset();
    });
    if (isSupplier(_side))
        _loadOpenItems(_side->id);
    else
        _calls.drop(kOpenItemsKey);
}

void RegisterQuickEntry::_loadOpenItems(QString supplierId) {
    _calls.run(kOpenItemsKey, [this, supplierId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QList<SupplierOpenItem> items;
        try {
            auto itemsCall = SupplierDebtsApi(_controller).supplierOpenItems(supplierId);
            items = (co_await ticket.step(itemsCall)).items;
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // No invoices to show: the payment goes as an advance unless another side is picked.
            items.clear();
        }
        // The side may have changed while the answer was on its way. If supplier A was picked and
        // then B, the answer for A finds another id here and is discarded.
        if (!_side || _side->id != supplierId)
            co_return;
        _openItems = items;
        _apply();
    });
}

void RegisterQuickEntry::_toggleItem(const SupplierOpenItem& item, bool ticked) {
    const QString& id = item.id;
    _edit([&] {
        // An earlier share of this item goes first, whether it is being ticked or unticked. That
        // rules out duplicates and keeps it out of _allocated() below. Stepping i back after a
        // removal keeps the next element from being skipped.
        for (int i = 0; i < _allocations.size(); ++i)
            if (_allocations[i].first == id)
                _allocations.removeAt(i--);
        if (!ticked)
            return;
        const Money remaining = remainingOf(item);
        // Takes the whole remainder unless less of the outgoing sum is free. With 100 out, 70
        // allocated and 50 remaining, the share is 30. With nothing free it stays 50, and _problem
        // then reports the excess and blocks the post.
        Money share = remaining;
        if (const std::optional<Money> out = _outSum()) {
            const Money free = *out - _allocated();
            if (free.isPositive() && free < remaining)
                share = free;
        }
        _allocations.append(qMakePair(id, share));
    });
}

void RegisterQuickEntry::_allocateOldest() {
    const std::optional<Money> out = _outSum();
    if (!out || !_openItems)
        return;
    _edit([&] {
        // Replaces the ticks made by hand instead of adding to them.
        _allocations.clear();
        Money rest = *out;
        // The server lists the items oldest first.
        for (const SupplierOpenItem& item : *_openItems) {
            if (!rest.isPositive())
                break;
            const Money remaining = remainingOf(item);
            // Fills each item before going on to the next: 100 over remainders of 60, 30 and 50
            // gives 60, 30 and 10, after which the loop stops. If the items take less than the
            // sum, _hint names the rest.
            const Money share = remaining <= rest ? remaining : rest;
            _allocations.append(qMakePair(item.id, share));
            rest = rest - share;
        }
    });
}

void RegisterQuickEntry::_post() {
    // Entering money by hand needs its right; without it nothing is sent.
    if (!ready() || !FinanceApi(_controller).canCreateTransactions())
        return;
    const std::optional<Money> in = _inSum();
    const bool incoming = positive(in);
    const RegisterSide side = *_side;
    // ready() has established that exactly one sum is positive, so when the incoming one isn't,
    // the outgoing one has a value to dereference.
    RegisterEntry entry{.date = _date,
                        .direction = incoming ? u"IN"_s : u"OUT"_s,
                        .amount = incoming ? *in : *_outSum(),
                        .counterAccountId = {},
                        .categoryId = {},
                        .supplierId = {},
                        .documentId = {},
                        .openingLineId = {},
                        .allocations = {},
                        .comment = _q.comment->text().trimmed()};
    // Fills the one id field that matches the side's type; the others stay empty.
    if (side.type == u"ACCOUNT" || side.type == u"PETTY")
        entry.counterAccountId = side.id;
    else if (side.type == u"CATEGORY")
        entry.categoryId = side.id;
    else if (side.type == u"SUPPLIER")
        entry.supplierId = side.id;
    if (side.type == u"SUPPLIER") {
        for (const auto& [id, amount] : _allocations) {
            // Whether a share belongs to an opening item is not kept with the allocation, so it is
            // looked up in the loaded items by id.
            bool opening = false;
            if (_openItems)
                for (const SupplierOpenItem& item : *_openItems)
                    if (item.id == id)
                        opening = item.opening();
            entry.allocations.append({.id = id, .opening = opening, .amount = amount});
        }
    }
    // Entry, key and side are copied into the flow, so typing during the request does not alter
    // what is being sent.
    const QString key = _draftKey;
    // Takes the action off the button before the request starts; Enter in a field is stopped as
    // well, because _post asks ready() first.
    _edit([&] { _busy = true; });
    _calls.run(kPostKey, [this, entry, key, side](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_controller;
        // A handler can't contain co_await, so the exception is kept and dealt with after the try
        // block, where the reload can be awaited.
        std::exception_ptr failure;
        AccountRegisterLine answer;
        try {
            auto postCall = FinanceApi(*c).registerEntry(_screen._id(), entry, key);
            answer = co_await ticket.step(postCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        const Strings& s = Strings::of(&_screen);
        if (!failure) {
            noteRegisterSide(*c, side.id);
            // The next line is a new entry and gets a new key. The date stays, so several lines of
            // one day can be entered in a row.
            _edit([&] {
                _busy = false;
                _newDraftKey();
                _side.reset();
                _openItems.reset();
                _allocations.clear();
                for (QLineEdit* field : {_q.comment, _q.in, _q.out})
                    field->clear();
            });
            showInfo(&_screen, s.accountant().quickAdded() + u": "_s +
                                   s.accountant().kinds().value(answer.kind).value_or(QString()));
            auto reloadCall = _screen._reload();
            co_await ticket.step(reloadCall);
            co_return;
        }
        // Set without _edit, so nothing is redrawn yet; both ways out of the failure part call
        // _apply themselves, once the key and the error text are settled.
        _busy = false;
        std::optional<ApiException> refusal;
        // Rethrowing is the way to look at the type of a stored exception. Anything other than an
        // ApiException leaves refusal empty, and the key is then kept.
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& e) {
            refusal = e;
        } catch (...) {
        }
        if (refusal && refusal->code == u"IDEMPOTENCY_KEY_REUSED") {
            // An earlier attempt under this key was recorded: the register shows it, the form
            // keeps what is typed, and only the next post is a new line.
            _newDraftKey();
            _apply();
            auto reloadCall = _screen._reload();
            co_await ticket.step(reloadCall);
            if (MessageArea* area = MessageArea::of(&_screen))
                area->showMessage(PageMessage{.text = s.operationRecorded(),
                                              .key = u"operationRecorded"_s,
                                              .duration = std::chrono::milliseconds(10000)});
            co_return;
        }
        const FieldErrorList fields = fieldErrors(failure);
        // Shows the text of the first field error if the answer names fields, and a general
        // message otherwise. The next edit clears it.
        _postError = fields.isEmpty() ? errorMessage(failure, s) : fields.first().second;
        // A definite refusal ends this draft's key; an attempt that may have been recorded (no
        // answer, a server failure, a timeout, too many requests) keeps it for the retry.
        if (refusal && definiteRefusal(*refusal))
            _newDraftKey();
        _apply();
    });
}

void RegisterQuickEntry::fill(const AccountRegisterLine& entry) {
    _edit([&] {
        _side = _screen._sideOf(entry);
        _q.comment->setText(entry.comment.value_or(QString()));
        // The sign decides the field: -1500 goes as 1500 into the outgoing sum, 1500 into the
        // incoming one, and a missing amount empties both. The other field is cleared so that two
        // sums can't meet. The form's date is left alone.
        const QString amount = entry.amount.value_or(QString());
        if (amount.startsWith(u'-')) {
            _q.in->clear();
            _q.out->setText(amountInputText(amount.mid(1)));
        } else {
            _q.in->setText(amount.isEmpty() ? QString() : amountInputText(amount));
            _q.out->clear();
        }
        // What is filled in is a new entry, even when it repeats an old one, so it must not go out
        // under a key that an earlier attempt may have used.
        _newDraftKey();
        _allocations.clear();
        _openItems.reset();
    });
    // As in setSide, a supplier needs its open items loaded, and for any other side a load still
    // running is dropped.
    if (isSupplier(_side))
        _loadOpenItems(_side->id);
    else
        _calls.drop(kOpenItemsKey);
}

#include "moc_register_quick_entry.cpp"
