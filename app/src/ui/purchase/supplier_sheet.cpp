/*
 * Shows one supplier as a sheet with its payment delay, its positions with a price editor opened
 * between their rows, a form for a new position, and the journal of price changes. The constructor
 * builds the lasting widgets and starts the load; after that, handlers change the state members
 * and call apply(), which derives visibility, captions and button actions from them. Rows are
 * rebuilt apart from that by _fillPositions() and _fillJournal(), which have to run before apply()
 * whenever their data changes. Opening the price editor, the delay editor or the new position's
 * form closes the other two. Both saves share the _saving flag.
 */
#include "ui/purchase/supplier_sheet.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "state/common/business_controller.h"
#include "state/stock/opening_balance.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/finance/finance_common.h"
#include "ui/purchase/supplier_forms.h"
#include "ui/purchase/supplier_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The chips appear in this order. The last, empty entry stands for a reason in the user's own
// words, so _reason has three states: unset (nothing chosen), empty (own words) and a code.
const QStringList kReasonCodes{u"SUPPLIER_RAISED"_s, u"NEW_CONTRACT"_s, u"INPUT_ERROR"_s, QString()};

const MenuTexts& texts(const QWidget* w) {
    return Strings::of(w).menu();
}

// A price as the catalogue writes it: exact, the fraction only when it is not zero.
QString priceText(const std::optional<QString>& price) {
    // An absent price gives an empty text. The callers here test for a price first, because they
    // word its absence themselves.
    if (!price)
        return {};
    return tenge(*price);
}

} // namespace

// Without a code the typed reason is shown unchanged, or nothing when it is blank too. With a code
// the wording comes from the code, and the reason only adds its note: a reason "Contract: from
// May" gives the code's wording, then " · from May".
std::optional<QString> priceReasonText(const MenuTexts& texts, const std::optional<QString>& code,
                                       const std::optional<QString>& reason) {
    if (!code || code->isEmpty()) {
        if (!reason || reason->isEmpty())
            return std::nullopt;
        return *reason;
    }
    QString text = texts.priceReason(*code);
    if (reason) {
        // The first ": " is the cut, so "A: b: c" leaves the note "b: c". A reason without this
        // separator adds nothing once there is a code.
        const qsizetype cut = reason->indexOf(u": "_s);
        if (cut >= 0) {
            // The 2 skips the colon and the blank. A note of blanks alone is dropped, so no
            // dangling separator is shown.
            const QString note = reason->mid(cut + 2).trimmed();
            if (!note.isEmpty())
                text += u" · "_s + note;
        }
    }
    return text;
}

// ---- position rows -----------------------------------------------------------------------------

PositionRows::PositionRows(QWidget* parent)
    : TabroShapedRows<PositionRow>(
          [](const PositionRow& row) {
              // The button is optional: _fillPositions() leaves it out for the position being
              // edited and for users who may not manage suppliers.
              TabroRowShape shape{.title = row.name, .subtitle = row.price, .wrap = true};
              if (row.button)
                  shape.parts.push_back(*row.button);
              return shape;
          },
          parent) {
    setDividers(true);
}

// ---- the sheet ---------------------------------------------------------------------------------

