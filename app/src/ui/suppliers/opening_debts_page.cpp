/*
 * Shows one opening debt document, or a new one, and lets its day and supplier lines be edited,
 * saved, posted or revised. The working copy is _day and _lines: typing goes straight into them,
 * _redraw() rebuilds the body from them, and apply() only refreshes the buttons and the reason
 * error. Documents answered by the server pass through _show(), which overwrites the working copy,
 * redraws and then sees to the history. Saving, posting and revising share one call key, so one
 * shuts out the others. _payload() checks the lines as a whole before a request is made.
 */
#include "ui/suppliers/opening_debts_page.h"

#include "api/api_exception.h"
#include "api/core_api.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/common/tab_frame.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/common/value_texts.h"
#include "ui/suppliers/opening_debts_screen.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {
const QString kLoad = u"load"_s;
const QString kSave = u"save"_s;
// Used by the pickers and the document actions. Neither busy() nor loading() looks at it, so these
// do not disable the save buttons.
const QString kAction = u"action"_s;
const QString kHistory = u"history"_s;

// Returns the widget so that the call fits inside addWidget(). Line cards use it with the same
// widths, which keeps names, amounts and comments in columns from card to card.
QWidget* fixedWidth(QWidget* widget, int width) {
    widget->setFixedWidth(width);
    return widget;
}

// A caption over a field, with a hint line under it when given.
QWidget* fieldWithCaption(BoundTexts& texts, TextOf caption, QLineEdit* field, TextOf hint = {}) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(texts.text(themedLabel({}, 12, 400, mutedInk), std::move(caption)));
    column->addWidget(field);
    if (hint)
        column->addWidget(texts.text(themedLabel({}, 12, 400, mutedInk), std::move(hint)));
    return box;
}

// A version's lines as one text: each name and its amount in whole tenge.
QString lineTexts(const OpeningDebtSnapshot& snapshot) {
    // A line without an amount gives its bare name, so a sum that is missing does not read as
    // zero.
    QStringList texts;
    for (const OpeningDebtSnapshot::Line& line : snapshot.lines)
        texts << (line.amount ? line.name + u' ' + tengeWholeOrAsIs(*line.amount) : line.name);
    return texts.join(u", "_s);
}

// Compares what tiynOf() gives and not the strings, so that the way a sum is written need not
// count as a change. A missing sum equals only another missing one: none against "0" is a
// difference.
bool sameMoney(const SupplierMoney& a, const SupplierMoney& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return tiynOf(*a) == tiynOf(*b);
}
} // namespace

// With an id the page starts on the loading view and fills when the document comes; without one it
// is an empty draft dated today. With revise set, the loaded document opens straight for editing.
OpeningDebtPage::OpeningDebtPage(BusinessController& controller, std::optional<QString> id, bool revise,
                                 QWidget* parent)
    : AppScreen(controller, parent), _requested(id), _day(documentToday()), _revising(revise) {
    setObjectName(u"openingDebtPage"_s);
    _column = scrollingColumn(this, u"openingDebt"_s, pagePadding(this), 0);
    // Keeps the body at the top of a tall page. _redraw() inserts each new body before this
    // stretch, so it has to stay the last item.
    _column->addStretch(1);
    // Looked up by the name given to scrollingColumn(), which returned only the inner layout.
    // act() needs the scroll area to move to the history.
    _scroll = findChild<QScrollArea*>(u"openingDebt"_s);
    // The title bar stands above the scrolling page.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, _bar());
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    if (id)
        spawn(_load(*id), u"opening debt"_s);
    _redraw();
}

QWidget* OpeningDebtPage::_bar() {
    auto* back = new TabroRoundButton(
        TabroRoundButton::Glyph::back, QString(),
        [this] {
            // Outside a route there is nothing to dismiss, and the press does nothing.
            if (TabroRoute* route = TabroRoute::of(this))
                route->dismiss();
        },
        false, this);
    back->setObjectName(u"back"_s);
    boundTexts(this).tip(back, [](const Strings& s) { return s.common().back(); });
    auto* bar = new TitledBar(QString(), {}, back, u"openingDebtTitle"_s, this);
    _title = bar->title();
    // The title follows the document shown: set again by each drawing, and on a new language.
    boundTexts(this).text(_title, [this](const Strings& s) { return _titleText(s); });
    return bar;
}

QString OpeningDebtPage::_titleText(const Strings& s) const {
    return _document ? s.suppliers().openingTitle(int(_document->number)) : s.suppliers().newOpening();
}

