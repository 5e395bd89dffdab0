/*
 * Lists the uploaded bank statements of one account, uploads new statement files and shows the
 * postings of a transaction in a floating window. The list screen loads its records through
 * FinanceApi into _statements and rebuilds its cards from them; a tap opens the statement's page,
 * and the list is loaded again once that page closes. An upload runs a form dialog whose callbacks
 * share one UploadDraft, then hands the created statement to the same opening step. Work that
 * touches widgets after a wait goes through an owner watch or a call ticket, because its widget
 * may be gone when the answer arrives.
 */
#include "ui/finance/accounts/bank_statements_screen.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/common/text_map.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/finance/finance_window_ref.h"
#include "state/finance/statement_format_records.h"
#include "ui/common/bar_button.h"
#include "ui/common/bound_texts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/accounts/statement_formats.h"
#include "ui/finance/accounts/statement_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The block is built without a parent; adding it to a page's layout gives it one. Its texts and
// colours are taken once, from the strings and theme passed in.
QWidget* postingBlock(const Posting& p, const Strings& s, const TabroTheme& theme) {
    auto* block = new QWidget;
    block->setObjectName(u"posting-"_s + p.transactionId);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const AccountantTexts& a = s.accountant();
    const QString relation = codeWords::postingRelations.of(a, p.relation);
    column->addWidget(moneyLine(relation + u": "_s + p.typeName, 12, 400, theme.neutrals.muted));
    auto* top = new QHBoxLayout;
    top->addWidget(moneyLine(dmy(p.day.value_or(QString())), 14, QFont::DemiBold, theme.neutrals.text), 1);
    // A posting without an amount shows the word for none, so that it is not taken for a sum of
    // zero.
    const QString sum = p.amount ? tenge(*p.amount) : s.finance().none();
    QLabel* figure = moneyLine(sum, 14, QFont::Bold, theme.neutrals.text);
    figure->setObjectName(u"postingAmount"_s);
    // The sum stays on one line: the day beside it has the stretch and gives way first.
    figure->setWordWrap(false);
    top->addWidget(figure, 0, Qt::AlignRight | Qt::AlignTop);
    column->addLayout(top);
    column->addWidget(moneyLine(a.debit() + u": "_s + p.debit, 13, 400, theme.neutrals.text));
    column->addWidget(moneyLine(a.credit() + u": "_s + p.credit, 13, 400, theme.neutrals.text));
    if (p.comment)
        column->addWidget(moneyLine(*p.comment, 12, 400, theme.neutrals.muted));
    return block;
}
} // namespace

QWidget* postingsPage(QWidget* window, const QList<Posting>& postings) {
    const Strings& s = Strings::of(window);
    const TabroTheme& theme = TabroTheme::of(window);
    auto* page = new QWidget(window);
    page->setObjectName(u"postingsPage"_s);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* close = new TabroRoundButton(
        TabroRoundButton::Glyph::close, s.common().close(),
        [page] {
            // The route is looked up at the press, not while the page is being built; without a
            // route the press does nothing.
            if (TabroRoute* route = TabroRoute::of(page))
                route->dismiss();
        },
        false, page);
    close->setObjectName(u"closeWindow"_s);
    column->addWidget(new TitledBar(s.accountant().postingsTitle(), {close}, nullptr, {}, page));
    auto* body = new QWidget;
    body->setObjectName(u"postings"_s);
    auto* blocks = new QVBoxLayout(body);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(12);
    for (const Posting& p : postings)
        blocks->addWidget(postingBlock(p, s, theme));
    // The blocks get all the height left under the title bar.
    column->addWidget(new WindowFit(body, 16, page), 1);
    return page;
}

// The ids keep the order of the postings. The page builder holds its own copy of the list, since
// it runs when the window is made and not here. The fixed title is worded in the application's
// language because no widget exists yet; the live title takes the words of the widget it is asked
// for.
WindowSpec postingsWindow(QList<Posting> postings) {
    QStringList ids;
    for (const Posting& each : postings)
        ids.append(each.transactionId);
    return WindowSpec{.kind = u"POSTINGS"_s,
                      .ref = FinanceWindowRef::ofIds(ids, std::nullopt),
                      .title = appStrings().accountant().postingsTitle(),
                      .liveTitle = [](const QWidget* at) -> std::optional<QString> {
                          return Strings::of(at).accountant().postingsTitle();
                      },
                      .page = [postings](QWidget* window) { return postingsPage(window, postings); }};
}