SupplierSheet::SupplierSheet(BusinessController& controller, SupplierRecord supplier, QWidget* parent)
    : AppScreen(controller, parent), _supplier(std::move(supplier)) {
    setObjectName(u"supplierSheet"_s);
    auto* outer = supplier_parts::column(this, 0);
    auto* content = new QWidget;
    auto* column = supplier_parts::column(content, 14);
    column->setContentsMargins(20, 20, 20, 20);
    _scroll = new QScrollArea(this);
    // The constructor's parameter has already been moved from, so the record is read from
    // _supplier here and below.
    _scroll->setObjectName(u"supplierSheet-"_s + _supplier.id);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(content);
    outer->addWidget(_scroll);

    _title = tabroMakeLabel(content, QString());
    inkLabel(_title, 22, 700, LabelInk::text);
    _title->setTextFormat(Qt::PlainText);
    _title->setObjectName(u"supplierTitle"_s);
    column->addWidget(_title);

    // The pages are the load error, the spinner and the body. apply() picks one by its pointer, so
    // the order in which they are added carries no meaning.
    _stack = new QStackedWidget(content);
    column->addWidget(_stack);
    column->addStretch(1);
    // Within the constructor this local hides the file's texts() function.
    BoundTexts& texts = boundTexts(this);
    _error = new TabroLoadError({.onRetry = [this] { _load(); }, .retryKey = u"supplierRetry"_s});
    _error->setObjectName(u"supplierLoadError"_s);
    texts.bind(_error, [error = _error](const Strings& s) { error->setTitle(s.menu().supplierNotLoaded()); });
    _stack->addWidget(_error);
    auto* spinnerBox = new QWidget;
    auto* spinnerColumn = supplier_parts::column(spinnerBox, 0);
    spinnerColumn->addWidget(new TabroSpinner(36), 0, Qt::AlignHCenter | Qt::AlignTop);
    _spinner = spinnerBox;
    _spinner->setObjectName(u"supplierLoading"_s);
    _stack->addWidget(_spinner);

    _body = new QWidget;
    _bodyColumn = supplier_parts::column(_body, 12);
    _stack->addWidget(_body);

    // The payment delay card.
    auto* delayBody = new QWidget;
    auto* delayColumn = supplier_parts::column(delayBody, 10);
    auto* delayTop = new QHBoxLayout;
    delayTop->setSpacing(12);
    auto* delayTexts = new QVBoxLayout;
    delayTexts->setSpacing(2);
    auto* delayCaption = tabroMakeLabel(delayBody, QString());
    inkLabel(delayCaption, 13, 400, LabelInk::muted);
    texts.text(delayCaption, &MenuTexts::paymentDelay);
    _delayValue = tabroMakeLabel(delayBody, QString());
    inkLabel(_delayValue, 16, 600, LabelInk::text);
    _delayValue->setObjectName(u"supplierPaymentDelayValue"_s);
    delayTexts->addWidget(delayCaption);
    delayTexts->addWidget(_delayValue);
    delayTop->addLayout(delayTexts, 1);
    // Made without a caption or an action: apply() supplies both, since they depend on the rights
    // and on what is open.
    _editDelay = new TabroButton({.kind = TabroButtonKind::secondary, .compact = true, .key = u"editPaymentDelay"_s});
    delayTop->addWidget(_editDelay, 0, Qt::AlignVCenter);
    auto* closeDelay = new TabroCloseButton([this] { _openDelay(false); });
    closeDelay->setObjectName(u"closePaymentDelay"_s);
    _closeDelay = closeDelay;
    delayTop->addWidget(_closeDelay, 0, Qt::AlignVCenter);
    delayColumn->addLayout(delayTop);
    _delayEditor = new QWidget;
    auto* editorColumn = supplier_parts::column(_delayEditor, 10);
    // Three characters are enough for the limit of 365, yet they also let 366 to 999 through,
    // which _delayMissing() then turns down.
    _delayField = supplier_parts::field(u"supplierPaymentDelay"_s, 3);
    // Running apply() on each change keeps the save button's missing text in step with what is
    // typed.
    connect(_delayField, &QLineEdit::textChanged, this, [this] { apply(); });
    auto* delayGroup = new TabroFieldGroup({.note = QString(), .child = _delayField});
    texts.bind(delayGroup, [delayGroup](const Strings& s) {
        delayGroup->setTexts(s.menu().paymentDelayDays(), s.menu().paymentDelayHelp());
    });
    editorColumn->addWidget(delayGroup);
    _saveDelayButton = new TabroButton({.fullWidth = true, .key = u"savePaymentDelay"_s});
    editorColumn->addWidget(_saveDelayButton);
    delayColumn->addWidget(_delayEditor);
    auto* delayCard = new TabroCard({.child = delayBody});
    delayCard->setObjectName(u"supplierPaymentDelayCard"_s);
    _bodyColumn->addWidget(delayCard);

    // Positions: the rows above the one being edited, its editor, the rows below.
    auto* itemsHeading = tabroMakeLabel(_body, QString());
    inkLabel(itemsHeading, 17, 700, LabelInk::text);
    texts.text(itemsHeading, &MenuTexts::supplierItems);
    _bodyColumn->addWidget(itemsHeading);
    _noItems = tabroMakeLabel(_body, QString());
    inkLabel(_noItems, 14, 400, LabelInk::muted);
    _noItems->setObjectName(u"noSupplierItems"_s);
    texts.text(_noItems, &MenuTexts::noSupplierItems);
    _bodyColumn->addWidget(_noItems);
    auto* positionsBody = new QWidget;
    auto* positionsColumn = supplier_parts::column(positionsBody, 0);
    _above = new PositionRows(positionsBody);
    _above->setObjectName(u"supplierItems"_s);
    positionsColumn->addWidget(_above);
    // One editor serves all positions and stays in place; _fillPositions() parts the rows around
    // it. Refilling the rows therefore leaves the typed price and reason alone.
    _priceEditor = new QWidget(positionsBody);
    _priceEditor->setObjectName(u"priceEditor"_s);
    auto* priceColumn = supplier_parts::column(_priceEditor, 10);
    priceColumn->setContentsMargins(12, 0, 12, 12);
    _priceField = supplier_parts::field(u"newPrice"_s, 24);
    connect(_priceField, &QLineEdit::textChanged, this, [this] { apply(); });
    auto* priceGroup = new TabroFieldGroup({.child = _priceField});
    texts.bind(priceGroup, [priceGroup](const Strings& s) { priceGroup->setTexts(s.menu().newPrice()); });
    priceColumn->addWidget(priceGroup);
    _whyCaption = tabroMakeLabel(_priceEditor, QString());
    inkLabel(_whyCaption, 14, 600, LabelInk::text);
    texts.text(_whyCaption, &MenuTexts::whyPrice);
    priceColumn->addWidget(_whyCaption);
    // Starts empty; apply() puts the chips in while a position that already has a price is being
    // edited.
    _reasons = new TabroChipRow({}, 8, _priceEditor);
    _reasons->setObjectName(u"priceReasons"_s);
    priceColumn->addWidget(_reasons);
    _ownField = supplier_parts::field(u"ownPriceReason"_s, 500);
    connect(_ownField, &QLineEdit::textChanged, this, [this] { apply(); });
    _ownGroup = new TabroFieldGroup({.child = _ownField});
    texts.bind(_ownGroup, [group = _ownGroup](const Strings& s) { group->setTexts(s.menu().ownReason()); });
    priceColumn->addWidget(_ownGroup);
    auto* saveRow = new QHBoxLayout;
    saveRow->setSpacing(8);
    _savePriceButton = new TabroButton({.fullWidth = true, .key = u"savePrice"_s});
    saveRow->addWidget(_savePriceButton, 1);
    auto* cancelPrice = new TabroCloseButton([this] { _edit(std::nullopt); });
    cancelPrice->setObjectName(u"cancelPrice"_s);
    saveRow->addWidget(cancelPrice, 0, Qt::AlignTop);
    priceColumn->addLayout(saveRow);
    positionsColumn->addWidget(_priceEditor);
    _below = new PositionRows(positionsBody);
    _below->setObjectName(u"supplierItemsBelow"_s);
    positionsColumn->addWidget(_below);
    _positionsCard = new TabroCard({.child = positionsBody, .padding = QMargins(4, 4, 4, 4)});
    _positionsCard->setObjectName(u"supplierItemsCard"_s);
    _bodyColumn->addWidget(_positionsCard);

    _newItem = new TabroButton({.action = [this] { _add(true); },
                                .glyph = TabroIcon::named(u"add"),
                                .kind = TabroButtonKind::secondary,
                                .compact = true,
                                .key = u"newSupplierItem"_s});
    texts.text(_newItem, &MenuTexts::newSupplierItem);
    _bodyColumn->addWidget(_newItem, 0, Qt::AlignLeft);
    // An empty place that holds the new position's form only while it is open: _add() puts it in
    // and apply() takes it out.
    _formSlot = new QVBoxLayout;
    _formSlot->setContentsMargins(0, 0, 0, 0);
    _bodyColumn->addLayout(_formSlot);

    // The journal.
    auto* journalHeading = tabroMakeLabel(_body, QString());
    inkLabel(journalHeading, 17, 700, LabelInk::text);
    texts.text(journalHeading, &MenuTexts::priceJournal);
    _bodyColumn->addWidget(journalHeading);
    // Its options are the loaded positions, so _fillPositions() sets them together with the rows.
    _journalSelect = new TabroSelect({});
    _journalSelect->setObjectName(u"journalItem"_s);
    _journalGroup = new TabroFieldGroup({.child = _journalSelect});
    texts.bind(_journalGroup, [group = _journalGroup](const Strings& s) { group->setTexts(s.menu().itemColumn()); });
    _bodyColumn->addWidget(_journalGroup);
    // No text is bound here, because the wording depends on whether a filter is chosen; apply()
    // sets it.
    _noChanges = tabroMakeLabel(_body, QString());
    inkLabel(_noChanges, 14, 400, LabelInk::muted);
    _noChanges->setObjectName(u"noPriceChanges"_s);
    _bodyColumn->addWidget(_noChanges);
    auto* journalBody = new QWidget;
    auto* journalColumn = supplier_parts::column(journalBody, 0);
    _journalList = new TabroRowList({}, journalBody);
    _journalList->setObjectName(u"priceJournal"_s);
    journalColumn->addWidget(_journalList);
    _journalCard = new TabroCard({.child = journalBody, .padding = QMargins(4, 4, 4, 4)});
    _journalCard->setObjectName(u"priceJournalCard"_s);
    _bodyColumn->addWidget(_journalCard);

    // With no positions read yet, this first apply() turns the stack to the spinner. Without it
    // the stack would stay on the page added first, the load error, until the answer came.
    apply();
    restyle();
    _load();
}