QString OpeningDebtPage::_reasonErrorText(const Strings& s) const {
    return _reasonShort ? s.suppliers().odReasonShort() : QString();
}

// Saving, posting and revising all run under kSave, so this one check keeps each of them from
// starting while another is under way.
bool OpeningDebtPage::busy() const {
    return calls().busy(kSave);
}

bool OpeningDebtPage::loading() const {
    return calls().busy(kLoad) || calls().busy(kHistory);
}

bool OpeningDebtPage::_draft() const {
    return !_document || _document->status == u"DRAFT";
}

// A draft can be edited as it stands, any other document only while it is being revised. The right
// to manage opening debts is needed in both cases.
bool OpeningDebtPage::editable() const {
    return (_draft() || _revising) &&
           RightsTable::allowsAction(controller(), u"supplierOpeningDebt/manage"_s);
}

// ---- Loading and showing -------------------------------------------------------------------

QCoro::Task<void> OpeningDebtPage::_load(QString id) {
    // runAwaited() gives a task to wait for, so act() and reverse() can load inside their own
    // calls, while the constructor and the notice just spawn it. If no document comes, the page
    // stays as it was.
    return calls().runAwaited(kLoad, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c, id] { return SupplierDebtsApi(*c).openingDebt(id); });
        const std::optional<OpeningDebt> document = co_await ticket.step(loadCall);
        if (document)
            _show(*document);
    });
}

// Replaces whatever was being edited with the given document. _loadRevisions() reads _document and
// so comes after it is set. shown() is emitted here, and once more when a history arrives.
void OpeningDebtPage::_show(const OpeningDebt& document) {
    _document = document;
    _day = QDate::fromString(document.asOf, Qt::ISODate);
    // A date that is not in ISO form falls back to today, so _day is always a valid date for the
    // picker and the next save.
    if (!_day.isValid())
        _day = documentToday();
    // Missing amounts and comments become empty strings for the fields. _payload() goes the other
    // way: a blank comment is sent as none, and an empty amount is refused.
    _lines.clear();
    for (const OpeningDebtLine& line : document.lines)
        _lines.push_back({.supplierId = line.supplierId,
                          .supplierName = line.supplierName,
                          .amount = line.amount.value_or(QString()),
                          .comment = line.comment.value_or(QString())});
    _redraw();
    _loadRevisions();
    Q_EMIT shown();
}

void OpeningDebtPage::_loadRevisions() {
    const OpeningDebt& d = *_document;
    // The first revision of a document that is not deleted has no past to show. Revision 2 is
    // fetched, and so is revision 1 once the document is deleted.
    if (d.revisionNo <= 1 && !d.deleted) {
        // An answer still on its way belongs to another document.
        calls().drop(kHistory);
        // Redrawn only when an older history was on the page; otherwise _show() has just drawn all
        // there is.
        if (!_history.isEmpty()) {
            _history.clear();
            _redraw();
        }
        return;
    }
    const QString id = d.id;
    calls().run(kHistory, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto historyCall = guard(this, [c, id] { return SupplierDebtsApi(*c).openingDebtRevisions(id); });
        const std::optional<QList<OpeningDebtRevision>> history = co_await ticket.step(historyCall);
        // Only for the document still shown.
        if (!history || !_document || _document->id != id)
            co_return;
        _history = *history;
        // Redraws without going through _show(), so lines typed while the history was on its way
        // are kept.
        _redraw();
        Q_EMIT shown();
    });
}

// ---- Lines to send -------------------------------------------------------------------------

std::optional<QString> OpeningDebtPage::amountToSend(const QString& typed) {
    // Brings the typed text to the form that is sent: spaces go, a comma becomes a point and the
    // typographic minus a plain one. "−1 234,5" gives "-1234.5".
    QString text = typed;
    text.remove(u' ');
    text.replace(u',', u'.');
    text.replace(QChar(0x2212), u'-');
    // An optional minus, one to twelve digits and at most two decimals. ".5", "1." and "1.234" are
    // refused, and so is an empty field.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"-?[0-9]{1,12}(\\.[0-9]{1,2})?"_s));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // "0.00" fits the pattern but has no digit from 1 to 9, so it is refused. Looking at the
    // digits settles this without turning the text into a floating-point number.
    static const QRegularExpression nonZero(u"[1-9]"_s);
    if (!nonZero.match(text).hasMatch())
        return std::nullopt;
    return text;
}

