/*
 * Lists the formats by which bank statement files are read, and lets a user with the right add or
 * change one in a dialog. A record becomes a StatementFormatForm of typed text, the dialog's
 * fields work on that form, statementFormatSavable decides whether it may go, and
 * statementFormatOf turns it back into numbers for the save call. The screen keeps the last answer
 * in _answer and draws its cards from it. After a save, _edit loads the whole list again and
 * _redraw puts new cards in the place of the old.
 */
#include "ui/finance/accounts/statement_formats.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// _edit awaits _load while its own call is still running, so the two run one inside the other,
// each under its own key.
const QString kLoad = u"load"_s;
const QString kEdit = u"edit"_s;

// Takes one to nine digits with an optional minus, after trimming: " 12 " gives 12, "-3" gives -3,
// while "+5" and "1.5" give nothing. The nine-digit limit keeps the value within int, so
// toLongLong cannot fail here and both callers can narrow the result without loss. Allowing more
// digits would break that.
std::optional<qint64> wholeText(const QString& text) {
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"-?[0-9]{1,9}"_s));
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toLongLong();
}

// The test for a column that may be left out. Blank text, spaces included, passes; anything else
// must be a column number, so "7" passes while "0", "101" and "abc" fail. The dialog uses it for
// required columns too, to decide whether the message under the field shows.
bool emptyOrColumn(const QString& text) {
    return text.trimmed().isEmpty() || statementColumnNumber(text).has_value();
}

QString columnKeyOf(const QString& key) {
    return key + u"Column"_s;
}
} // namespace

std::optional<int> statementColumnNumber(const QString& text) {
    const std::optional<qint64> n = wholeText(text);
    if (!n || *n < 1 || *n > 100)
        return std::nullopt;
    return int(*n);
}

std::optional<int> statementHeaderRows(const QString& text) {
    const std::optional<qint64> n = wholeText(text);
    if (!n)
        return std::nullopt;
    return int(*n);
}

// The date column is listed even when the table has none, and its caption then stands alone. The
// other three appear only when set, so date 1, income 3 and expense 4 give three parts joined by
// commas.
QString statementColumns(const AccountantTexts& a, const StatementFormatTable& table) {
    QStringList parts{a.colDateNo() + u' ' + table.dateColumn.value_or(QString())};
    const std::pair<std::optional<QString>, QString> more[] = {
        {table.amountColumn, a.colAmountNo()}, {table.inColumn, a.colInNo()}, {table.outColumn, a.colOutNo()}};
    for (const auto& [value, caption] : more)
        if (value && !value->isEmpty())
            parts << caption + u' ' + *value;
    return parts.join(u", "_s);
}

// With no format, or with the built-in one, the defaults declared in StatementFormatForm are
// returned as they are and id stays empty. The dialog reads the empty id as a new format.
StatementFormatForm statementFormatForm(const std::optional<StatementFormatRecord>& format) {
    StatementFormatForm form;
    if (!format || format->builtIn())
        return form;
    const StatementFormatTable& table = format->table;
    form.id = format->id;
    form.name = table.name.value_or(format->name);
    form.encoding = table.encoding.value_or(form.encoding);
    form.delimiter = table.delimiter.value_or(form.delimiter);
    form.dateFormat = table.dateFormat.value_or(form.dateFormat);
    // The table holds a number and the form holds text, so 2 becomes "2". A missing value leaves
    // the default "1".
    if (table.skipRows)
        form.skipRows = QString::number(*table.skipRows);
    form.decimalComma = table.decimalComma.value_or(form.decimalComma);
    // Columns fall back on blank, not on the form's defaults. For the date column this matters: a
    // new format starts at "1", but an existing one without a date column opens blank and can't be
    // saved until one is typed.
    form.dateColumn = table.dateColumn.value_or(QString());
    form.amountColumn = table.amountColumn.value_or(QString());
    // The mode isn't read from the table but worked out from the amount column. If a table has an
    // amount column as well as income and expense ones, the single amount wins, and
    // statementFormatOf sends the other two as null unless the switch is turned.
    form.oneAmount = !form.amountColumn.isEmpty();
    form.inColumn = table.inColumn.value_or(QString());
    form.outColumn = table.outColumn.value_or(QString());
    form.purposeColumn = table.purposeColumn.value_or(QString());
    form.counterpartyColumn = table.counterpartyColumn.value_or(QString());
    form.taxIdColumn = table.taxIdColumn.value_or(QString());
    form.docNoColumn = table.docNoColumn.value_or(QString());
    form.active = format->active;
    return form;
}