// The pointer leads into _positions and dies when a load replaces the list, so copy the position
// before waiting for an answer, as _save() does. The result is null before the first load and for
// a position no longer in the list.
const SupplierProduct* SupplierSheet::_position(const QString& id) const {
    if (!_positions)
        return nullptr;
    for (const SupplierProduct& p : *_positions)
        if (p.id == id)
            return &p;
    return nullptr;
}

// Tells a change of price from a first price. Only a change needs a reason, so _missing(), _save()
// and apply() all ask here.
bool SupplierSheet::_hasPrice() const {
    const SupplierProduct* p = _editing ? _position(*_editing) : nullptr;
    return p && p->terms && p->terms->price;
}

void SupplierSheet::_load() {
    BusinessController* c = &controller();
    const QString id = _supplier.id;
    // The filter is copied so that, once the answers are in, it can be compared with the one
    // chosen by then.
    const std::optional<QString> filter = _filter;
    calls().run(u"load"_s, [this, c, id, filter](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto productsCall = PurchaseApi(*c).supplierProducts(id);
            // Both answers are awaited before either is stored. If the journal fails after the
            // positions have arrived, neither list changes, and on a first load the sheet shows
            // the error page.
            const QList<SupplierProduct> products = co_await ticket.step(productsCall);
            auto journalCall = PurchaseApi(*c).supplierPriceJournal(id, filter);
            QList<PriceChangeEntry> journal = co_await ticket.step(journalCall);
            _positions = products;
            // A filter chosen meanwhile asked for its own journal.
            if (_filter == filter)
                _journal = std::move(journal);
            _loadFailed = false;
        } catch (const TabroFlowEnded&) {
            // Passed on so that the catch below does not take the end of the flow for a failed
            // load and go on to fill the rows.
            throw;
        } catch (...) {
            // What was shown stays; without positions the panel offers a retry.
            _loadFailed = true;
        }
        // Reached after a failure too: the rows are then refilled from the lists already held, and
        // apply() shows the error page only if there are no positions at all.
        _fillPositions();
        _fillJournal();
        apply();
    });
}