// All or nothing: a single wrong amount gives no payload, so a document never goes out with some
// of its lines missing. An empty list gives none either; the callers tell the two cases apart by
// _lines.empty().
std::optional<QList<OpeningDebtDraftLine>> OpeningDebtPage::_payload() const {
    if (_lines.empty())
        return std::nullopt;
    QList<OpeningDebtDraftLine> out;
    for (const Line& line : _lines) {
        const std::optional<QString> amount = amountToSend(line.amount);
        if (!amount)
            return std::nullopt;
        // A comment of spaces alone is sent as no comment.
        const QString comment = line.comment.trimmed();
        out << OpeningDebtDraftLine{.supplierId = line.supplierId,
                                    .amount = *amount,
                                    .comment = comment.isEmpty() ? std::nullopt : std::optional(comment)};
    }
    return out;
}

// ---- Saving, posting, revising -------------------------------------------------------------

QCoro::Task<std::optional<OpeningDebt>> OpeningDebtPage::_save(TabroCallTicket& ticket) {
    // Yields nothing when the lines are refused or the request brings no document. post() relies
    // on that to stop before posting.
    const SupplierTexts& t = Strings::of(this).suppliers();
    const std::optional<QList<OpeningDebtDraftLine>> lines = _payload();
    if (!lines) {
        showError(this, std::make_exception_ptr(
                            UserTextException(_lines.empty() ? t.needLines() : t.wrongAmount())));
        co_return std::nullopt;
    }
    BusinessController* c = &controller();
    // The draft, the document and the key are copied before the request, so the coroutine does not
    // depend on members that may change while it waits.
    const OpeningDebtDraft draft{.asOf = _day, .lines = *lines};
    const std::optional<OpeningDebt> document = _document;
    const std::shared_ptr<CallerKey> key = _pageKey;
    auto saveCall = guard(this, [c, draft, document, key]() -> QCoro::Task<OpeningDebt> {
        if (document)
            return SupplierDebtsApi(*c).saveOpeningDebt(*document, draft);
        // Every attempt of this page's creation goes under its key until the server answers.
        return CallerKey::attempt<OpeningDebt>(key, c->api().keys(), [c, draft](QString k) {
            return SupplierDebtsApi(*c).createOpeningDebt(draft, k);
        });
    });
    const std::optional<OpeningDebt> saved = co_await ticket.step(saveCall);
    // From here on the page holds the saved document, so the next save updates it and does not
    // create another.
    if (saved)
        _show(*saved);
    co_return saved;
}

void OpeningDebtPage::save() {
    if (busy() || !editable())
        return;
    // Only the wait is left to do here: _save() shows the errors and the saved document itself.
    calls().run(kSave, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = _save(ticket);
        co_await ticket.step(saveCall);
    });
}

// Saves first, so that what stands on the page is what gets posted. Both steps run inside one
// kSave call, and no other save can slip in between. If posting fails, the draft is already saved
// and shown, and a new attempt starts from it.
void OpeningDebtPage::post() {
    if (busy() || !editable() || _revising)
        return;
    calls().run(kSave, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = _save(ticket);
        const std::optional<OpeningDebt> saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        auto postCall = openingAct(ticket, this, controller(), *saved, u"post"_s);
        const std::optional<OpeningDebt> posted = co_await ticket.step(postCall);
        if (posted)
            _show(*posted);
    });
}

// Replaces a document with a new revision. Lines and reason are checked before the question is
// asked, so the user is not made to confirm something that cannot be sent.
void OpeningDebtPage::saveRevision() {
    if (busy() || !_document || !_revising || !editable())
        return;
    const SupplierTexts& t = Strings::of(this).suppliers();
    const std::optional<QList<OpeningDebtDraftLine>> lines = _payload();
    if (!lines) {
        showError(this, std::make_exception_ptr(
                            UserTextException(_lines.empty() ? t.needLines() : t.wrongAmount())));
        return;
    }
    const QString reason = _reason.trimmed();
    // Counted after trimming. An empty reason passes and so does "abc", but "ab" is refused and
    // the error appears under the field.
    if (reason.size() == 1 || reason.size() == 2) {
        _reasonShort = true;
        apply();
        return;
    }
    // Fixed at the press, so the revision that is sent is the one the user confirmed. The page has
    // no field for the document's own comment, so it is passed along unchanged.
    const OpeningDebtDraft draft{.asOf = _day, .lines = *lines, .comment = _document->comment, .reason = reason};
    const QString id = _document->id;
    calls().run(kSave, [this, id, draft](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SupplierTexts& t = Strings::of(this).suppliers();
        // The question is asked inside the kSave call, so the page counts as busy while it is
        // open.
        auto askCall =
            confirmAction(this, t.odConfirm(), u"confirmRevise"_s, t.odConfirmText(), t.odConfirmTitle());
        if (!co_await ticket.step(askCall))
            co_return;
        BusinessController* c = &controller();
        auto reviseCall = guard(this, [c, id, draft] { return SupplierDebtsApi(*c).reviseOpeningDebt(id, draft); });
        const std::optional<OpeningDebt> revised = co_await ticket.step(reviseCall);
        if (!revised)
            co_return;
        // Left before _show(), whose redraw reads _revising to choose between fields and plain
        // text. After a no or a failed request this is not reached, and the page stays in revision
        // with all that was typed.
        _revising = false;
        _reason.clear();
        _reasonShort = false;
        showInfo(this, Strings::of(this).suppliers().odDone(int(revised->revisionNo)));
        _show(*revised);
    });
}