QCoro::Task<void> showPostingsDialog(QWidget* context, QList<Posting> postings) {
    const TabroOwnerWatch<QWidget> page(context);
    // The task is a named local so that it lives in this coroutine's frame for as long as the step
    // waits on it.
    auto windowCall = openWindow(context, postingsWindow(std::move(postings)));
    co_await page.step(windowCall);
}

// ---- Statement files ----------------------------------------------------------------------------

StatementFilePicker pickStatementFile = pickStatementFileFromDisk;

// A cancelled dialog gives none, while a file that cannot be opened throws with the system's error
// text; the caller has to tell the two apart, as the upload form does.
QCoro::Task<std::optional<PickedStatementFile>> pickStatementFileFromDisk(QWidget* context, BusinessController& c) {
    const TabroOwnerWatch<QWidget> asking(context);
    auto openCall = c.fileDialogs().open(
        context, {.title = QString(),
                  .suggestedName = QString(),
                  .filter = QStringLiteral("Statements (*.txt *.csv *.xlsx *.xls *.ods)")});
    const std::optional<QString> path = co_await asking.step(openCall);
    if (!path)
        co_return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // The cap is 20 971 520 bytes. A file of exactly that size is read whole and passes the
    // caller's check; a larger one comes back as 20 971 521 bytes, just enough to be refused. The
    // name is kept without its folder.
    co_return PickedStatementFile{.bytes = file.read(statementFileCap + 1), .name = QFileInfo(*path).fileName()};
}

namespace {
// The keys of the screen's calls. They nest: an upload waits for an open inside its own call, and
// an open waits for a load.
const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;
const QString kUpload = u"upload"_s;

// What the upload form holds while it is open.
struct UploadDraft {
    // The active formats' ids (the built-in one as "") and names.
    QList<std::pair<QString, QString>> formats;
    // Starts empty, which selects the built-in format; submit then sends no format id.
    QString formatId;
    // The form can be sent only once this is set. A cancelled, unreadable or too large pick leaves
    // the earlier file in place.
    std::optional<PickedStatementFile> file;
    // Filled by submit and read after the dialog has closed.
    std::optional<BankStatement> answer;
    // The file field, to show a new pick in; gone with the dialog.
    QPointer<TabroButton> fileButton;
    // Guarded like the button, because a pick can end after the dialog is gone.
    QPointer<QLabel> fileError;
};
} // namespace