// Decides whether the form may be sent; statementFormatOf relies on it having passed. Name, date
// column and header rows are required, and so is either the amount column or both the income and
// expense columns.
bool statementFormatSavable(const StatementFormatForm& f) {
    if (f.name.trimmed().isEmpty() || !statementColumnNumber(f.dateColumn))
        return false;
    // Only the columns of the chosen mode are checked, so leftover text in the hidden fields
    // doesn't block saving. The conditional binds more loosely than ||, so its second branch
    // covers both the income and the expense column.
    if (f.oneAmount ? !statementColumnNumber(f.amountColumn)
                    : !statementColumnNumber(f.inColumn) || !statementColumnNumber(f.outColumn))
        return false;
    return emptyOrColumn(f.purposeColumn) && emptyOrColumn(f.counterpartyColumn) && emptyOrColumn(f.taxIdColumn) &&
           emptyOrColumn(f.docNoColumn) && statementHeaderRows(f.skipRows).has_value();
}

// A text that isn't a column number becomes null just as a blank one does, so
// statementFormatSavable has to refuse bad input first. With oneAmount on, "3" in the amount
// column and "4" in the hidden income column give amount 3 and income null. The id isn't part of
// the result and travels beside it.
StatementFormat statementFormatOf(const StatementFormatForm& f) {
    return StatementFormat{.name = f.name.trimmed(),
                           .encoding = f.encoding,
                           .delimiter = f.delimiter,
                           .skipRows = statementHeaderRows(f.skipRows).value_or(0),
                           .dateFormat = f.dateFormat,
                           .decimalComma = f.decimalComma,
                           .dateColumn = statementColumnNumber(f.dateColumn),
                           .amountColumn = f.oneAmount ? statementColumnNumber(f.amountColumn) : std::nullopt,
                           .inColumn = f.oneAmount ? std::nullopt : statementColumnNumber(f.inColumn),
                           .outColumn = f.oneAmount ? std::nullopt : statementColumnNumber(f.outColumn),
                           .purposeColumn = statementColumnNumber(f.purposeColumn),
                           .counterpartyColumn = statementColumnNumber(f.counterpartyColumn),
                           .taxIdColumn = statementColumnNumber(f.taxIdColumn),
                           .docNoColumn = statementColumnNumber(f.docNoColumn),
                           .active = f.active};
}