// ---- Editing -------------------------------------------------------------------------------

void OpeningDebtPage::addSupplier() {
    if (!editable())
        return;
    calls().run(kAction, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickSupplier(this, controller());
        const std::optional<SupplierRecord> supplier = co_await ticket.step(pickCall);
        if (!supplier)
            co_return;
        const QString id = supplier->id;
        // A supplier can stand in the document only once. Picking one that is already listed ends
        // here without a change.
        for (const Line& line : _lines)
            if (line.supplierId == id)
                co_return;
        // The new line starts with an empty amount, which _payload() refuses, so the document
        // cannot be saved until it is filled in.
        _lines.push_back({.supplierId = id, .supplierName = supplier->name});
        _redraw();
    });
}

void OpeningDebtPage::pickAsOf() {
    if (!editable())
        return;
    calls().run(kAction, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickDay(this, _day);
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        // Changes the working copy only; the day reaches the server with the next save, post or
        // revision.
        _day = *day;
        _redraw();
    });
}

// Called at every keystroke, so it stops at apply(): a redraw would replace the very field being
// typed in. An index outside the list is ignored.
void OpeningDebtPage::setAmount(int line, const QString& text) {
    if (line >= 0 && size_t(line) < _lines.size())
        _lines[size_t(line)].amount = text;
    apply();
}

// Nothing else on the page depends on a comment, so not even apply() is needed.
void OpeningDebtPage::setComment(int line, const QString& text) {
    if (line >= 0 && size_t(line) < _lines.size())
        _lines[size_t(line)].comment = text;
}

void OpeningDebtPage::setReason(const QString& text) {
    _reason = text;
    // The error goes at the first edit, even if the reason is still too short. saveRevision()
    // checks the length again.
    if (_reasonShort) {
        _reasonShort = false;
        apply();
    }
}

void OpeningDebtPage::removeLine(int line) {
    if (line < 0 || size_t(line) >= _lines.size())
        return;
    _lines.erase(_lines.begin() + line);
    _redraw();
}

// ---- Document actions ----------------------------------------------------------------------

void OpeningDebtPage::act(const QString& key) {
    if (!_document)
        return;
    // Revising happens in place: the lines already shown turn into fields, and the server is not
    // asked until saveRevision().
    if (key == u"edit") {
        _revising = true;
        _redraw();
        return;
    }
    if (key == u"versions") {
        if (_anchor)
            _scroll->ensureWidgetVisible(_anchor, 0, 0);
        return;
    }
    // A copy, because the document on the page may be replaced while the action waits for its
    // answer.
    const OpeningDebt document = *_document;
    calls().run(kAction, [this, document, key](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actCall = openingAct(ticket, this, controller(), document, key);
        const std::optional<OpeningDebt> answer = co_await ticket.step(actCall);
        if (!answer)
            co_return;
        // After unposting the draft answered, after restoring the restored version.
        auto loadCall = _load(key == u"delete" ? document.id : answer->id);
        // The page is filled from a fresh load and not from the answer itself, so notices, actions
        // and history all follow the new state.
        co_await ticket.step(loadCall);
    });
}

void OpeningDebtPage::reverse() {
    if (!_document)
        return;
    const OpeningDebt document = *_document;
    calls().run(kAction, [this, document](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actCall = openingAct(ticket, this, controller(), document, u"reverse"_s);
        const std::optional<OpeningDebt> answer = co_await ticket.step(actCall);
        if (!answer)
            co_return;
        // Loads the reversed document again and not the one in the answer, so the user stays where
        // the button was pressed.
        auto loadCall = _load(document.id);
        co_await ticket.step(loadCall);
    });
}

