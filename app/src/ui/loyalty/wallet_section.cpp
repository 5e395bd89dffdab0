/*
 * Shows one guest's bonus wallet and runs the two dialogs that change it. The first show starts
 * _load; its answer and the answer of a change both go through _took, which stores the wallet,
 * drops the loading bar, redraws and emits loaded. _draw builds new content each time but keeps
 * the one list of movements, which it moves out of the old content first. Both dialogs go through
 * _change, which gives them a shared slot: submit fills it, and _change reads it once the dialog
 * has closed as saved.
 */
#include "ui/loyalty/wallet_section.h"

#include "api/core_api.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/guest_card_parts.h"
#include "ui/loyalty/wallet_movements.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using GuestCard::Ink;
using GuestCard::label;

const QString kLoad = u"load"_s;
const QString kOpening = u"opening"_s;
const QString kAdjust = u"adjust"_s;
// A reason the server keeps: at least this many characters after trimming.
constexpr int kReasonMinimum = 3;

struct OpeningForm {
    QString amount;
    QString reference;
    QString reason;
};

struct AdjustForm {
    bool deduct = false;
    QString amount;
    QString reason;
};

// " ab " counts as 2 characters and fails. Both dialogs send the reason trimmed, so the text
// counted here is the text sent.
bool reasonReady(const QString& reason) {
    return reason.trimmed().size() >= kReasonMinimum;
}

// The checked amount without its sign: the sign is the form's to give.
QString unsignedAmount(const QString& typed) {
    QString amount = amountOrNull(typed).value_or(QString());
    // A checked amount of "-50" leaves as "50". Text that amountOrNull refuses leaves as an empty
    // string; the valid functions of both dialogs ask amountOrNull first.
    if (amount.startsWith(u'-'))
        amount.remove(0, 1);
    return amount;
}

// A text field of the dialog under its caption; each change goes into the form through edit.
// The caption is read from the catalogue again on each language change.
QWidget* field(CatalogueText caption, const QString& key, int maxLength, const FormEdit& edit,
               std::function<void(const QString&)> keep, const std::shared_ptr<FormErrors>& errors,
               const QString& errorKey) {
    auto* input = new QLineEdit;
    input->setObjectName(key);
    input->setAccessibleName(caption(Strings::of()));
    retextOnLanguage(input, [input, caption] { input->setAccessibleName(caption(Strings::of(input))); });
    // Zero stands for no limit of length; the amount fields pass it.
    if (maxLength > 0)
        input->setMaxLength(maxLength);
    QObject::connect(input, &QLineEdit::textChanged, input,
                     [edit, keep](const QString& text) { edit([&] { keep(text); }); });
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The caption may be moved away only here, at its last use: the language handler above holds
    // its own copy.
    column->addWidget(new LabeledField(std::move(caption), input));
    column->addWidget(new FormFieldError(errors, errorKey));
    return box;
}

// The wallet a change answered, for the dialog's caller.
QCoro::Task<void> sent(WalletSection::WalletAnswer answer, QCoro::Task<BonusWallet> change) {
    *answer = co_await std::move(change);
}

// After an already recorded change: the wallet as the server now has it.
PageRefresh reloadOf(WalletSection* section) {
    // The dialog holds this function, so the section is reached through a guarded pointer: once it
    // is gone, the refresh does nothing.
    return [page = QPointer<WalletSection>(section)]() -> QCoro::Task<void> {
        if (page)
            return page->_load();
        // The outer lambda hands on a task and is no coroutine itself, so the empty task comes
        // from a small coroutine called on the spot.
        return []() -> QCoro::Task<void> { co_return; }();
    };
}

} // namespace