QCoro::Task<bool> statementFormatDialog(QWidget* context, BusinessController& c,
                                        std::optional<StatementFormatRecord> format) {
    // Offered only with the right; a caller that reached it without one sends nothing.
    if (!FinanceApi(c).canCreateTransactions())
        co_return false;
    const TabroOwnerWatch<QWidget> page(context);
    // Shared ownership, because the lambdas below outlive the call that builds the body. The
    // fields get raw pointers into this form, so it must stay at the same address while the dialog
    // is open.
    auto d = std::make_shared<StatementFormatForm>(statementFormatForm(format));
    const Strings& s = Strings::of(context);
    const AccountantTexts& a = s.accountant();
    auto errors = std::make_shared<FormErrors>();
    BusinessController* held = &c;
    // Taken from the form's id, not from format, so the built-in format also opens as a new one.
    // When id is set a format was given, which is why the title may read format->name.
    const bool isNew = !d->id.has_value();
    const QString title = isNew ? a.formatNew() : format->name;
    auto dialogCall = formDialog(
        context,
        FormDialogParams{
            .actionKey = u"formatSave"_s,
            .body = [d, errors, isNew, &a, &s](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> parts;
                QLineEdit* name = moneyField(u"format-name"_s, d->name, &d->name, &edit, 100);
                parts << captioned(s.finance().name(), name) << new FormFieldError(errors, u"name"_s);
                const auto pick = [&](const QString& key, const QString& label, QString* value,
                                      const QList<std::pair<QString, QString>>& options) {
                    parts << labeledPick({.label = label,
                                          .selected = *value,
                                          .onChanged =
                                              [value, edit](const QString& id) {
                                                  // A choice set to nothing keeps the one before.
                                                  if (!id.isEmpty())
                                                      edit([&] { *value = id; });
                                              },
                                          .key = key,
                                          .choices = options});
                };
                pick(u"format-encoding"_s, a.formatEncoding(), &d->encoding,
                     {{u"UTF-8"_s, u"UTF-8"_s}, {u"WINDOWS-1251"_s, u"Windows-1251"_s}});
                QList<std::pair<QString, QString>> delimiters;
                for (const QString& code : {u";"_s, u","_s, u"TAB"_s})
                    delimiters.append({code, a.delimiters().value(code).value_or(code)});
                pick(u"format-delimiter"_s, a.formatDelimiter(), &d->delimiter, delimiters);
                QLineEdit* skip = moneyField(u"format-skipRows"_s, d->skipRows, &d->skipRows, &edit, 9);
                // The hint only suggests a keyboard for on-screen input and doesn't filter what is
                // typed. The real check is statementHeaderRows, through statementFormatSavable.
                skip->setInputMethodHints(Qt::ImhDigitsOnly);
                parts << captioned([](const Strings& s) { return s.accountant().formatSkipRows(); }, skip) << new FormFieldError(errors, u"skipRows"_s);
                // The labels show one and the same day in each form. Its day, 31, can't be a
                // month, so 31/12/2026 and 12/31/2026 can be told apart.
                pick(u"format-dateFormat"_s, a.formatDate(), &d->dateFormat,
                     {{u"DD.MM.YYYY"_s, u"31.12.2026"_s},
                      {u"YYYY-MM-DD"_s, u"2026-12-31"_s},
                      {u"DD/MM/YYYY"_s, u"31/12/2026"_s},
                      {u"MM/DD/YYYY"_s, u"12/31/2026"_s}});
                auto* comma = new TabroSwitchRow({.title = a.formatDecimalComma(),
                                                  .value = d->decimalComma,
                                                  .onChanged = [d, edit](bool on) { edit([&] { d->decimalComma = on; }); }});
                comma->setObjectName(u"format-decimalComma"_s);
                parts << comma << moneyNote([](const Strings& s) { return s.accountant().formatColumnsHint(); });
                // A column number with its own check under it, worked out again on each change.
                const auto column = [&](const QString& key, const QString& label, QString* value) -> QWidget* {
                    auto* box = new QWidget;
                    auto* lines = new QVBoxLayout(box);
                    lines->setContentsMargins(0, 0, 0, 0);
                    lines->setSpacing(4);
                    QLineEdit* field = moneyField(u"format-"_s + key, *value, value, &edit, 9);
                    field->setInputMethodHints(Qt::ImhDigitsOnly);
                    QLabel* check = moneyErrorLine(a.columnNumber(), u"format-"_s + key + u"-check"_s);
                    // Set once by hand, because textChanged doesn't fire for the text the field
                    // starts with. Blank shows no message even for a required column; there the
                    // form just can't be saved.
                    check->setVisible(!emptyOrColumn(*value));
                    // The label is the connection's context, so the connection goes when the label
                    // does and the lambda doesn't run with a dead pointer.
                    QObject::connect(field, &QLineEdit::textChanged, check,
                                     [check](const QString& text) { check->setVisible(!emptyOrColumn(text)); });
                    lines->addWidget(captioned(label, field));
                    lines->addWidget(new FormFieldError(errors, key));
                    lines->addWidget(check);
                    return box;
                };
                parts << column(columnKeyOf(u"date"_s), a.colDateNo(), &d->dateColumn);
                QWidget* amount = column(columnKeyOf(u"amount"_s), a.colAmountNo(), &d->amountColumn);
                QWidget* income = column(columnKeyOf(u"in"_s), a.colInNo(), &d->inColumn);
                QWidget* expense = column(columnKeyOf(u"out"_s), a.colOutNo(), &d->outColumn);
                const QPointer<QWidget> amountBox(amount), incomeBox(income), expenseBox(expense);
                const auto layout = [d, amountBox, incomeBox, expenseBox] {
                    // What was typed in the hidden fields stays in them.
                    if (amountBox)
                        amountBox->setVisible(d->oneAmount);
                    if (incomeBox)
                        incomeBox->setVisible(!d->oneAmount);
                    if (expenseBox)
                        expenseBox->setVisible(!d->oneAmount);
                };
                auto* one = new TabroSwitchRow({.title = a.formatOneAmount(),
                                                .value = d->oneAmount,
                                                .onChanged = [d, edit, layout](bool on) {
                                                    // The order matters: layout reads d->oneAmount, so
                                                    // calling it first would show the columns of the
                                                    // mode just left.
                                                    edit([&] { d->oneAmount = on; });
                                                    layout();
                                                }});
                one->setObjectName(u"format-one"_s);
                layout();
                parts << one << amount << income << expense;
                parts << column(columnKeyOf(u"purpose"_s), a.colPurposeNo(), &d->purposeColumn)
                      << column(columnKeyOf(u"counterparty"_s), a.colCounterpartyNo(), &d->counterpartyColumn)
                      << column(columnKeyOf(u"taxId"_s), a.colTaxIdNo(), &d->taxIdColumn)
                      << column(columnKeyOf(u"docNo"_s), a.colDocNoNo(), &d->docNoColumn);
                if (!isNew) {
                    auto* active = new TabroSwitchRow({.title = a.formatActive(),
                                                       .value = d->active,
                                                       .onChanged = [d, edit](bool on) { edit([&] { d->active = on; }); }});
                    active->setObjectName(u"format-active"_s);
                    parts << active;
                }
                return parts;
            },
            .valid = [d] { return statementFormatSavable(*d); },
            .errors = errors,
            .submit = [held, d]() -> QCoro::Task<void> {
                // The form is converted here, when the dialog is submitted, so the latest input is
                // sent. For a new format the id goes along empty.
                auto saveCall = FinanceApi(*held).saveStatementFormat(d->id, statementFormatOf(*d));
                co_await std::move(saveCall);
            },
            .texts =
                [title](const Strings& s) {
                    return FormDialogTexts{.title = title, .actionLabel = s.common().save()};
                }});
    co_return co_await page.step(dialogCall);
}