void OpeningDebtPage::_more() {
    if (!_document || !_moreButton)
        return;
    const OpeningActs all = openingActs(controller(), Strings::of(this).suppliers(), *_document);
    // The menu gets only these three, as edit, restore and reverse have buttons of their own in
    // the row. The values are copied along with the keys, so what blocks an action reaches the
    // menu too.
    OpeningActs acts;
    for (const QString& key : {u"unpost"_s, u"versions"_s, u"delete"_s})
        if (all.contains(key))
            acts.insert(key, all.value(key));
    showOpeningMenu(this, *_document, acts, _moreButton->mapToGlobal(_moreButton->rect().bottomRight()),
                    [this](const QString& key) { act(key); });
}

// ---- Drawing -------------------------------------------------------------------------------

void OpeningDebtPage::apply() {
    // The buttons are made without actions and get them here, so this must run after each redraw.
    // The pointers are null for buttons that the present state does not have.
    const bool free = !busy();
    const bool some = !_lines.empty();
    // Offered without lines as well: _save() then says that lines are needed. Posting and revising
    // ask for at least one line before their buttons work.
    if (_saveButton)
        _saveButton->setAction(free ? std::function<void()>([this] { save(); }) : nullptr);
    if (_postButton)
        _postButton->setAction(free && some ? std::function<void()>([this] { post(); }) : nullptr);
    if (_reviseButton)
        _reviseButton->setAction(free && some ? std::function<void()>([this] { saveRevision(); }) : nullptr);
    if (_reasonErrorLabel) {
        _reasonErrorLabel->setText(_reasonErrorText(Strings::of(this)));
        _reasonErrorLabel->setVisible(_reasonShort);
    }
}

void OpeningDebtPage::_redraw() {
    // Drawn for what the document and its lines now are; texts and colours are bound, so a new
    // language or theme changes them in place.
    _title->setText(_titleText(Strings::of(this)));
    // What the user was typing in keeps its focus across the redraw.
    QString focused;
    // The old body is thrown away, so the field's name and caret are noted first. Line fields
    // carry their index in the name, and the new field of that name takes both back.
    int caret = -1;
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget()); field && isAncestorOf(field)) {
        focused = field->objectName();
        caret = field->cursorPosition();
    }
    // Cleared before the old body goes, since apply() would otherwise reach for widgets that are
    // about to be deleted.
    _saveButton = _postButton = _reviseButton = _moreButton = nullptr;
    _reasonErrorLabel = nullptr;
    if (_body) {
        _body->hide();
        _body->setParent(nullptr);
        // Deleted later and not at once: the redraw may come from a button inside this very body,
        // whose click is still being handled.
        _body->deleteLater();
    }
    _body = new QWidget;
    _body->setObjectName(u"openingDebtContent"_s);
    auto* column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // In this branch no buttons are made, so their pointers stay null and apply() passes over
    // them.
    if (!_document && _requested) {
        // Until the document came: the spinner, or the failure with its retry.
        auto* loading = new PageLoading(this, nullptr, _body);
        loading->setObjectName(u"openingDebtLoading"_s);
        column->addWidget(loading);
    } else {
        if (_document) {
            auto* badge = new DocStatusBadge(openingState(*_document));
            badge->setObjectName(u"openingStatus"_s);
            column->addWidget(badge, 0, Qt::AlignLeft);
            if (QWidget* notice = _notice(*_document))
                column->addWidget(notice);
            // Left out during a revision, where the buttons at the bottom take over.
            if (!_revising)
                if (QWidget* row = _actionRow(*_document))
                    column->addWidget(row);
        }
        if (_revising)
            column->addWidget(_reviseBlock());
        column->addWidget(_dayRow());
        for (int i = 0; i < int(_lines.size()); ++i)
            column->addWidget(_lineCard(i));
        if (_document) {
            column->addSpacing(4 - column->spacing());
            // The sum comes with the document and is not added up from the fields, so lines edited
            // since then are not in it.
            auto* total = new SumLine(QString(), _document->total, true);
            total->setObjectName(u"openingTotal"_s);
            boundTexts(this).text(total->caption(), &SupplierTexts::total);
            column->addWidget(total);
        }
        if (QWidget* buttons = _buttons()) {
            // The layout already leaves 12 between items, so 16 - 12 adds the 4 that make the gap
            // 16.
            column->addSpacing(16 - column->spacing());
            column->addWidget(buttons);
        }
        // Made even without a history, so that act() has a place to scroll to. The height of one
        // pixel gives it a position without showing as a gap.
        auto* anchor = new QWidget;
        anchor->setObjectName(u"revisionsAnchor"_s);
        anchor->setFixedHeight(1);
        _anchor = anchor;
        column->addWidget(anchor);
        if (!_history.isEmpty() && _document)
            column->addWidget(_revisionsBlock());
    }
    // The last item is the stretch from the constructor, so the body goes in just before it.
    // Detaching the old body above has already taken it out of the layout.
    _column->insertWidget(_column->count() - 1, _body);
    _body->show();
    apply();
    if (!focused.isEmpty())
        if (auto* field = _body->findChild<QLineEdit*>(focused)) {
            field->setFocus();
            // The text may have become shorter: a caret at 7 in a field that now holds "12.5" goes
            // to 4.
            field->setCursorPosition(std::min(caret, int(field->text().size())));
        }
}