void SupplierSheet::_edit(std::optional<QString> positionId) {
    // Only opening closes the new position's form and the delay editor. Closing, as after a
    // finished save, leaves those two as they are.
    if (positionId) {
        _adding = false;
        _editingDelay = false;
    }
    _editing = positionId;
    // Clearing a field that holds text fires textChanged and runs apply() at once, with the old
    // reason still set and the rows not yet parted. The apply() at the end settles the state.
    _priceField->clear();
    _ownField->clear();
    // Reset rather than emptied, since an empty _reason would mean that the own words chip is
    // chosen.
    _reason.reset();
    // Comes before apply(), which reads the row lists to decide which of them to show.
    _fillPositions();
    apply();
    if (_editing)
        _priceField->setFocus();
}

void SupplierSheet::_add(bool open) {
    if (open) {
        _adding = true;
        _editing.reset();
        _editingDelay = false;
        // The row that was being edited gets its button back, and the rows below it rejoin the
        // upper list.
        _fillPositions();
        // Made as the user asks for it, so that nothing else ever makes the form anew.
        if (!_form) {
            _form = new NewSupplierItemForm(
                controller(), _supplier.id,
                [this](const SupplierProduct&) {
                    // The product handed over is not used: the form is closed, and the reload
                    // brings the position in with the rest of the list.
                    _add(false);
                    _load();
                },
                [this] { _add(false); });
            _formSlot->addWidget(_form);
            _form->show();
        }
    } else {
        // Only the flag drops here. apply() removes the form, so a loss of rights, which clears
        // the same flag, ends in the same way.
        _adding = false;
    }
    apply();
}