// The formats are loaded before the dialog opens, so the form is never shown without its choices.
// The dialog itself reports only whether it was saved; the created statement comes back through
// the draft.
QCoro::Task<std::optional<BankStatement>> uploadStatementDialog(QWidget* context, BusinessController& c,
                                                                MoneyAccount account) {
    const TabroOwnerWatch<QWidget> caller(context);
    // The callbacks below keep this pointer, so the controller has to outlive the dialog.
    BusinessController* held = &c;
    std::optional<StatementFormats> formatsAnswer;
    try {
        auto formatsCall = FinanceApi(c).statementFormats();
        formatsAnswer = co_await caller.step(formatsCall);
    } catch (const TabroFlowEnded&) {
        // The end of the flow is no failure to tell the user about, so it must pass by the general
        // handler below.
        throw;
    } catch (...) {
        // The context may have gone while the formats were loading, and then there is nowhere to
        // show the error.
        if (caller)
            showError(caller, std::current_exception());
        co_return std::nullopt;
    }
    if (!caller)
        co_return std::nullopt;
    // Shared by the form's callbacks and this coroutine, so the draft outlives the dialog's
    // widgets and its answer can still be read at the end.
    auto d = std::make_shared<UploadDraft>();
    // Inactive formats are left out. A format without an id is listed as "", which equals the
    // draft's starting value and is therefore the one selected when the form opens.
    for (const StatementFormatRecord& format : formatsAnswer->items)
        if (format.active)
            d->formats.append({format.id.value_or(QString()), format.name});
    const QString accountId = account.id;
    const Strings& s = Strings::of(caller);
    const AccountantTexts& a = s.accountant();
    auto errors = std::make_shared<FormErrors>();
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"statementSend"_s,
            .body = [d, errors, held, &a](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> parts;
                parts << labeledPick({.labelOf = [](const Strings& s) { return s.accountant().statementFormat(); },
                                      .selected = d->formatId,
                                      .onChanged = [d, edit](const QString& id) { edit([&] { d->formatId = id; }); },
                                      .key = u"statementFormat"_s,
                                      .choices = d->formats});
                parts << moneyNote([](const Strings& s) { return s.accountant().statementFormatHint(); });
                // The pick is watched against the dialog, not the caller: the user can close the
                // form while the file dialog is still open.
                const TabroOwnerWatch<QWidget> within(dialog);
                auto* file = new TabroButton({.label = a.statementPickFile(),
                                              .glyph = TabroIcon::named(u"attach_file"),
                                              .kind = TabroButtonKind::secondary,
                                              .fullWidth = true,
                                              .key = u"statementPick"_s});
                // The button's action holds the draft, and the draft points back without owning
                // the button, so no ownership circle arises.
                d->fileButton = file;
                file->setAction([d, edit, held, within] {
                    // The closure is handed over uncalled. A lambda coroutine reads its captures
                    // from the closure object, which therefore has to live until the coroutine
                    // ends.
                    spawn(
                        [d, edit, held, within]() -> QCoro::Task<void> {
                            std::optional<PickedStatementFile> picked;
                            try {
                                auto pickCall = pickStatementFile(within, *held);
                                picked = co_await within.step(pickCall);
                            } catch (const TabroFlowEnded&) {
                                throw;
                            } catch (...) {
                                // A file that cannot be read: said, and the file picked before stays.
                                showError(within, std::current_exception());
                                co_return;
                            }
                            // Either the form was closed meanwhile or the user cancelled the file
                            // dialog; both leave the draft untouched.
                            if (!d->fileButton || !picked)
                                co_return;
                            const AccountantTexts& t = Strings::of(within).accountant();
                            // The comparison is strict, so a file of exactly the cap is accepted.
                            if (picked->bytes.size() > statementFileCap) {
                                // Refused before it is inflated into Base64; the file picked
                                // before stays.
                                if (d->fileError) {
                                    d->fileError->setText(t.statementTooBig());
                                    d->fileError->show();
                                }
                                co_return;
                            }
                            // A good pick takes away the message left by an earlier file that was
                            // too large.
                            if (d->fileError)
                                d->fileError->hide();
                            // The name has to be read before the next step moves the picked file
                            // into the draft.
                            d->fileButton->setLabel(picked->name);
                            edit([&] { d->file = std::move(*picked); });
                        },
                        u"statement file"_s);
                });
                // Built hidden and without text; the pick handler words it when a file is refused
                // for its size.
                auto* tooBig = moneyErrorLine(QString(), u"statementFileError"_s);
                tooBig->hide();
                d->fileError = tooBig;
                // Two error lines stand under the button: the size refusal made here, and what the
                // shared form errors hold for the content field.
                parts << captioned([](const Strings& s) { return s.accountant().statementFile(); }, file) << tooBig
                      << new FormFieldError(errors, u"contentBase64"_s);
                return parts;
            },
            .valid = [d] { return d->file.has_value(); },
            .errors = errors,
            .submit = [held, d, accountId]() -> QCoro::Task<void> {
                // The file is read without a check because the form is valid only when one is
                // picked. It is copied, not moved, so the draft still has it for another try if
                // the upload fails; the copy of the bytes is cheap, as QByteArray shares its data.
                StatementFile file{.fileName = d->file->name, .bytes = d->file->bytes};
                // An empty id stands for the built-in format and is left out of the request.
                if (!d->formatId.isEmpty())
                    file.formatId = d->formatId;
                auto uploadCall = FinanceApi(*held).uploadStatement(accountId, std::move(file));
                d->answer = co_await std::move(uploadCall);
            },
            .texts =
                [](const Strings& s) {
                    const AccountantTexts& a = s.accountant();
                    return FormDialogTexts{.title = a.statementUpload(), .actionLabel = a.statementUpload()};
                }});
    const bool saved = co_await caller.step(dialogCall);
    if (!saved)
        co_return std::nullopt;
    co_return d->answer;
}