// Gives one notice at most, and the first match wins: an older version of a deleted document is
// announced as an older version, with the way to the latest.
QWidget* OpeningDebtPage::_notice(const OpeningDebt& d) {
    BoundTexts& texts = boundTexts(this);
    const auto notice = [&texts](TabroNoticeParams params, QString (SupplierTexts::*title)() const) {
        params.title = u" "_s; // a notice made with a title takes new ones
        auto* made = new TabroNotice(std::move(params));
        texts.bind(made, [made, title](const Strings& s) { made->setTexts((s.suppliers().*title)()); });
        return made;
    };
    if (!d.current()) {
        // The id is copied into the action, because d refers into _document, which the load
        // replaces.
        auto* open = new TabroButton(
            {.action = [this, id = *d.latestRevisionId] { spawn(_load(id), u"opening debt"_s); },
             .kind = TabroButtonKind::text,
             .compact = true,
             .key = u"openLatest"_s});
        texts.text(open, &SupplierTexts::openLatest);
        return notice({.tone = TabroStatus::info, .trailing = open, .key = u"oldVersion"_s},
                      &SupplierTexts::oldVersionNote);
    }
    if (d.deleted)
        return notice({.tone = TabroStatus::neutral, .key = u"deletedDocument"_s}, &SupplierTexts::odDeletedBanner);
    if (d.reversedBy)
        return notice({.tone = TabroStatus::neutral, .key = u"reversedDocument"_s}, &SupplierTexts::alreadyReversed);
    if (d.reversalOf)
        return notice({.tone = TabroStatus::neutral, .key = u"reversalDocument"_s}, &SupplierTexts::isReversal);
    return nullptr;
}

namespace {

// An action the document offers and nothing blocks.
bool allowed(const OpeningActs& acts, const QString& key) {
    // A key that is missing is not offered at all; a key with a value set is offered but blocked
    // by it.
    const auto found = acts.constFind(key);
    return found != acts.cend() && !*found;
}

} // namespace

QWidget* OpeningDebtPage::_actionRow(const OpeningDebt& d) {
    BoundTexts& texts = boundTexts(this);
    const OpeningActs acts = openingActs(controller(), Strings::of(this).suppliers(), d);
    auto* row = new QWidget;
    row->setObjectName(u"openingActions"_s);
    auto* wrap = new WrapLayout(row, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    // Edit and restore are shown even when blocked, then without an action and so disabled.
    // Reverse, further down, is left out unless it is allowed.
    if (acts.contains(u"edit"_s)) {
        auto* edit = new TabroButton({.glyph = TabroIcon::named(u"edit"),
                                      .kind = TabroButtonKind::secondary,
                                      .key = u"reviseDocument"_s});
        texts.text(edit, &DocsTexts::edit);
        if (allowed(acts, u"edit"_s))
            edit->setAction([this] { act(u"edit"_s); });
        wrap->addWidget(edit);
    }
    if (acts.contains(u"restore"_s)) {
        auto* restore = new TabroButton({.glyph = TabroIcon::named(u"restore"),
                                         .kind = TabroButtonKind::secondary,
                                         .key = u"restoreDocument"_s});
        texts.text(restore, &DocsTexts::restore);
        if (allowed(acts, u"restore"_s))
            restore->setAction([this] { act(u"restore"_s); });
        wrap->addWidget(restore);
    }
    if (allowed(acts, u"reverse"_s))
        wrap->addWidget(texts.text(new TabroButton({.action = [this] { reverse(); },
                                                    .glyph = TabroIcon::named(u"undo"),
                                                    .kind = TabroButtonKind::secondary,
                                                    .key = u"openingReverse"_s}),
                                   &SupplierTexts::reverseLabel));
    // One of the three is enough for the button, blocked or not; _more() puts the same three in
    // the menu.
    if (acts.contains(u"unpost"_s) || acts.contains(u"versions"_s) || acts.contains(u"delete"_s)) {
        _moreButton = new TabroButton({.action = [this] { _more(); },
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"openingMore"_s});
        texts.text(_moreButton.data(), &DocsTexts::more);
        wrap->addWidget(_moreButton);
    }
    // The row has no parent yet, so nothing else would delete it. The null result tells _redraw()
    // to add no row.
    if (wrap->count() == 0) {
        delete row;
        return nullptr;
    }
    return row;
}

QWidget* OpeningDebtPage::_reviseBlock() {
    BoundTexts& texts = boundTexts(this);
    auto* box = new QWidget;
    box->setObjectName(u"reviseBlock"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(texts.text(themedLabel({}, 13, 400, mutedInk, u"reviseNote"_s), &SupplierTexts::odReviseNote));
    // Filled from _reason, so a reason already typed survives a redraw.
    auto* field = new QLineEdit(_reason);
    field->setObjectName(u"reviseReason"_s);
    field->setMaxLength(500);
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) { setReason(text); });
    column->addWidget(fieldWithCaption(texts, &SupplierTexts::odReason, field, &SupplierTexts::odReasonHelp));
    QLabel* error = themedLabel(QString(), 12, 400, statusInk(TabroStatus::problem), u"reviseReasonError"_s);
    texts.text(error, [this](const Strings& s) { return _reasonErrorText(s); });
    // apply() shows and hides this label through the pointer; the binding above renews its words
    // in a new language.
    _reasonErrorLabel = error;
    column->addWidget(error);
    return box;
}