void SupplierSheet::_openDelay(bool open) {
    if (open) {
        _editingDelay = true;
        _adding = false;
        _editing.reset();
        _fillPositions();
        // Starts from the current delay, or blank when there is none. _editingDelay is already
        // set, so an apply() fired by the change of text sees the editor as open.
        _delayField->setText(_supplier.paymentDelayDays ? QString::number(*_supplier.paymentDelayDays) : QString());
    } else {
        _editingDelay = false;
    }
    apply();
    if (_editingDelay)
        _delayField->setFocus();
}

// Blank is accepted and stands for no delay. Otherwise the text must be a whole number from 0 to
// 365: "14" passes, while "400" has the right form but is over the limit and "1a" is no number, so
// both give the missing text.
std::optional<QString> SupplierSheet::_delayMissing() const {
    if (_delayField->text().trimmed().isEmpty() || supplier_parts::wholeDays(_delayField->text(), 365))
        return std::nullopt;
    return texts(this).missingPaymentDelay();
}

// Gives the first thing that still keeps the price from being saved, or none when it can be: the
// price itself, then a chosen reason, then the text of an own reason.
std::optional<QString> SupplierSheet::_missing() const {
    const MenuTexts& t = texts(this);
    if (!openingPriceOrNull(_priceField->text()))
        return t.missingPrice();
    if (_hasPrice()) {
        if (!_reason)
            return t.missingPriceReason();
        // Blanks at the ends do not count: " ab " is two characters and is refused, "abc" is
        // enough.
        if (_reason->isEmpty() && _ownField->text().trimmed().size() < 3)
            return t.missingReason();
    }
    return std::nullopt;
}

void SupplierSheet::_save() {
    // The dereferences below rest on this test: once _missing() gives none, the price can be read
    // and, for a position that has a price, _reason is set.
    if (_saving || _missing() || !_editing)
        return;
    const SupplierProduct* position = _position(*_editing);
    if (!position)
        return;
    // A copy, because a load finishing during the save may replace the list that position points
    // into.
    const SupplierProduct product = *position;
    const QString price = *openingPriceOrNull(_priceField->text());
    std::optional<QString> reason;
    std::optional<QString> code;
    if (_hasPrice()) {
        // A change of price sends either the own text or the code, never both. A first price sends
        // neither.
        if (_reason->isEmpty())
            reason = _ownField->text().trimmed();
        else
            code = *_reason;
    }
    // Set before apply(), so that both save buttons lose their action while the request runs.
    _saving = true;
    apply();
    BusinessController* c = &controller();
    calls().run(u"save"_s, [this, c, product, price, reason, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = guard(this, [c, product, price, reason, code] {
            return PurchaseApi(*c).changeSupplierPrice(product, price, reason, code);
        });
        const bool saved = co_await ticket.step(saveCall);
        _saving = false;
        // The editor stays open with the price and reason as typed, and apply() gives the buttons
        // their action back.
        if (!saved) {
            apply();
            co_return;
        }
        showInfo(this, texts(this).priceSaved());
        _edit(std::nullopt);
        // The answer only says that the save went through, so the new price and its journal entry
        // come from a fresh load. Until then the row shows the old price.
        _load();
    });
}

void SupplierSheet::_saveDelay() {
    if (_saving || _delayMissing())
        return;
    // After the test above, none can only come from a blank field, and it is sent as such to leave
    // the supplier without a delay.
    const std::optional<int> days = supplier_parts::wholeDays(_delayField->text(), 365);
    _saving = true;
    apply();
    BusinessController* c = &controller();
    const SupplierRecord supplier = _supplier;
    calls().run(u"save"_s, [this, c, supplier, days](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall =
            guard(this, [c, supplier, days] { return PurchaseApi(*c).setSupplierPaymentDelay(supplier, days); });
        const std::optional<SupplierRecord> saved = co_await ticket.step(saveCall);
        _saving = false;
        if (saved) {
            // The returned record replaces the held one, so the title, the shown delay and the
            // next save all start from it.
            _supplier = *saved;
            _editingDelay = false;
            showInfo(this, texts(this).paymentDelaySaved());
        }
        apply();
    });
}

