/*
 * Shows the accountant's open matters of the day: a card with one row per counter, and a page
 * listing the cases behind the row that was tapped. Tapping a case leads to a till session, an
 * account's register, the approvals place or a dialog that assigns a category. The page works on
 * its own copy of the cases, from which classified ones are removed without a reload. When the
 * page closes, the block calls its change callback so that the owner can refresh the counts. A
 * language change reads the day again, but keeps to cases already on the page.
 */
#include "ui/finance/accountant_day.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/detail_sheet.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/pick_field.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/finance_windows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Each kind of flow runs under its own key, so that opening something, classifying, reading
// categories and re-reading the day are tracked apart.
const QString kOpen = u"open"_s;
const QString kClassify = u"classify"_s;
const QString kCategories = u"categories"_s;
const QString kLanguage = u"language"_s;

// The day's answer, or none when it could not be read.
QCoro::Task<std::optional<AccountantDay>> quietDay(BusinessController* c) {
    try {
        auto dayCall = FinanceApi(*c).accountantDay();
        co_return co_await std::move(dayCall);
    } catch (...) {
    }
    co_return std::nullopt;
}

// A failed read becomes "none", which the page turns into an empty choice of categories without an
// error message.
QCoro::Task<std::optional<QList<MoneyCategory>>> quietCategories(BusinessController* c) {
    try {
        auto categoriesCall = FinanceApi(*c).categories();
        co_return co_await std::move(categoriesCall);
    } catch (...) {
    }
    co_return std::nullopt;
}

// Unlike the two reads above, this lets a failure through to the dialog that submits it.
QCoro::Task<void> classifyOne(BusinessController* c, QString id, QString categoryId) {
    auto classifyCall = FinanceApi(*c).classifyTransaction(id, categoryId);
    co_await std::move(classifyCall);
}

// The arrow of a card that opens, in the icon colour of the theme in force.
QWidget* arrow() {
    auto* mark = new QLabel;
    const auto paint = [mark](const TabroTheme& theme) {
        mark->setPixmap(TabroIcon::named(u"chevron_right").toIcon(theme.neutrals.icon).pixmap(20, 20));
    };
    // The first call sets the icon for the present theme; the registration after it repaints the
    // same label when the theme changes.
    paint(TabroTheme::of());
    restyleOnTheme(mark, paint);
    mark->setFixedSize(20, 20);
    return mark;
}

} // namespace

// ---- The block