QWidget* OpeningDebtPage::_dayRow() {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(boundTexts(this).text(themedLabel({}, 14, 500, textInk), &SupplierTexts::asOfLabel));
    // Left empty when the page cannot be edited: the button still shows the day but has nothing to
    // do.
    std::function<void()> pick;
    if (editable())
        pick = [this] { pickAsOf(); };
    line->addWidget(barButton(u"openingAsOf"_s, dmyDate(_day), TabroIcon::named(u"calendar_today"), pick));
    line->addStretch(1);
    return row;
}

// Builds the card of one line, with fields or with plain text. The handlers hold the index, which
// stays right because whatever adds, removes or replaces lines redraws all the cards.
QWidget* OpeningDebtPage::_lineCard(int index) {
    BoundTexts& texts = boundTexts(this);
    const Line& l = _lines[size_t(index)];
    const bool edits = editable();
    const QString n = QString::number(index);
    auto* content = new QWidget;
    auto* wrap = new WrapLayout(content, 12, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->addWidget(
        fixedWidth(themedLabel(l.supplierName, 14, 600, textInk, u"openingName-"_s + n), 260));
    if (edits) {
        auto* amount = new QLineEdit(l.amount);
        amount->setObjectName(u"openingAmount-"_s + n);
        amount->setAlignment(Qt::AlignRight);
        amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // Only a loose limit that leaves room for spaces; the real form is checked by
        // amountToSend() when the document is saved.
        amount->setMaxLength(32);
        connect(amount, &QLineEdit::textEdited, this,
                [this, index](const QString& text) { setAmount(index, text); });
        wrap->addWidget(
            fixedWidth(fieldWithCaption(texts, &SupplierTexts::amountLabel, amount, &SupplierTexts::amountHint), 180));
        auto* comment = new QLineEdit(l.comment);
        comment->setObjectName(u"openingComment-"_s + n);
        comment->setMaxLength(500);
        connect(comment, &QLineEdit::textEdited, this,
                [this, index](const QString& text) { setComment(index, text); });
        wrap->addWidget(fixedWidth(fieldWithCaption(texts, &SupplierTexts::lineComment, comment), 260));
        auto* remove = new TabroRoundButton(TabroRoundButton::Glyph::close, QString(),
                                            [this, index] { removeLine(index); });
        remove->setObjectName(u"openingRemove-"_s + n);
        texts.tip(remove, &SupplierTexts::removeLine);
        wrap->addWidget(remove);
    } else {
        // An empty amount is handed over as a missing sum and not as zero.
        auto* sum = new SumCell(l.amount.isEmpty() ? SupplierMoney() : SupplierMoney(l.amount), true);
        sum->setObjectName(u"openingSum-"_s + n);
        wrap->addWidget(fixedWidth(sum, 180));
        if (!l.comment.isEmpty())
            wrap->addWidget(fixedWidth(
                themedLabel(l.comment, 13, 400, mutedInk, u"openingNote-"_s + n), 260));
    }
    auto* card = new TabroCard({.child = content});
    card->setObjectName(u"openingLine-"_s + n);
    return card;
}

// A draft gets save and post, a revision only its own save. These are made without actions, which
// apply() adds at the end of the redraw.
QWidget* OpeningDebtPage::_buttons() {
    if (!editable())
        return nullptr;
    BoundTexts& texts = boundTexts(this);
    auto* row = new QWidget;
    row->setObjectName(u"openingButtons"_s);
    auto* wrap = new WrapLayout(row, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->addWidget(texts.text(new TabroButton({.action = [this] { addSupplier(); },
                                                .glyph = TabroIcon::named(u"add"),
                                                .kind = TabroButtonKind::secondary,
                                                .key = u"openingAddLine"_s}),
                               &SupplierTexts::addLine));
    if (_revising) {
        _reviseButton = texts.text(new TabroButton({.key = u"openingRevise"_s}), &SupplierTexts::saveLabel);
        wrap->addWidget(_reviseButton);
    } else {
        _saveButton = texts.text(new TabroButton({.kind = TabroButtonKind::secondary, .key = u"openingSave"_s}),
                                 &SupplierTexts::saveLabel);
        wrap->addWidget(_saveButton);
        _postButton = texts.text(new TabroButton({.key = u"openingPost"_s}), &SupplierTexts::postLabel);
        wrap->addWidget(_postButton);
    }
    return row;
}

// ---- History -------------------------------------------------------------------------------

QStringList OpeningDebtPage::diff(const Strings& s, const OpeningDebtRevision& revision) {
    // Needs the state on both sides; an entry that lacks one of them lists no changes.
    if (!revision.before || !revision.after)
        return {};
    const StockTexts& st = s.stock();
    const OpeningDebtSnapshot& before = *revision.before;
    const OpeningDebtSnapshot& after = *revision.after;
    QStringList texts;
    if (before.asOf != after.asOf)
        texts << st.hvChange(st.historyDay(), dayText(before.asOf), dayText(after.asOf));
    if (!sameMoney(before.total, after.total))
        texts << st.hvChange(st.historySum(), sumText(before.total), sumText(after.total));
    const QString oldLines = lineTexts(before);
    const QString newLines = lineTexts(after);
    // Compared as the text the user will read, and shown whole on both sides even if one line
    // differs. A new day, a new total and changed lines together give 1 + 1 + 2 = 4 texts.
    if (oldLines != newLines) {
        texts << st.historyBefore() + u": "_s + oldLines;
        texts << st.historyAfter() + u": "_s + newLines;
    }
    return texts;
}

QWidget* OpeningDebtPage::_revisionsBlock() {
    BoundTexts& texts = boundTexts(this);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(texts.text(themedLabel({}, 15, 700, textInk, u"revisionsTitle"_s), &StockTexts::hvTitle));
    // Walked from the end, so the last entry of the answer stands at the top.
    for (auto it = _history.crbegin(); it != _history.crend(); ++it) {
        const OpeningDebtRevision& r = *it;
        auto* entry = new QWidget;
        entry->setObjectName(u"revision-"_s + r.revisionNo + u'-' + r.action);
        auto* lines = new QVBoxLayout(entry);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        // The version now open on the page is set in bold, so it can be found among the others.
        const bool own = _document && r.versionId == _document->id;
        lines->addWidget(texts.text(themedLabel({}, 14, own ? 700 : 500, textInk, u"revisionHead"_s),
                                    [r](const Strings& s) { return s.stock().hvHead(r.revisionNo, s.stock().hvAction(r.action)); }));
        QStringList when{dmy(r.createdAt)};
        if (r.actorName)
            when << personShort(r.actorName);
        lines->addWidget(themedLabel(when.join(u" · "_s), 13, 400, mutedInk, u"revisionWhen"_s));
        if (r.reason)
            lines->addWidget(texts.text(themedLabel({}, 13, 400, mutedInk, u"revisionReason"_s),
                                        [reason = *r.reason](const Strings& s) { return s.stock().hvReason(reason); }));
        // As many lines in every language: the words of each follow it.
        const qsizetype changes = diff(Strings::of(this), r).size();
        // Each label keeps a copy of the entry and its own position and works out the differences
        // again when the language changes. value() gives an empty text for a position outside the
        // list.
        for (qsizetype i = 0; i < changes; ++i)
            lines->addWidget(texts.text(themedLabel({}, 13, 400, mutedInk, u"revisionChange"_s),
                                        [r, i](const Strings& s) { return diff(s, r).value(i); }));
        layout->addWidget(entry);
    }
    auto* panel = new TabroPanel({.child = column});
    panel->setObjectName(u"revisions"_s);
    return panel;
}

#include "moc_opening_debts_page.cpp"