void SupplierSheet::_filterBy(const QString& value) {
    // The select's "all items" option carries an empty value, which becomes no filter here.
    const std::optional<QString> filter = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    if (_filter == filter)
        return;
    // Set before the request so that answers can be checked against the latest choice.
    _filter = filter;
    BusinessController* c = &controller();
    const QString id = _supplier.id;
    calls().run(u"journal"_s, [this, c, id, filter](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto journalCall = guard(this, [c, id, filter] { return PurchaseApi(*c).supplierPriceJournal(id, filter); });
        std::optional<QList<PriceChangeEntry>> journal = co_await ticket.step(journalCall);
        // An answer to an earlier choice is dropped: if the user picks one position and then
        // another, a late journal of the first does not replace that of the second.
        if (!journal || _filter != filter)
            co_return;
        _journal = std::move(*journal);
        _fillJournal();
        apply();
    });
}

void SupplierSheet::_fillPositions() {
    if (!_positions)
        return;
    const MenuTexts& t = texts(this);
    const bool manage = PurchaseApi::canManageSuppliers(controller());
    std::vector<PositionRows::Row> above;
    std::vector<PositionRows::Row> below;
    // Turns true only after the edited row has been placed, so that row stays above its editor.
    // With positions A, B and C and B edited, A and B go above and C below; with none edited, all
    // three go above.
    bool past = false;
    for (const SupplierProduct& product : *_positions) {
        const PositionFacts facts = PositionFacts::of(product);
        PositionRows::Row row{.key = u"supplierItem-"_s + product.id,
                              .name = facts.name,
                              .price = facts.price ? t.priceOf(priceText(facts.price), facts.purchaseUnit)
                                                   : t.withoutPrice()};
        // Matches no position while _editing is unset.
        const bool edited = _editing == product.id;
        if (manage && !edited) {
            const QString id = product.id;
            row.button = TabroCellPart{.key = u"changePrice-"_s + id,
                                       .kind = TabroPartKind::button,
                                       .text = t.changePrice(),
                                       .onPress = [this, id] { _edit(id); }};
        }
        (past ? below : above).push_back(std::move(row));
        if (edited)
            past = true;
    }
    _above->setRows(std::move(above));
    _below->setRows(std::move(below));
    std::vector<std::pair<QVariant, QString>> options{{QVariant(QString()), t.journalAllItems()}};
    for (const SupplierProduct& product : *_positions)
        options.emplace_back(QVariant(product.id), PositionFacts::of(product).name);
    // The value is taken from _filter, so refilling after a load keeps the user's choice.
    _journalSelect->setParams({.value = QVariant(_filter.value_or(QString())),
                               .options = std::move(options),
                               .onChanged = [this](const QVariant& value) { _filterBy(value.toString()); },
                               .label = t.itemColumn()});
}

void SupplierSheet::_fillJournal() {
    const MenuTexts& t = texts(this);
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(_journal.size()));
    for (const PriceChangeEntry& entry : _journal) {
        // A missing price stays none instead of becoming an empty text, so the title's wording can
        // tell a price that was absent before or after the change.
        const std::optional<QString> before = entry.priceBefore ? std::optional(priceText(entry.priceBefore)) : std::nullopt;
        const std::optional<QString> after = entry.priceAfter ? std::optional(priceText(entry.priceAfter)) : std::nullopt;
        // Holds only the facts that are present, so an entry without a reason reads as name and
        // time with no stray separator.
        QStringList facts;
        if (const std::optional<QString> why = priceReasonText(t, entry.reasonCode, entry.reason))
            facts << *why;
        if (entry.changedByName)
            facts << *entry.changedByName;
        const QString when = dmyHm(QVariant(entry.changedAt));
        if (!when.isEmpty())
            facts << when;
        rows.push_back({.key = u"priceChange-"_s + entry.id,
                        .title = t.priceChange(entry.supplierProductName, before, after),
                        .subtitle = facts.join(u" · "_s)});
    }
    _journalList->setRows(std::move(rows));
}

