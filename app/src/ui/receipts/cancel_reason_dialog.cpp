/*
 * Runs two modal dialogs as coroutines that give back a value, or nothing when the user backs out.
 * The picking path reads the cancel reasons through guard, keeps those that write products off and
 * hands them to the dialog. Inside a dialog the buttons end the route, either popping a QVariant
 * or dismissing it, and the waiting coroutine turns that answer back into a typed result. What a
 * button pops and what the coroutine unpacks must therefore keep the same shape and order. Each
 * wait goes through a TabroOwnerWatch on the context widget.
 */
#include "ui/receipts/cancel_reason_dialog.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/control/receipts_control_api.h"
#include "ui/common/guard.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Plain text is forced because QLabel guesses the format by default: a title or reason with angle
// brackets could otherwise be taken for markup.
QLabel* styled(QWidget* parent, const QString& text, double size, int weight, const QColor& color) {
    QLabel* label = tabroMakeLabel(parent, text);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, weight, color);
    return label;
}
} // namespace

// The title and note come as functions so that they are worked out after the reasons arrive, from
// the texts in use by then. They are taken by value and so live in the coroutine's frame across
// the wait; the controller is only referenced and must outlive the request.
QCoro::Task<std::optional<CancelReasonPick>>
pickCancelReason(QWidget* context, BusinessController& controller,
                 std::function<QString(const DeliveryTexts&)> title,
                 std::function<QString(const DeliveryTexts&)> note) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    auto reasonsCall = guard(context, [c] { return ReceiptsControlApi::cancelReasons(*c); });
    const std::optional<QList<OrderReason>> reasons = co_await page.step(reasonsCall);
    // No value ends the pick without a dialog. An empty list is a different case: it goes on, and
    // the dialog says that there are no reasons.
    if (!reasons)
        co_return std::nullopt;
    // Only reasons that write products off fit an order already cooked.
    QList<OrderReason> offered;
    // The order of the reasons is kept: of A, B and C, where only B does not write off, A and C
    // are offered.
    for (const OrderReason& reason : *reasons)
        if (reason.writeOff)
            offered.append(reason);
    const DeliveryTexts& d = Strings::of(page).delivery();
    auto dialogCall = CancelReasonDialog::open(page, offered, title(d), note(d));
    co_return co_await page.step(dialogCall);
}