WalletSection::WalletSection(BusinessController& c, QString customerId, QWidget* parent)
    : AppScreen(c, parent), _customerId(std::move(customerId)) {
    setObjectName(u"walletSection"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(8);
    // A thin bar under the title: the rest of the card need not wait for the wallet.
    auto* bar = new QProgressBar;
    // Equal ends of the range turn the bar into a busy indicator: there is no progress to count.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumHeight(3);
    _pageLoading = new PageLoading(this, bar, this);
    _pageLoading->setObjectName(u"walletLoading"_s);
    _root->addWidget(_pageLoading);
    // Drawn at once, before any wallet is read: the title and, for those with the right, the
    // button for manual changes are there while the bar runs.
    _draw();
}

QString WalletSection::movementLine(const BonusMovement& m, const CrmTexts& t) {
    // The amount is text, so its first character decides. "50" gets a plus, "-50" gets no sign
    // from here, and a missing amount gets none either, as there is nothing to add or deduct.
    const bool minus = m.amount && m.amount->startsWith(u'-');
    QString text = CrmLabels::dmy(m.occurredAt, &t) + u" · "_s + t.txType(m.type) + u" "_s +
                   (m.amount && !minus ? u"+"_s : QString()) + CrmLabels::money(m.amount, &t) + u" · "_s +
                   t.txSource(m.sourceType);
    if (m.reason)
        text += u" · "_s + *m.reason;
    return text;
}

const WalletMovements* WalletSection::movements() const {
    return _movements;
}

void WalletSection::firstShow() {
    // _load sets _started itself as soon as it is called, so a load begun from outside before the
    // first show makes this one needless.
    if (!_started)
        spawn(_load(), u"bonus wallet"_s);
}

QCoro::Task<void> WalletSection::_load(bool quiet) {
    _started = true;
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto walletCall = loadGuarded(
            this, [c, id = _customerId] { return LoyaltyApi(*c).wallet(id); }, quiet);
        const std::optional<BonusWallet> wallet = co_await ticket.step(walletCall);
        // Without an answer nothing is touched: the wallet drawn before stays, the loading widget
        // stays in its place and loaded is not emitted.
        if (!wallet)
            co_return;
        _took(*wallet);
    });
}

void WalletSection::_took(const BonusWallet& wallet) {
    _wallet = wallet;
    // Only the first wallet finds the loading widget. The pointer is cleared because the widget is
    // dropped later, not here, and a second wallet arriving before that must not take it out
    // again.
    if (_pageLoading) {
        _root->removeWidget(_pageLoading);
        tabroDropLater(_pageLoading);
        _pageLoading = nullptr;
    }
    _draw();
    // Emitted last, so a listener finds wallet() and the drawn content already renewed.
    Q_EMIT loaded();
}

void WalletSection::_change(const QString& key, std::function<FormDialogParams(const WalletAnswer& answer)> dialog) {
    calls().run(key, [this, dialog = std::move(dialog)](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // One slot for each run of a dialog. The submit function and this coroutine own it
        // together, so it lives as long as either of them needs it.
        const auto answer = std::make_shared<std::optional<BonusWallet>>();
        FormDialogParams params = dialog(answer);
        // Set here for both dialogs, over whatever the dialog function built, so the opening and
        // the adjustment refresh and cancel alike.
        params.refresh = reloadOf(this);
        params.cancelLabel = TabroStrings::of(this).back();
        auto dialogCall = formDialog(this, std::move(params));
        const bool saved = co_await ticket.step(dialogCall);
        // Closed without saving: no message, no redraw and no new read.
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).crm().bonusPosted());
        // A filled slot means that submit ran to its end in this dialog: its wallet is shown as it
        // is, with no second request.
        if (*answer) {
            _took(**answer);
            co_return;
        }
        // Sent again from the notice of an unanswered change: the wallet is read anew.
        auto reloadCall = reloadOf(this)();
        co_await ticket.step(reloadCall);
    });
}