QWidget* statementPageBar(QWidget* screen, TextOf title) {
    BoundTexts& texts = boundTexts(screen);
    auto* back = new TabroRoundButton(
        TabroRoundButton::Glyph::back, QString(),
        [screen] {
            if (TabroRoute* route = TabroRoute::of(screen))
                route->dismiss();
        },
        false, screen);
    back->setObjectName(u"back"_s);
    texts.tip(back, &TabroStrings::back);
    auto* bar = new TitledBar(QString(), {}, back, {}, screen);
    texts.text(bar->title(), std::move(title));
    return bar;
}

// ---- The screen ---------------------------------------------------------------------------------

StatementFormatsScreen::StatementFormatsScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"statementFormatsScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(statementPageBar(this, &AccountantTexts::statementFormats));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"statementFormatsList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setSpacing(12);
    _column->setContentsMargins(pagePadding(this));
    BoundTexts& texts = boundTexts(this);
    _newButton = texts.text(new TabroButton({.action = [this] { spawn(_edit(std::nullopt), u"new statement format"_s); },
                                             .glyph = TabroIcon::named(u"add"),
                                             .key = u"formatNew"_s},
                                            body),
                            &AccountantTexts::formatNew);
    _newButton->hide();
    _column->addWidget(_newButton, 0, Qt::AlignLeft);
    _hint = texts.text(_styles.make(body, 12, 400, TabroLabelStyles::Tone::muted, u"formatColumnsHint"_s),
                       &AccountantTexts::formatColumnsHint);
    _hint->hide();
    _column->addWidget(_hint);
    auto* spinner = new TabroSpinner(36, body);
    spinner->setObjectName(u"statementFormatsLoading"_s);
    _column->addWidget(spinner, 0, Qt::AlignHCenter);
    // The spinner stands in for the list, so the first _redraw replaces it the way later ones
    // replace the old cards.
    _list = spinner;
    _column->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);
    // Started last, because _redraw reaches for the button, hint, column and list set up above.
    spawn(_load(), u"statement formats"_s);
}