// The arguments are taken by value and copied again into the builder, so neither depends on the
// caller's objects once this coroutine is suspended.
QCoro::Task<std::optional<CancelReasonPick>>
CancelReasonDialog::open(QWidget* context, QList<OrderReason> reasons, QString title, QString note) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [reasons, title, note](TabroRoute* r) -> QWidget* {
            const Strings& s = Strings::of(r);
            const DeliveryTexts& d = s.delivery();
            const TabroTheme& theme = TabroTheme::of(r);
            // The builder returns before anything is clicked, so the chosen id lives on the heap,
            // shared by the radio handlers and the confirm action.
            auto chosen = std::make_shared<QString>();
            auto* content = new QWidget;
            content->setObjectName(u"cancelReasonDialog"_s);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            column->addWidget(styled(content, d.reasonRequired(), 12, 600, theme.neutrals.muted));
            // The button starts without an action and gets one when a reason is switched on. That
            // is what keeps an answer without a reason from being popped; with an empty list the
            // button never gets one.
            auto* confirm = new TabroButton({.label = d.confirmCancelOrder(),
                                             .kind = TabroButtonKind::danger,
                                             .key = u"confirmCancelReason"_s});
            auto* comment = new QLineEdit(content);
            comment->setObjectName(u"cancelComment"_s);
            // The limit counts UTF-16 units as typed, before trimming, so the comment given back
            // can be shorter but not longer than 400.
            comment->setMaxLength(400);
            if (reasons.isEmpty()) {
                QLabel* none = styled(content, d.noCancelReasons(), 14, 400, theme.neutrals.text);
                none->setObjectName(u"noCancelReasons"_s);
                column->addWidget(none);
            }
            // The group is exclusive by default, so at most one reason is checked at a time.
            auto* group = new QButtonGroup(content);
            for (const OrderReason& reason : reasons) {
                const QString id = reason.id;
                auto* line = new QRadioButton(reason.name, content);
                line->setObjectName(u"cancelReason-"_s + id);
                group->addButton(line);
                column->addWidget(line);
                QLabel* sub = styled(content, d.withWriteOff(), 12, 400, theme.problem.foreground);
                // Under the reason's name, past the radio mark.
                const int indent =
                    line->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, line) +
                    line->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, line);
                // With a 16 px mark and 6 px of spacing, for example, the second line starts 22 px
                // in; the style decides the real numbers.
                sub->setContentsMargins(indent, 0, 0, 4);
                column->addWidget(sub);
                // Going from one reason to another fires this twice, off for the old one and on
                // for the new. Only the "on" call may write, or the old id could replace the new
                // one.
                QObject::connect(
                    line, &QRadioButton::toggled, confirm, [chosen, id, confirm, comment, r](bool on) {
                        if (!on)
                            return;
                        *chosen = id;
                        // The comment and the id are read when the button is pressed, so text
                        // typed after choosing the reason is included. The list is comment first,
                        // id second, and the end of this coroutine unpacks it by those positions.
                        confirm->setAction([chosen, comment, r] {
                            r->pop(QVariant::fromValue(QStringList{comment->text().trimmed(), *chosen}));
                        });
                    });
            }
            column->addSpacing(8);
            QLabel* caption = styled(content, d.moreDetails(), 13, 500, theme.neutrals.muted);
            column->addWidget(caption);
            column->addWidget(comment);
            auto* back = new TabroButton({.label = s.common().back(),
                                          .action = [r] { r->dismiss(); },
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"cancelReasonBack"_s});
            auto* footer = new TabroButtonRow({.buttons = {back, confirm}, .flexes = {1, 2}});
            return new TabroDialogFrame(
                {.title = title, .subtitle = note, .content = content, .footer = footer, .onClose = [r] {
                     r->dismiss();
                 }});
        },
        560);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    const QStringList pair = answer->toStringList();
    // A QVariant that holds no string list converts to an empty one, so the size is checked before
    // both positions are read.
    if (pair.size() != 2)
        co_return std::nullopt;
    co_return CancelReasonPick{.comment = pair[0], .reasonId = pair[1]};
}

// An empty string and no value mean different things here: the first is a saved name that was
// cleared, the second is a cancelled dialog. Callers must not treat them alike.
QCoro::Task<std::optional<QString>> ReasonKkDialog::open(QWidget* context, OrderReason reason) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [reason](TabroRoute* r) -> QWidget* {
            const Strings& s = Strings::of(r);
            const SettingsTexts& t = s.settings();
            auto* field = new QLineEdit(reason.nameKk);
            field->setObjectName(u"reasonKkField"_s);
            // The field is already filled at this point, and QLineEdit cuts existing text to a new
            // limit: a stored name of 120 units opens with its first 100.
            field->setMaxLength(100);
            auto* content = new QWidget;
            content->setFixedWidth(420);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(new TabroFieldGroup(
                {.label = t.reasonNameKk(), .note = t.kazakhPaperNote(), .child = field}));
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = s.common().cancel(),
                                            .action = [r] { r->dismiss(); },
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"cancelReasonKk"_s}));
            // Saving does not require any text; a field of spaces only is trimmed and popped as an
            // empty string.
            row->addWidget(new TabroButton({.label = s.common().save(),
                                            .action = [r, field] { r->pop(field->text().trimmed()); },
                                            .kind = TabroButtonKind::main,
                                            .key = u"saveReasonKk"_s}));
            return new TabroDialogFrame(
                {.title = reason.name, .content = content, .footer = footer, .onClose = [r] {
                     r->dismiss();
                 }});
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}
