/*
 * Builds and runs the form for editing a single receipt line, then hands back the receipt that the
 * write answered with. ReceiptLineForm holds the typed texts and decides what is valid and what is
 * sent; the widgets write into it through the edit callback and never hold state of their own that
 * a save reads. The body, the validity check, the submit and the waiting coroutine share that form
 * through a shared pointer. On a version conflict save() has the caller reload the shared receipt
 * before it reports the failure, so pressing save again works from newer data.
 */
#include "ui/purchase/goods_receipt_line_dialog.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/stock/stock_decimal.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_dialog.h"
#include "ui/common/value_texts.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Absent text and text that is no real day both give no date: "2024-02-30" parses to an invalid
// QDate, and the form then starts with the expiry unset.
std::optional<QDate> dayOf(const std::optional<QString>& ymdText) {
    if (!ymdText)
        return std::nullopt;
    const QDate day = QDate::fromString(*ymdText, u"yyyy-MM-dd"_s);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

// A caption above its control; the caption is kept so that it follows the form.
struct Field {
    QWidget* box;
    QLabel* caption;
};

// The box comes back without a parent and belongs to whoever lays it out. Its object names are
// built from the key, so "receivedQty" gives "receivedQtyField" and "receivedQtyLabel", while the
// control keeps the name it already has.
Field captioned(const QString& caption, QWidget* control, const QString& key) {
    const TabroTheme& t = TabroTheme::of();
    auto* box = new QWidget;
    box->setObjectName(key + u"Field"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* label = tabroPlainLabel(caption, 13, 500, t.neutrals.muted, key + u"Label"_s);
    label->setWordWrap(true);
    column->addWidget(label);
    column->addWidget(control);
    return {box, label};
}

// A maxLength of 0 leaves Qt's own limit in place. The number hint only suggests a keyboard and
// does not refuse letters, so numeric fields still have to be checked by ReceiptLineForm::valid().
QLineEdit* input(const QString& key, const QString& text, int maxLength, bool number) {
    auto* field = new QLineEdit(text);
    field->setObjectName(key);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    if (number)
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

QCoro::Task<void> save(ReceiptLineDialogParams params, std::shared_ptr<ReceiptLineForm> form,
                       std::shared_ptr<std::optional<GoodsReceiptRecord>> saved) {
    // C++ allows no co_await inside a catch handler, so the exception is kept here and the reload
    // is awaited after the handlers have ended.
    std::exception_ptr failure;
    bool stale = false;
    try {
        // The receipt is read through the shared pointer at the moment of saving, not when the
        // dialog opened. That is how a second try picks up the version a reload has put there.
        auto saveCall = PurchaseApi(*params.business).saveReceiptLine(*params.receipt, form->line.id, form->changes());
        *saved = co_await std::move(saveCall);
        co_return;
    } catch (const ApiException& e) {
        stale = e.versionConflict();
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    // A stale version would be refused again and again: the next save starts from the
    // receipt as the server now has it.
    if (stale && params.reload) {
        auto reloadCall = params.reload();
        co_await std::move(reloadCall);
    }
    // The refusal is passed on even when the reload went well: nothing was written, saved is still
    // empty, and the user has to press save again.
    std::rethrow_exception(failure);
}

// The button comes as a QPointer because the dialog can be closed while the picker is open. Form,
// edit and title are taken by value, so the coroutine holds its own copies across the wait.
QCoro::Task<void> pickExpiry(QPointer<TabroButton> button, std::shared_ptr<ReceiptLineForm> form, FormEdit edit,
                             QString title) {
    const QDate today = documentToday();
    const auto [first, last] = receiptExpiryBounds(today);
    auto pickCall = showTabroDatePicker(button, {.title = title, .first = first, .last = last,
                                                 .initial = today});
    // Ends here when the dialog went meanwhile.
    const TabroOwnerWatch<TabroButton> watch(button.data());
    const std::optional<QDate> day = co_await watch.step(pickCall);
    // Leaving the picker without a day keeps the expiry the form already had.
    if (!day)
        co_return;
    // The day goes in through edit, like the typed fields, since valid() depends on it for
    // expiry-tracked items. The button does not read the form, so its label is set by hand
    // afterwards.
    edit([&] { form->expiry = *day; });
    button->setLabel(dateText(ymd(*day)));
}

} // namespace

// ---- The form's rules -------------------------------------------------------------------------

ReceiptLineForm ReceiptLineForm::of(GoodsReceiptLine line, std::optional<QString> hint, bool reasonsRequired) {
    ReceiptLineForm f{.line = std::move(line), .hint = std::move(hint), .reasonsRequired = reasonsRequired};
    f.received = fieldNumber(f.line.receivedQty);
    f.overReason = f.line.overReceiptReason.value_or(QString());
    // A rejected quantity of zero starts as an empty field. valid() takes an empty field as
    // nothing rejected, but a filled one has to be a quantity above zero, so a prefilled "0" would
    // block saving at once.
    f.rejected = receiptQtyPositive(f.line.rejectedQty) ? fieldNumber(f.line.rejectedQty) : QString();
    f.rejectReason = f.line.rejectReason.value_or(QString());
    f.price = fieldNumber(f.line.unitPrice);
    f.lot = f.line.lotNo.value_or(QString());
    f.expiry = dayOf(f.line.expiryDate);
    return f;
}

// True only for strictly more than ordered: 12 against 10 is over, 10 against 10 is not. A line
// without an ordered quantity is never over, and numbers that cannot be read count as not over;
// valid() refuses an unreadable received quantity by itself.
bool ReceiptLineForm::over() const {
    const std::optional<QString> qty = qtyOrNull(received, true);
    if (!qty || !line.orderedQty)
        return false;
    try {
        return decLess(*line.orderedQty, *qty);
    } catch (const DecimalFormatError&) {
        return false;
    }
}

// Unreadable text and zero both count as nothing rejected here, which hides the reject reason.
// valid() refuses such text separately.
bool ReceiptLineForm::rejectedSome() const {
    return qtyOrNull(rejected).has_value();
}

// An empty field means the hint is the price, so the placeholder the user sees is what gets saved:
// with a hint of 250 and nothing typed, 250 is sent. Without a hint an empty field gives no price
// and valid() fails. Text that is typed but is no price does not fall back to the hint.
std::optional<QString> ReceiptLineForm::priceOf() const {
    if (price.trimmed().isEmpty())
        return hint;
    return priceOrNull(price);
}

// Where the business does not demand reasons, the text is checked as an optional one.
bool ReceiptLineForm::reasonOk(const QString& text) const {
    return reasonToConfirm(text, !reasonsRequired).has_value();
}

// Every rule has to hold, so their order does not affect the result. A received zero passes the
// first one, as a line may have brought nothing.
bool ReceiptLineForm::valid() const {
    if (!qtyOrNull(received, true))
        return false;
    if (!priceOf())
        return false;
    if (!rejected.trimmed().isEmpty() && !qtyOrNull(rejected))
        return false;
    if (rejectedSome() && !reasonOk(rejectReason))
        return false;
    if (over() && !reasonOk(overReason))
        return false;
    // Goods of an expiry-tracked item come in only with a date; a received zero needs none.
    if (line.trackExpiry && !expiry && qtyOrNull(received))
        return false;
    return true;
}

// Reasons are sent only while their field applies. If 12 of 10 ordered was typed with a reason and
// then corrected to 10, over() turns false and the reason is left out, yet its text stays in the
// form and returns if 12 is typed again.
ReceiptLineChanges ReceiptLineForm::changes() const {
    const QString reject = rejectReason.trimmed();
    const QString overText = overReason.trimmed();
    const QString lotText = lot.trimmed();
    const auto given = [](bool shown, const QString& text) {
        return shown && !text.isEmpty() ? std::optional(text) : std::nullopt;
    };
    return ReceiptLineChanges{.receivedQty = qtyOrNull(received, true),
                              .rejectedQty = qtyOrNull(rejected),
                              .rejectReason = given(rejectedSome(), reject),
                              .overReceiptReason = given(over(), overText),
                              .unitPrice = priceOf(),
                              .lotNo = given(true, lotText),
                              .expiryDate = expiry ? std::optional(ymd(*expiry)) : std::nullopt};
}

// Only the year of the given day counts: any day in 2025 gives a range from 2024 to 2030.
QPair<QDate, QDate> receiptExpiryBounds(const QDate& today) {
    return {QDate(today.year() - 1, 1, 1), QDate(today.year() + 5, 1, 1)};
}

// ---- The dialog -------------------------------------------------------------------------------

QCoro::Task<std::optional<GoodsReceiptRecord>> receiptLineDialog(QWidget* context, ReceiptLineDialogParams params) {
    const TabroOwnerWatch<QWidget> page(context);
    // This refers into params, which the coroutine holds by value, so it stays valid across the
    // wait below.
    const GoodsReceiptLine& line = params.line;
    const std::optional<QString> hint =
        params.lastReceipt ? lastPriceIn(*params.lastReceipt, line.purchaseUnit, line.baseQtyPerPurchaseUnit)
                           : std::nullopt;
    auto form = std::make_shared<ReceiptLineForm>(
        ReceiptLineForm::of(line, hint, params.business->stockReasonRequired()));
    // Filled by save() and read after the dialog closes. It is shared because the submit closure
    // and this coroutine both need it.
    auto saved = std::make_shared<std::optional<GoodsReceiptRecord>>();
    BusinessController* business = params.business;
    const std::optional<ItemLastReceipt> last = params.lastReceipt;

    const auto body = [form, business, last](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
        const MenuTexts& t = Strings::of(dialog).menu();
        const TabroTheme& th = TabroTheme::of(dialog);
        const GoodsReceiptLine& l = form->line;
        QList<QWidget*> out;

        QString unitLine = t.unitOf(l.purchaseUnit);
        if (l.orderedQty)
            unitLine += u" · "_s + t.orderedOf(numberText(*l.orderedQty));
        out << tabroPlainLabel(unitLine, 13, 400, th.neutrals.muted, u"receiptLineUnit"_s);

        QLineEdit* received = input(u"receivedQty"_s, form->received, 0, true);
        out << captioned(t.receivedLabel(), received, u"receivedQty"_s).box;
        // The focus is set once control returns to the event loop, because the field is not yet
        // part of the dialog here. With the field as context, the timer does nothing if the field
        // is destroyed first.
        QTimer::singleShot(0, received, [received] { received->setFocus(); });

        QLineEdit* overReason = input(u"overReason"_s, form->overReason, 500, false);
        QWidget* overBox = captioned(reasonLabel(dialog, *business, t.overReason()), overReason, u"overReason"_s).box;
        out << overBox;

        QLineEdit* rejected = input(u"rejectedQty"_s, form->rejected, 0, true);
        Field rejectedField = captioned(t.rejectedLabel(), rejected, u"rejectedQty"_s);
        QLabel* help = tabroPlainLabel(t.rejectedHelp(), 12, 400, th.neutrals.muted, u"rejectedHelp"_s);
        rejectedField.box->layout()->addWidget(help);
        out << rejectedField.box;

        QLineEdit* rejectReason = input(u"rejectReason"_s, form->rejectReason, 500, false);
        QWidget* rejectBox =
            captioned(reasonLabel(dialog, *business, t.rejectWhat()), rejectReason, u"rejectReason"_s).box;
        out << rejectBox;

        QLineEdit* price = input(u"receiptPrice"_s, form->price, 0, true);
        if (form->hint)
            price->setPlaceholderText(fieldNumber(form->hint));
        Field priceField = captioned(t.pricePer(l.purchaseUnit), price, u"receiptPrice"_s);
        // The look-up may have found a receipt whose price does not carry over to this line's
        // unit. The note then gives the day and supplier without a price.
        if (last) {
            QLabel* note = tabroPlainLabel(
                t.lastReceipt(dmy(last->occurredAt ? QVariant(*last->occurredAt) : QVariant()), last->supplierName,
                              form->hint ? std::optional(money(form->hint)) : std::nullopt),
                12, 400, th.neutrals.muted, u"lastReceiptHint"_s);
            note->setWordWrap(true);
            // Three lines of text at most, plus 2 pixels: a line spacing of 16 gives 50. A long
            // supplier name therefore cannot push the fields below it far down.
            note->setMaximumHeight(note->fontMetrics().lineSpacing() * 3 + 2);
            priceField.box->layout()->addWidget(note);
        }
        out << priceField.box;

        QLineEdit* lot = input(u"receiptLot"_s, form->lot, 100, false);
        out << captioned(t.lotNo(), lot, u"receiptLot"_s).box;

        auto* expiryButton = new TabroButton({.label = form->expiry ? dateText(ymd(*form->expiry)) : t.pickDate(),
                                              .glyph = TabroIcon::named(u"calendar_today"),
                                              .kind = TabroButtonKind::secondary,
                                              .compact = true,
                                              .key = u"receiptExpiry"_s});
        expiryButton->setObjectName(u"receiptExpiry"_s);
        // The action needs the button it belongs to, so it is added through the params after the
        // button exists. It holds a QPointer, which turns null if the button is destroyed.
        const QPointer<TabroButton> expiryWatch(expiryButton);
        const QString pickTitle = t.pickExpiryDate();
        TabroButtonParams expiryParams = expiryButton->params();
        expiryParams.action = [expiryWatch, form, edit, pickTitle] {
            spawn(pickExpiry(expiryWatch, form, edit, pickTitle), u"receipt expiry"_s);
        };
        expiryButton->setParams(expiryParams);
        // The stretch takes the spare width, so the button keeps its natural size at the start of
        // the row.
        auto* expiryHolder = new QWidget;
        auto* expiryRow = new QHBoxLayout(expiryHolder);
        expiryRow->setContentsMargins(0, 0, 0, 0);
        expiryRow->addWidget(expiryButton);
        expiryRow->addStretch(1);
        out << captioned(l.trackExpiry ? t.expiryRequired() : t.expiry(), expiryHolder, u"receiptExpiryCaption"_s).box;

        // The fields that only some values call for.
        const auto follow = [form, overBox, rejectBox] {
            overBox->setVisible(form->over());
            rejectBox->setVisible(form->rejectedSome());
        };
        // Run once before any typing, so that a line which already has an excess or a rejection
        // opens with its reason field visible.
        follow();
        // textEdited fires for the user's typing and not for setText, so filling a field from code
        // does not come back here. The change captures the text by reference, which holds only
        // while edit runs it before returning. The reason fields follow within the same edit.
        const auto typed = [edit, follow](QLineEdit* field, QString ReceiptLineForm::*member,
                                          std::shared_ptr<ReceiptLineForm> f) {
            QObject::connect(field, &QLineEdit::textEdited, field, [edit, follow, member, f](const QString& text) {
                edit([&] {
                    (*f).*member = text;
                    follow();
                });
            });
        };
        typed(received, &ReceiptLineForm::received, form);
        typed(overReason, &ReceiptLineForm::overReason, form);
        typed(rejected, &ReceiptLineForm::rejected, form);
        typed(rejectReason, &ReceiptLineForm::rejectReason, form);
        typed(price, &ReceiptLineForm::price, form);
        // The batch is only kept: it changes no rule, and an error shown stays.
        QObject::connect(lot, &QLineEdit::textEdited, lot, [form](const QString& text) { form->lot = text; });
        return out;
    };

    auto dialogCall = formDialog(
        context, FormDialogParams{.actionLabel = TabroStrings::of(context).done(),
                                  .actionKey = u"saveReceiptLine"_s,
                                  .title = line.productName,
                                  .body = body,
                                  // A save needs the right to draft a receipt, as the receipt's own steps do.
                                  .valid =
                                      [form, c = params.business] {
                                          return form->valid() && PurchaseApi::canDraftGoodsReceipt(*c);
                                      },
                                  .refresh = params.refresh,
                                  .submit = [params, form, saved] { return save(params, form, saved); }});
    const bool done = co_await page.step(dialogCall);
    // Both checks are needed: the dialog can be left, and it is the stored answer that proves a
    // write took place.
    if (!done || !*saved)
        co_return std::nullopt;
    co_return **saved;
}