// ---- The head of a statement --------------------------------------------------------------------

StatementHead::StatementHead(BankStatement statement, QWidget* parent)
    : TabroControl(parent), _statement(std::move(statement)) {
    // A head shows one statement for its whole life: the tone and the values are fixed here, and
    // new figures need a new head, which the list gets by rebuilding its cards.
    setObjectName(u"statementHead"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    _period = tabroMakeLabel(this, QString());
    _period->setObjectName(u"statementPeriod"_s);
    inkLabel(_period, 15, QFont::Bold, LabelInk::text);
    column->addWidget(_period);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The tone depends on the open lines alone: 40 lines with 3 open call for attention, 40 with
    // none open are a success, and so is a statement with no lines at all.
    _counts = new TabroPill(QString(), _statement.open == 0 ? TabroStatus::success : TabroStatus::attention, this);
    _counts->setObjectName(u"statementCounts"_s);
    // The tone as tests and readers of the tree see it.
    _counts->setProperty("tone", _statement.open == 0 ? u"success"_s : u"attention"_s);
    row->addWidget(_counts, 0, Qt::AlignVCenter);
    // Format and file name are data, not words of the interface, so this label is not bound to the
    // language.
    _file = tabroMakeLabel(this, _statement.formatName + u", "_s + _statement.fileName);
    _file->setObjectName(u"statementFile"_s);
    inkLabel(_file, 13, 400, LabelInk::muted);
    row->addWidget(_file, 1, Qt::AlignVCenter);
    column->addLayout(row);
    _loadedBy = tabroMakeLabel(this, QString());
    _loadedBy->setObjectName(u"statementLoadedBy"_s);
    inkLabel(_loadedBy, 12, 400, LabelInk::muted);
    column->addWidget(_loadedBy);
    // The three texts below are given as functions of the strings, so they can be worded again in
    // another language. The dates are formatted once, at capture, and a missing one goes in as
    // empty text.
    BoundTexts& texts = boundTexts(this);
    texts.text(_period, [from = dmy(_statement.from.value_or(QString())),
                         to = dmy(_statement.to.value_or(QString()))](const Strings& s) {
        return s.accountant().statementPeriod(from, to);
    });
    texts.text(_counts, [lines = _statement.lines, open = _statement.open](const Strings& s) {
        return s.accountant().statementCounts(lines, open);
    });
    texts.text(_loadedBy, [who = _statement.createdByName, at = dmy(_statement.createdAt.value_or(QString()))](
                              const Strings& s) { return s.accountant().statementLoadedBy(who, at); });
    restyle();
}

// ---- The list of statements ---------------------------------------------------------------------

StatementsScreen::StatementsScreen(BusinessController& controller, MoneyAccount account, QWidget* parent)
    : AppScreen(controller, parent), _account(std::move(account)) {
    // The fixed parts are built first, with a spinner where the list will stand; the first load is
    // started last, when all the widgets it touches exist.
    setObjectName(u"statementsScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(statementPageBar(this, &AccountantTexts::statements));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"statements"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setSpacing(12);
    _column->setContentsMargins(pagePadding(this));
    _name = tabroMakeLabel(body, _account.title());
    _name->setObjectName(u"statementsAccount"_s);
    _column->addWidget(_name);
    auto* buttons = new QWidget(body);
    auto* wrap = new WrapLayout(buttons, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    BoundTexts& texts = boundTexts(this);
    _uploadButton =
        new TabroButton({.action = [this] { _upload(); }, .glyph = TabroIcon::named(u"upload_file"), .key = u"statementUpload"_s},
                        buttons);
    texts.text(_uploadButton, &AccountantTexts::statementUpload);
    wrap->addWidget(_uploadButton);
    TabroButton* formatsButton = barButton(
        u"statementFormats"_s, QString(), TabroIcon::named(u"tune"),
        [this] {
            BusinessController* c = &this->controller();
            // The list is not reloaded after the formats: they change no statement.
            spawn(openFullPage(this, u"statementFormats"_s,
                               [c](QWidget* holder) -> QWidget* { return new StatementFormatsScreen(*c, holder); }),
                  u"statement formats"_s);
        },
        buttons);
    wrap->addWidget(texts.text(formatsButton, &AccountantTexts::statementFormats));
    _column->addWidget(buttons);
    auto* spinner = new TabroSpinner(36, body);
    spinner->setObjectName(u"statementsLoading"_s);
    _column->addWidget(spinner, 0, Qt::AlignHCenter);
    // The spinner counts as the first list, so _redraw replaces it in the same way as it later
    // replaces the cards.
    _list = spinner;
    // The stretch stays behind the list and keeps a short one at the top of the page.
    _column->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    // Pull-to-refresh, on a desktop the refresh key.
    addRefreshKey(this, [this] { spawn(_load(), u"statements"_s); });

    restyle();
    // Decides whether the upload button is seen before the screen is first shown.
    apply();
    spawn(_load(), u"statements"_s);
}

QString StatementsScreen::_id() const {
    return _account.id;
}

void StatementsScreen::restyle() {
    tabroStyleLabel(_name, 22, QFont::Bold, theme().neutrals.text);
    AppScreen::restyle();
}

void StatementsScreen::apply() {
    // Uploading goes with the right to create money operations; without it the list can still be
    // read.
    const bool upload = RightsTable::allowsAction(controller(), u"money/createOperation"_s);
    _uploadButton->setVisible(upload);
}

void StatementsScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _column->setContentsMargins(pagePadding(this));
}

// Does nothing until a load has succeeded, so the spinner is not replaced by the text for an empty
// list too early.
void StatementsScreen::_redraw() {
    if (!_statements)
        return;
    // The place has to be read before the delete, which also takes the widget out of the layout.
    // The account name is at 0, the buttons at 1 and the list at 2; after the delete the stretch
    // moves up to 2, and inserting at 2 puts the new list in front of it again.
    const int at = _column->indexOf(_list);
    delete _list;
    auto* list = new QWidget;
    auto* cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(10);
    if (_statements->isEmpty()) {
        QLabel* none = boundTexts(this).text(tabroMakeLabel(list, QString()), &AccountantTexts::statementNone);
        none->setObjectName(u"statementsEmpty"_s);
        tabroStyleLabel(none, 14, 400, theme().neutrals.muted);
        cards->addWidget(none);
    }
    for (const BankStatement& statement : *_statements) {
        // The tap handler keeps a copy of the id, because the record belongs to _statements, which
        // the next load replaces.
        const QString id = statement.id;
        auto* card = new TabroCard({.child = new StatementHead(statement),
                                    .onTap = [this, id] { spawn(_open(id), u"statement"_s); }},
                                   list);
        card->setObjectName(u"statement-"_s + id);
        cards->addWidget(card);
    }
    _list = list;
    _column->insertWidget(at, list);
}

QCoro::Task<void> StatementsScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _id();
        // The request captures the controller and the id instead of the screen, so it does not
        // reach into the screen while it runs.
        auto listCall = guard(this, [c, id] { return FinanceApi(*c).statements(id); });
        std::optional<QList<BankStatement>> list = co_await ticket.step(listCall);
        // When no list comes back, the statements and cards from the last load stay as they are.
        if (!list)
            co_return;
        _statements = std::move(*list);
        _redraw();
    });
}

// The created record is passed on to _open, so its page has the statement at once. The list is not
// touched here: the new statement gets into it through the reload that _open does after the page
// closes, and this call lasts until then.
void StatementsScreen::_upload() {
    calls().run(kUpload, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = uploadStatementDialog(this, controller(), _account);
        const std::optional<BankStatement> created = co_await ticket.step(dialogCall);
        if (!created)
            co_return;
        auto openCall = _open(created->id, *created);
        co_await ticket.step(openCall);
    });
}

QCoro::Task<void> StatementsScreen::_open(QString id, std::optional<BankStatement> statement) {
    return calls().runAwaited(kOpen, [this, id, statement](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Copied so that the page builder depends on the controller and plain values, not on this
        // screen.
        const MoneyAccount account = _account;
        auto pageCall = openFullPage(this, u"statement"_s, [c, account, id, statement](QWidget* holder) -> QWidget* {
            return new StatementScreen(*c, account, id, statement, holder);
        });
        co_await ticket.step(pageCall);
        // The cards show the open lines as they were when last loaded, and these may have changed
        // on the statement's page.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

#include "moc_bank_statements_screen.cpp"