void WalletSection::_opening() {
    _change(kOpening, [this](const WalletAnswer& answer) {
        const CrmTexts& t = Strings::of(this).crm();
        BusinessController* c = &controller();
        const auto form = std::make_shared<OpeningForm>();
        const auto errors = std::make_shared<FormErrors>();
        const QColor muted = theme().neutrals.muted;
        return FormDialogParams{
            .actionKey = u"saveOpeningBonus"_s,
            .body = [form, errors, &t, muted](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                QLabel* note = label(dialog, t.openingBonusNote(), 13, 400, muted);
                note->setObjectName(u"openingBonusNote"_s);
                retextOnLanguage(note, [note] { note->setText(Strings::of(note).crm().openingBonusNote()); });
                // The last argument of each field is the key under which its error is looked up in
                // errors; the object name before it is a separate thing.
                return {note,
                        field([](const Strings& s) { return s.crm().bonusAmount(); }, u"openingAmount"_s, 0, edit,
                              [form](const QString& text) { form->amount = text; }, errors, u"amount"_s),
                        field([](const Strings& s) { return s.crm().openingBonusRef(); }, u"openingRef"_s, kMaxReference, edit,
                              [form](const QString& text) { form->reference = text; }, errors, u"externalRef"_s),
                        field([](const Strings& s) { return s.crm().openingBonusReason(); }, u"openingReason"_s, kMaxReason, edit,
                              [form](const QString& text) { form->reason = text; }, errors, u"reason"_s)};
            },
            .valid =
                [form] {
                    // The reference and the reason are judged trimmed, as submit sends them. The
                    // amount is judged by the function unsignedAmount relies on, so a form that
                    // passes here has an amount to send.
                    return amountOrNull(form->amount) && !form->reference.trimmed().isEmpty() &&
                           reasonReady(form->reason);
                },
            .errors = errors,
            .submit = [form, c, id = _customerId, answer]() -> QCoro::Task<void> {
                const QString amount = unsignedAmount(form->amount);
                return sent(answer, LoyaltyApi(*c).openingBonus(id, amount, form->reference.trimmed(),
                                                                form->reason.trimmed()));
            },
            .texts =
                [](const Strings& s) {
                    return FormDialogTexts{.title = s.crm().openingBonus(), .actionLabel = s.crm().postLabel()};
                },
            .kept = FormKept{.api = &c->api(), .subject = LoyaltyApi::openingBonusSubject(_customerId)}};
    });
}

void WalletSection::_adjust() {
    _change(kAdjust, [this](const WalletAnswer& answer) {
        BusinessController* c = &controller();
        const auto form = std::make_shared<AdjustForm>();
        const auto errors = std::make_shared<FormErrors>();
        return FormDialogParams{
            .actionKey = u"saveAdjustment"_s,
            .body = [form, errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                // The segments carry false and true, the values of AdjustForm::deduct itself, so
                // the choice is written back with toBool alone. A new form starts at false, which
                // is adding.
                auto* direction = new FitSegmentedButton(
                    {.segments = {{.value = false,
                                   .key = u"adjustDirection-add"_s,
                                   .labelOf = [](const Strings& s) { return s.crm().addBonus(); }},
                                  {.value = true,
                                   .key = u"adjustDirection-deduct"_s,
                                   .labelOf = [](const Strings& s) { return s.crm().deductBonus(); }}},
                     .selected = form->deduct,
                     .onChanged = [form, edit](const QVariant& value) {
                         edit([&] { form->deduct = value.toBool(); });
                     }});
                direction->setObjectName(u"adjustDirection"_s);
                return {direction,
                        field([](const Strings& s) { return s.crm().bonusAmount(); }, u"adjustAmount"_s, 0, edit,
                              [form](const QString& text) { form->amount = text; }, errors, u"amount"_s),
                        field([](const Strings& s) { return s.crm().adjustReason(); }, u"adjustReason"_s, kMaxReason, edit,
                              [form](const QString& text) { form->reason = text; }, errors, u"reason"_s)};
            },
            .valid = [form] { return amountOrNull(form->amount) && reasonReady(form->reason); },
            .errors = errors,
            .submit = [form, c, id = _customerId, answer]() -> QCoro::Task<void> {
                // The sign is the direction's, whatever was typed.
                const QString amount = (form->deduct ? u"-"_s : QString()) + unsignedAmount(form->amount);
                // For a checked amount of "50" or "-50" the deduct side sends "-50" and the add
                // side sends "50".
                return sent(answer, LoyaltyApi(*c).adjustBonus(id, amount, form->reason.trimmed()));
            },
            .texts =
                [](const Strings& s) {
                    return FormDialogTexts{.title = s.crm().manualBonusTitle(), .actionLabel = s.crm().postLabel()};
                },
            .kept = FormKept{.api = &c->api(), .subject = LoyaltyApi::bonusAdjustmentSubject(_customerId)}};
    });
}

