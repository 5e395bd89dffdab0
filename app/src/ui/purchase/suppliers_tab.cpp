/*
 * Keeps the suppliers in a stack of two pages, a loading page and a scrolling list, and opens a
 * sheet for one supplier or for a new one. A fetch stores the answer in _suppliers, then fills the
 * rows and calls apply, which picks the page and what is visible on it. An unset _suppliers means
 * no answer yet, while a set but empty list shows its own label. After a sheet closes the list is
 * fetched again, so edits made there reach the rows.
 */
#include "ui/purchase/suppliers_tab.h"

#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "state/common/business_controller.h"
#include "state/purchase/purchase_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/purchase/supplier_forms.h"
#include "ui/purchase/supplier_sheet.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const MenuTexts& texts(const QWidget* w) {
    return Strings::of(w).menu();
}

QVBoxLayout* columnOf(QWidget* w, int spacing) {
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

} // namespace

// Joins only the parts that are set, so a supplier with none gives an empty string. One number is
// shown at most: with both whatsapp and phone set, phone is left out. A contact, both numbers and
// a lead time of 3 give three parts: the contact, the whatsapp number and leadTime("3").
QString SuppliersTab::subtitleOf(const MenuTexts& t, const SupplierRecord& s) {
    QStringList parts;
    if (s.contactName)
        parts << *s.contactName;
    // Numbers read as everywhere else in the program, whatever form the server keeps them in.
    if (s.whatsapp)
        parts << TabroFormat::phone(*s.whatsapp);
    else if (s.phone)
        parts << TabroFormat::phone(*s.phone);
    if (s.leadTimeDays)
        parts << t.leadTime(QString::number(*s.leadTimeDays));
    if (s.minOrderAmount)
        parts << t.minOrder(tengeWholeOrAsIs(*s.minOrderAmount));
    return parts.join(u" · "_s);
}

// The stack's order matters: the loading page goes in first as index 0 and the scroll area second
// as index 1, which apply relies on. apply reads the widgets made here, so it runs after they all
// exist.
SuppliersTab::SuppliersTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"suppliersTab"_s);
    auto* layout = columnOf(this, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);
    _page = new QWidget;
    auto* column = columnOf(_page, 12);
    _new = new TabroButton({.action = [this] { _newSupplier(); },
                            .glyph = TabroIcon::named(u"add"),
                            .key = u"newSupplier"_s});
    BoundTexts& texts = boundTexts(this);
    texts.text(_new, &MenuTexts::newSupplier);
    column->addWidget(_new, 0, Qt::AlignLeft);
    auto* cardBody = new QWidget;
    auto* cardColumn = columnOf(cardBody, 0);
    _list = new TabroRowList({}, cardBody);
    _list->setObjectName(u"suppliersRows"_s);
    cardColumn->addWidget(_list);
    _empty = tabroMakeLabel(cardBody, QString());
    inkLabel(_empty, 14, 400, LabelInk::muted);
    _empty->setObjectName(u"noSuppliers"_s);
    _empty->setContentsMargins(12, 12, 12, 12);
    texts.text(_empty, &MenuTexts::noSuppliers);
    cardColumn->addWidget(_empty);
    _card = new TabroCard({.child = cardBody, .padding = QMargins(4, 4, 4, 4)});
    column->addWidget(_card);
    _note = tabroMakeLabel(_page, QString());
    inkLabel(_note, 12, 400, LabelInk::muted);
    _note->setObjectName(u"suppliersNote"_s);
    column->addWidget(_note);
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"suppliersList"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(_page);
    _stack->addWidget(scroll);
    apply();
    restyle();
    _load();
}

// Returns false when no answer came, leaving _suppliers and the rows as they were, so a failed
// reload keeps the earlier list on screen.
QCoro::Task<bool> SuppliersTab::_fetch(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto suppliersCall = guard(this, [c] { return PurchaseApi::suppliers(*c); });
    std::optional<QList<SupplierRecord>> answer = co_await ticket.step(suppliersCall);
    if (!answer)
        co_return false;
    _suppliers = std::move(*answer);
    // apply only shows or hides the list and never builds rows, so both calls are needed after
    // _suppliers changes.
    _fillRows();
    apply();
    co_return true;
}

void SuppliersTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto fetchCall = _fetch(ticket);
        co_await ticket.step(fetchCall);
    });
}

// Takes the record by value because a reload can replace _suppliers while the sheet is open.
void SuppliersTab::_open(SupplierRecord supplier) {
    BusinessController* c = &controller();
    calls().run(u"open"_s, [this, c, supplier](TabroCallTicket& ticket) -> QCoro::Task<void> {
        TabroRoute* route = showTabroSheet(this, [c, supplier](TabroRoute*) -> QWidget* {
            return new SupplierSheet(*c, supplier);
        });
        auto closedCall = TabroRoute::result(route);
        co_await ticket.step(closedCall);
        // What changed in the sheet shows in the list.
        _load();
    });
}

void SuppliersTab::_newSupplier() {
    BusinessController* c = &controller();
    calls().run(u"new"_s, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        TabroRoute* route =
            showTabroSheet(this, [c](TabroRoute*) -> QWidget* { return new NewSupplierSheet(*c); });
        auto closedCall = TabroRoute::result(route);
        const std::optional<QVariant> closed = co_await ticket.step(closedCall);
        // A sheet closed without a supplier record in its result ends here, with no reload.
        if (!closed || !closed->canConvert<SupplierRecord>())
            co_return;
        const SupplierRecord created = closed->value<SupplierRecord>();
        auto fetchCall = _fetch(ticket);
        // The result is ignored on purpose of the fallback below: without a fresh list, the
        // created record can still be opened.
        co_await ticket.step(fetchCall);
        // The new supplier as the list has it, else as the server answered its creation.
        const QString& id = created.id;
        if (_suppliers)
            for (const SupplierRecord& s : *_suppliers)
                if (s.id == id) {
                    // _open starts its own "open" call, so this one ends without waiting for the
                    // second sheet to close.
                    _open(s);
                    co_return;
                }
        // A record without an id opens no sheet.
        if (!id.isEmpty())
            _open(created);
    });
}

void SuppliersTab::apply() {
    // Everything below dereferences _suppliers, so this return must stay first.
    if (!_suppliers) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    // Chosen by index because _page sits inside the scroll area and is not itself a page of the
    // stack.
    _stack->setCurrentIndex(1);
    const MenuTexts& t = texts(this);
    const bool manage = PurchaseApi::canManageSuppliers(controller());
    _page->layout()->setContentsMargins(pagePadding(this));
    _new->setVisible(manage);
    _list->setVisible(!_suppliers->isEmpty());
    _empty->setVisible(_suppliers->isEmpty());
    _note->setText(manage ? t.suppliersNoteManage() : t.suppliersNoteView());
}

void SuppliersTab::_fillRows() {
    if (!_suppliers)
        return;
    // Rows are made when first measured or painted: of thousands, the first frame makes those
    // in view and the few the list's height is told from.
    const QList<SupplierRecord> suppliers = *_suppliers;
    const MenuTexts* t = &texts(this);
    // The row builder runs after this method has returned, so it holds its own copy of the list;
    // index and record keep matching even if _suppliers is replaced meanwhile.
    _list->setRows(int(suppliers.size()), [this, suppliers, t](int at) {
        const SupplierRecord& s = suppliers[at];
        return TabroRowValues{.key = u"supplier-"_s + s.id,
                              .title = s.name,
                              .subtitle = subtitleOf(*t, s),
                              .onTap = [this, s] { _open(s); }};
    });
}

void SuppliersTab::retranslate() {
    // The rows and the note are worded from the suppliers and the rights.
    _fillRows();
    // Sets the note again, since its wording depends on the rights and it is not bound like the
    // button and the empty label.
    apply();
}

#include "moc_suppliers_tab.cpp"