void StatementFormatsScreen::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

void StatementFormatsScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _column->setContentsMargins(pagePadding(this));
}

QCoro::Task<void> StatementFormatsScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto formatsCall = guard(this, [c] { return FinanceApi(*c).statementFormats(); });
        std::optional<StatementFormats> answer = co_await ticket.step(formatsCall);
        if (!answer)
            co_return;
        _answer = std::move(*answer);
        _redraw();
    });
}

// The format is taken by value: it comes from a card, and the reload after a save deletes that
// card while this call is still running.
QCoro::Task<void> StatementFormatsScreen::_edit(std::optional<StatementFormatRecord> format) {
    return calls().runAwaited(kEdit, [this, format](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = statementFormatDialog(this, controller(), format);
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

void StatementFormatsScreen::_redraw() {
    if (!_answer)
        return;
    const bool canEdit = _answer->canEdit;
    _newButton->setVisible(canEdit);
    _hint->show();
    // The place must be read before the delete, since deleting the widget takes it out of the
    // layout. The button is at 0, the hint at 1 and the list at 2, so the new list goes back to 2,
    // above the stretch.
    const int at = _column->indexOf(_list);
    // This deletes at once, together with the cards inside, so _redraw must not be called straight
    // from a card's tap. The tap only spawns _edit, which gets here after its dialog and the load.
    delete _list;
    auto* list = new QWidget;
    auto* cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(10);
    for (const StatementFormatRecord& format : _answer->items) {
        const bool builtIn = format.builtIn();
        auto* content = new QWidget;
        auto* lines = new QVBoxLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        QLabel* name = tabroMakeLabel(content, format.name);
        name->setObjectName(u"formatName"_s);
        tabroStyleLabel(name, 15, QFont::DemiBold, theme().neutrals.text);
        // Copies the format, since it is called again on a language change, after the loop has
        // ended. The built-in format shows a fixed text in place of its columns.
        const auto note = [this, format, builtIn] {
            const AccountantTexts& words = Strings::of(this).accountant();
            if (builtIn)
                return words.formatBuiltIn();
            QString columns = statementColumns(words, format.table);
            if (!format.active)
                columns += u", "_s + words.formatOff();
            return columns;
        };
        QLabel* summary = tabroMakeLabel(content, note());
        summary->setObjectName(u"formatSummary"_s);
        tabroStyleLabel(summary, 12, 400, theme().neutrals.muted);
        retextOnLanguage(summary, [summary, note] { summary->setText(note()); });
        lines->addWidget(name);
        lines->addWidget(summary);
        std::function<void()> tap;
        if (canEdit && !builtIn)
            tap = [this, format] { spawn(_edit(format), u"statement format"_s); };
        auto* card = new TabroCard({.child = content, .onTap = tap}, list);
        card->setEnabled(bool(tap));
        card->setObjectName(u"format-"_s + format.id.value_or(u"ONEC"_s));
        cards->addWidget(card);
    }
    _list = list;
    _column->insertWidget(at, list);
}

#include "moc_statement_formats.cpp"