// Safe to repeat, and run on every keystroke in the price, reason and delay fields. For that
// reason it leaves the rows alone unless the user's rights have changed since the last run.
void SupplierSheet::apply() {
    const MenuTexts& t = texts(this);
    const bool manage = PurchaseApi::canManageSuppliers(controller());
    if (manage != _manage) {
        // The rights changed: the positions' buttons come or go.
        _manage = manage;
        // Without the right the new position's form goes too.
        if (!manage)
            _adding = false;
        _fillPositions();
    }
    _title->setText(_supplier.name);
    if (!_positions) {
        _stack->setCurrentWidget(_loadFailed ? static_cast<QWidget*>(_error) : _spinner);
        // Everything below dereferences _positions, so nothing that needs the list may move above
        // this return.
        return;
    }
    _stack->setCurrentWidget(_body);
    std::optional<QString> shownDays;
    if (_supplier.paymentDelayDays)
        shownDays = QString::number(*_supplier.paymentDelayDays);
    _delayValue->setText(t.paymentDelayValue(shownDays));
    _editDelay->setVisible(manage && !_editingDelay);
    _editDelay->setParams({.label = t.edit(),
                           .action = [this] { _openDelay(true); },
                           .kind = TabroButtonKind::secondary,
                           .compact = true,
                           .key = u"editPaymentDelay"_s});
    _closeDelay->setVisible(manage && _editingDelay);
    _delayEditor->setVisible(manage && _editingDelay);
    // While a save runs the action is an empty function; _saveDelay() tests _saving once more on
    // its own.
    _saveDelayButton->setParams({.label = t.save(),
                                 .action = _saving ? std::function<void()>() : [this] { _saveDelay(); },
                                 .fullWidth = true,
                                 .missing = _delayMissing(),
                                 .key = u"savePaymentDelay"_s});

    // The hint also gives way while the first position is being entered.
    _noItems->setVisible(_positions->isEmpty() && !_adding);
    _above->setVisible(!_above->rows().empty());
    _below->setVisible(!_below->rows().empty());
    // The position must still be in the list: if a reload no longer brings it, the editor hides
    // even though _editing is set.
    const bool editing = manage && _editing && _position(*_editing);
    _priceEditor->setVisible(editing);
    const bool hasPrice = _hasPrice();
    _whyCaption->setVisible(editing && hasPrice);
    _reasons->setVisible(editing && hasPrice);
    if (editing && hasPrice) {
        std::vector<TabroFilterChipParams> chips;
        for (const QString& code : kReasonCodes)
            chips.push_back({.label = t.priceReason(code),
                             .selected = _reason == code,
                             .onChanged =
                                 [this, code](bool) {
                                     // Worked out before _reason is overwritten, because it needs
                                     // the previous choice. Focus moves to the text field only
                                     // when the user switches to own words, not when that chip is
                                     // pressed again.
                                     const bool own = code.isEmpty() && _reason != code;
                                     _reason = code;
                                     apply();
                                     if (own)
                                         _ownField->setFocus();
                                 },
                             .key = u"priceReason-"_s + (code.isEmpty() ? u"OTHER"_s : code)});
        _reasons->setChips(std::move(chips));
    }
    // Both tests are needed: an unset _reason means no chip is chosen yet, and only a set but
    // empty one asks for the text.
    _ownGroup->setVisible(editing && hasPrice && _reason && _reason->isEmpty());
    _savePriceButton->setParams({.label = t.savePrice(),
                                 .action = _saving ? std::function<void()>() : [this] { _save(); },
                                 .fullWidth = true,
                                 .missing = _missing(),
                                 .key = u"savePrice"_s});
    _positionsCard->setVisible(!_positions->isEmpty());
    _newItem->setVisible(manage && !_adding);
    if (!_adding && _form) {
        // The form may be the sender of what closes it.
        _form->hide();
        // Takes the form off the sheet at once, while deleteLater() leaves it alive until the
        // handler that led here has returned. With _form cleared, the next opening makes a new
        // form.
        _form->setParent(nullptr);
        _form->deleteLater();
        _form = nullptr;
    }

    // With a single position there is nothing to choose between.
    _journalGroup->setVisible(_positions->size() > 1);
    _noChanges->setVisible(_journal.isEmpty());
    _noChanges->setText(_filter ? t.noItemPriceChanges() : t.noPriceChanges());
    _journalCard->setVisible(!_journal.isEmpty());
}

void SupplierSheet::retranslate() {
    // The positions' prices and buttons and the journal's rows are worded from what was read.
    _fillPositions();
    _fillJournal();
    // Last, because it shows or hides the row lists according to what was just filled in.
    apply();
}

#include "moc_supplier_sheet.cpp"