AccountantDayBlock::AccountantDayBlock(BusinessController& controller, AccountantDay day, OpenPlace openPlace,
                                       std::function<QCoro::Task<void>()> onChanged, QWidget* parent)
    : AppScreen(controller, parent), _day(std::move(day)), _openPlace(std::move(openPlace)),
      _onChanged(std::move(onChanged)) {
    setObjectName(u"today.accountant"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _redraw();
}

// Spans the whole visit: it opens the page, waits until that page is gone and then waits for the
// change callback. Whoever awaits it continues only after the refresh.
QCoro::Task<void> AccountantDayBlock::_open(AccountantCounter counter) {
    return calls().runAwaited(kOpen, [this, counter](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A local copy lets the page builder capture the callback itself and not reach through
        // this block.
        const OpenPlace openPlace = _openPlace;
        auto pageCall =
            openFullPage(this, u"accountantDayList"_s, [c, counter, openPlace](QWidget* holder) -> QWidget* {
                return new AccountantDayListPage(*c, counter, openPlace, holder);
            });
        co_await ticket.step(pageCall);
        // The counts are fresh again once the page is gone, whichever way it went.
        if (_onChanged) {
            auto changedCall = _onChanged();
            co_await ticket.step(changedCall);
        }
    });
}

// Builds the card anew from _day and puts it in place of the old one; _day itself is not touched.
void AccountantDayBlock::_redraw() {
    dropLater(_content);
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& th = theme();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The label starts empty because its words come from the binding below, which also renews them
    // in another language. The accessible name is set there too, so the spoken and shown titles
    // stay equal.
    QLabel* heading = themedLabel(QString(), 17, 600, textInk, u"accountantDayTitle"_s);
    texts.bind(heading, [heading](const Strings& s) {
        heading->setText(s.accountant().dayTitle());
        heading->setAccessibleName(s.accountant().dayTitle());
    });
    heading->setAccessibleDescription(u"heading"_s);
    column->addWidget(heading);
    const QList<AccountantCounter>& counters = _day.counters;
    // No counters at all means nothing is open, and one line with the day's date says so. A
    // counter whose count is zero would still be listed as a row.
    if (counters.isEmpty()) {
        auto* line = new QWidget;
        line->setObjectName(u"accountantAllClear"_s);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto* mark = new QLabel;
        mark->setPixmap(TabroIcon::named(u"check_circle").toIcon(th.success.foreground).pixmap(20, 20));
        restyleOnTheme(mark, [mark](const TabroTheme& theme) {
            mark->setPixmap(TabroIcon::named(u"check_circle").toIcon(theme.success.foreground).pixmap(20, 20));
        });
        mark->setFixedSize(20, 20);
        row->addWidget(mark);
        QLabel* clear = themedLabel(QString(), 14, 400, textInk, u"accountantAllClearText"_s);
        // The date is formatted once and captured; only the sentence around it follows the
        // language.
        texts.text(clear, [day = dmy(QVariant(_day.today))](const Strings& s) {
            return s.accountant().allClear(day);
        });
        row->addWidget(clear, 1);
        column->addWidget(line);
    } else {
        column->addWidget(
            texts.text(themedLabel(QString(), 13, 400, mutedInk, u"accountantDayNote"_s),
                       &AccountantTexts::dayNote));
        for (const AccountantCounter& counter : counters) {
            QWidget* chip = nullptr;
            // A missing count gives no chip, which keeps "not counted" apart from a chip showing
            // 0.
            if (counter.count)
                chip = new TabroChip(QString::number(*counter.count), TabroStatus::attention);
            const std::optional<QString>& amount = counter.amount;
            // The tap handler holds a copy of the counter, so it does not depend on the list being
            // walked here. The amount, when there is one, becomes the second line.
            auto* row =
                new TabroListRow({.title = counter.title,
                                  .subtitle = amount ? std::optional(tenge(*amount)) : std::nullopt,
                                  .trailing = chip,
                                  .onTap = [this, counter] { spawn(_open(counter), u"accountant day"_s); }});
            row->setObjectName(u"accountantCounter-"_s + counter.code);
            column->addWidget(row);
        }
    }
    auto* card = new TabroCard({.child = body});
    card->setObjectName(u"accountantDayCard"_s);
    _content = card;
    _root->addWidget(_content);
}

// ---- The list page

AccountantDayListPage::AccountantDayListPage(BusinessController& controller, AccountantCounter counter,
                                             OpenPlace openPlace, QWidget* parent)
    : AppScreen(controller, parent), _counter(std::move(counter)), _openPlace(std::move(openPlace)) {
    setObjectName(u"accountantDayList"_s);
    // The page edits this list as cases are settled, while _counter keeps what the answer said.
    _items = _counter.items;
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    BoundTexts& texts = boundTexts(this);
    auto* close = new TabroRoundButton(
        TabroRoundButton::Glyph::close, Strings::of(this).common().close(), [this] { closeWindowOf(this); },
        false, this);
    close->setObjectName(u"closeWindow"_s);
    texts.tip(close, &TabroStrings::close);
    auto* bar = new TitledBar(QString(), {close}, nullptr, {}, this);
    texts.text(bar->title(), &AccountantTexts::dayTitle);
    _root->addWidget(bar);
    // Titles and notes of the cases come as finished text in the answer, so bound texts alone
    // cannot translate them and the day has to be read again.
    new ReloadOnLanguage(this, controller.language(),
                         [this] { spawn(reloadInLanguage(), u"accountant day"_s); });
    _redraw();
    // Categories are needed only by the classify dialog, which only this counter's cases open.
    // They load beside the list, which is already drawn.
    if (_counter.code == u"UNCLASSIFIED"_s)
        spawn(_loadCategories(), u"accountant day"_s);
}

QWidget* AccountantDayListPage::_itemCard(const AccountantCase& item) {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(themedLabel(item.title, 15, 500, textInk, u"accountantItemTitle"_s));
    // Day and note share one line, joined by a comma; either may be absent, and with both absent
    // the line is left out instead of taking up an empty row.
    QStringList under;
    if (!item.day.isEmpty())
        under << dmy(item.day);
    if (!item.note.isEmpty())
        under << item.note;
    if (!under.isEmpty())
        texts->addWidget(
            themedLabel(under.join(u", "_s), 13, 400, mutedInk, u"accountantItemNote"_s));
    row->addLayout(texts, 1);
    if (const std::optional<QString>& amount = item.amount) {
        // A leading minus in the amount's text picks the problem ink; the figure keeps its sign.
        const bool negative = amount->startsWith(u'-');
        auto* figure =
            themedLabel(tenge(*amount), 15, 600, negative ? statusInk(TabroStatus::problem) : ThemeInk(textInk),
                            u"accountantItemAmount"_s);
        figure->setWordWrap(false);
        row->addWidget(figure, 0, Qt::AlignVCenter);
    }
    row->addWidget(arrow(), 0, Qt::AlignVCenter);
    // The handler owns a copy of the case, because _items may be changed or refilled while this
    // card still exists.
    auto* card = new TabroCard({.child = body, .onTap = [this, item] { _open(item); }});
    card->setObjectName(u"accountantItem-"_s + item.key());
    return card;
}

// Rebuilds the page's body from _counter and _items. It runs at the start, after a case was
// classified and after a language reload.
void AccountantDayListPage::_redraw() {
    if (!_notSent) {
        // How many cases the answer counted but did not send, worked out at the first draw only. A
        // count of 25 with 20 cases gives 5; after one is classified 19 remain, and working it out
        // again would wrongly give 6. Without a count the number of cases stands in and the result
        // is 0. The clamp keeps the value within an int.
        const qint64 counted =
            _counter.count ? std::clamp<qint64>(*_counter.count, 0, 1'000'000'000) : qint64(_items.size());
        _notSent = int(std::max<qint64>(0, counted - _items.size()));
    }
    dropLater(_content);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(10);
    column->addWidget(
        themedLabel(_counter.title, 22, 600, textInk, u"accountantListTitle"_s));
    for (const AccountantCase& item : std::as_const(_items))
        column->addWidget(_itemCard(item));
    // The line about further cases appears only when some were left out, and its number is
    // captured so that a language change can re-word it.
    if (*_notSent > 0)
        column->addWidget(boundTexts(this).text(
            themedLabel(QString(), 14, 400, mutedInk, u"accountantMore"_s),
            [n = *_notSent](const Strings& s) { return s.accountant().more(n); }));
    column->addStretch(1);
    _content = detailScroll(body, u"accountantList"_s);
    _root->addWidget(_content, 1);
}

// Chooses by the case's entity type and, for transactions, by the counter's code as well. A type
// or code not named here leaves the tap without effect. The ids are copied first, since the
// windows open in coroutines that go on after this method has returned.
void AccountantDayListPage::_open(const AccountantCase& item) {
    const QString type = item.entityType;
    const QString id = item.entityId;
    BusinessController* c = &controller();
    if (type == u"TILL_SESSION"_s) {
        calls().run(kOpen, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto windowCall = openWindow(this, tillSessionWindow(*c, id));
            co_await ticket.step(windowCall);
        });
    } else if (type == u"FINANCIAL_ACCOUNT"_s) {
        // The account is put together from the case and not fetched: the title serves as its name,
        // and the status is simply given as active.
        const MoneyAccount account{.id = id, .name = item.title, .status = u"ACTIVE"_s};
        const QDate day = QDate::fromString(item.day.left(10), Qt::ISODate);
        std::optional<QDateTime> from;
        std::optional<QDateTime> to;
        // The register opens on the case's month up to its day: 17 March gives 1 March to 17
        // March, both as starts of day. If the first ten characters are no ISO date, both ends
        // stay unset and the register window gets no period.
        if (day.isValid()) {
            from = QDate(day.year(), day.month(), 1).startOfDay();
            to = day.startOfDay();
        }
        calls().run(kOpen, [this, c, account, from, to](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto windowCall = openWindow(this, accountRegisterWindow(*c, account, from, to));
            co_await ticket.step(windowCall);
        });
    } else if (type == u"FINANCIAL_TRANSACTION"_s) {
        const QString code = _counter.code;
        if (code == u"PENDING"_s) {
            // Pending transactions are settled on the approvals page.
            const OpenPlace openPlace = _openPlace;
            // The callback was copied to a local first, because closing the window may take this
            // page and its members with it.
            closeWindowOf(this);
            if (openPlace)
                openPlace(u"approvals"_s);
        } else if (code == u"UNCLASSIFIED"_s) {
            _classify(item);
        }
    }
}

// Fills the choice for the classify dialog. A failed read leaves it empty; the list of cases is
// not affected.
QCoro::Task<void> AccountantDayListPage::_loadCategories() {
    return calls().runAwaited(kCategories, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto categoriesCall = quietCategories(&controller());
        const std::optional<QList<MoneyCategory>> categories = co_await ticket.step(categoriesCall);
        // Active categories of these four kinds are left out of the dialog, and inactive ones are
        // left out whatever their kind.
        static const QSet<QString> notOffered{u"REVENUE"_s, u"CONTRA_REVENUE"_s, u"REFUND"_s, u"COGS"_s};
        _categories.clear();
        for (const MoneyCategory& category : categories.value_or(QList<MoneyCategory>()))
            if (category.active && !notOffered.contains(category.kind))
                _categories << category;
    });
}