void WalletSection::_draw() {
    // Painting is held back until the new content is in place, so the swap is not seen halfway.
    // Any early return added below would have to turn updates on again.
    setUpdatesEnabled(false);
    // The movements' list outlives a redraw: its lines are painted, and a reload makes no widgets.
    if (!_movements)
        _movements = new WalletMovements(this);
    // After an earlier draw with a wallet the list is a child of the old content, as its layout
    // took it in. It must come back to the section before that content is deleted, or it would be
    // deleted along with it.
    _movements->hide();
    _movements->setParent(this);
    if (_content) {
        _root->removeWidget(_content);
        // deleteLater leaves the old widget alive until control is back in the event loop, so it
        // is hidden now.
        _content->hide();
        _content->deleteLater();
    }
    // The right is asked anew at each draw and decides on both buttons, the manual change and the
    // opening balance.
    const bool adjusts = RightsTable::allowsAction(controller(), u"guest/bonus"_s);
    auto* content = new QWidget(this);
    content->setObjectName(u"walletContent"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The words are bound to what the wallet read: a new language re-words them in place.
    BoundTexts& texts = boundTexts(this);

    auto* head = new QHBoxLayout;
    head->addWidget(texts.text(label(content, QString(), 16, 700, Ink::text), &CrmTexts::bonuses), 1);
    if (adjusts) {
        // Queued: the press must not run inside a redraw that drops the button.
        head->addWidget(texts.text(
            GuestCard::textButton(
                QString(), u"adjustBonus"_s, TabroButtonInk::action,
                [this] { QMetaObject::invokeMethod(this, &WalletSection::_adjust, Qt::QueuedConnection); },
                TabroIcon::named(u"tune")),
            &CrmTexts::manually));
    }
    column->addLayout(head);

    if (_wallet) {
        const BonusWallet& w = *_wallet;
        // The lambda copies the two amounts instead of pointing into _wallet: it runs again at a
        // language change, and the stored wallet may have been replaced by then. The expiring
        // lines below copy their entries for the same reason.
        QLabel* balance = texts.text(label(content, QString(), 14, 600, Ink::text),
                                     [balance = w.balance, available = w.available](const Strings& s) {
                                         const CrmTexts& t = s.crm();
                                         return t.balance(CrmLabels::money(balance, &t), CrmLabels::money(available, &t));
                                     });
        balance->setObjectName(u"walletBalance"_s);
        column->addWidget(balance);
        // The wallet itself says whether an opening balance is there, so the button disappears
        // with the redraw that follows the first answer that has one.
        if (adjusts && !w.hasOpening()) {
            TabroButton* opening = texts.text(
                GuestCard::textButton(
                    QString(), u"openingBonus"_s, TabroButtonInk::action,
                    [this] { QMetaObject::invokeMethod(this, &WalletSection::_opening, Qt::QueuedConnection); },
                    TabroIcon::named(u"move_down")),
                &CrmTexts::openingBonus);
            auto* row = new QHBoxLayout;
            row->addWidget(opening);
            row->addStretch(1);
            column->addLayout(row);
        }
        for (qsizetype i = 0; i < w.expiring.size(); ++i) {
            QLabel* line = texts.text(label(content, QString(), 13, 400, Ink::attention),
                                      [e = w.expiring[i]](const Strings& s) {
                                          const CrmTexts& t = s.crm();
                                          return t.expires(CrmLabels::money(e.amount, &t), CrmLabels::dmy(e.expiresAt, &t));
                                      });
            line->setObjectName(u"walletExpiring-"_s + QString::number(i));
            column->addWidget(line);
        }
        // mid stops at the end of a shorter list: 7 movements give 7 lines, 35 give the first 20.
        const QList<BonusMovement> history = w.history.mid(0, kShownMovements);
        // The list outlives this content; its lines are bound with the content, not with the list.
        texts.bind(content, [movements = _movements, history](const Strings& s) {
            QStringList lines;
            for (const BonusMovement& movement : history)
                lines << movementLine(movement, s.crm());
            movements->setLines(lines);
        });
        column->addWidget(_movements);
        // The list was hidden at the start of this draw and comes back only with lines in it.
        // Without a wallet this is not reached, and it stays hidden outside the content.
        _movements->setVisible(!history.isEmpty());
    }
    // Index 0 keeps the content above the loading bar for as long as the bar is there.
    _root->insertWidget(0, content);
    _content = content;
    setUpdatesEnabled(true);
}

#include "moc_wallet_section.cpp"