// Asks for a category for one transaction, saves it and takes its cases off the page. Without the
// right to create transactions the tap does nothing.
void AccountantDayListPage::_classify(const AccountantCase& item) {
    if (!FinanceApi(controller()).canCreateTransactions())
        return;
    // Copied because the coroutine outlasts the call, and the redraw at its end drops the card
    // that holds the case.
    const QString id = item.entityId;
    calls().run(kClassify, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const AccountantTexts& a = Strings::of(this).accountant();
        BusinessController* c = &controller();
        // The dialog's field writes the choice, its validity check reads it and its submit sends
        // it. Shared ownership keeps it alive for all three callbacks.
        auto picked = std::make_shared<QString>();
        const QString label = a.category();
        // The dialog offers the categories loaded by now; a list that arrives while it is open
        // does not change it.
        const QList<MoneyCategory> offered = _categories;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveCategory"_s,
                .body = [picked, offered, label](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    // The choice is written inside edit, the form's own way of taking a change,
                    // and saving needs a choice that is not empty.
                    return {labeledPick(PickFieldParams{
                        .label = label,
                        .selected = {},
                        .onChanged = [picked,
                                      edit](const QString& chosen) { edit([&] { *picked = chosen; }); },
                        .key = u"classifyCategory"_s,
                        .entries = categoryNames(offered)})};
                },
                .valid = [picked] { return !picked->isEmpty(); },
                .errors = std::make_shared<FormErrors>(),
                .submit = [c, id, picked] { return classifyOne(c, id, *picked); },
                .texts =
                    [](const Strings& s) {
                        const AccountantTexts& a = s.accountant();
                        return FormDialogTexts{.title = a.changeCategory(),
                                               .actionLabel = a.changeCategory()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        // Closing the dialog without saving leaves the list as it was.
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).accountant().categoryChanged());
        // Every case of that transaction is settled; the list does not reload.
        _items.removeIf([&id](const AccountantCase& shown) { return shown.entityId == id; });
        // The count of cases not sent stays as first worked out, so only the cards change.
        _redraw();
    });
}

// Reads the day again for its texts in the new language and swaps them into the page. If the read
// fails, or the answer no longer has this counter, the page keeps its present content.
QCoro::Task<void> AccountantDayListPage::reloadInLanguage() {
    return calls().runAwaited(kLanguage, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dayCall = quietDay(&controller());
        const std::optional<AccountantDay> day = co_await ticket.step(dayCall);
        if (!day)
            co_return;
        const QString code = _counter.code;
        for (const AccountantCounter& counter : day->counters) {
            if (counter.code != code)
                continue;
            // Only cases on the page now may come back. With A and B shown and an answer holding B
            // and D, B remains in its new words: A is gone from the answer, and D was never listed
            // here. The keys must be gathered before _items is cleared.
            QSet<QString> shown;
            for (const AccountantCase& item : std::as_const(_items))
                shown.insert(item.key());
            // Taking the whole new counter also renews the title that the redraw shows; the order
            // of the cases is then that of the new answer.
            _counter = counter;
            _items.clear();
            for (const AccountantCase& item : counter.items)
                if (shown.contains(item.key()))
                    _items << item;
            _redraw();
            co_return;
        }
    });
}

#include "moc_accountant_day.cpp"
