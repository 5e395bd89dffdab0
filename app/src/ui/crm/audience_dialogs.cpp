/*
 * Opens the form that turns a segment into an audience, and words the measured results of
 * audiences and campaigns. The form's fields write into one shared state; on submit that state
 * becomes a NewAudience, goes to the server, and the answer is put back into the same state, from
 * where AudienceDialog::show returns it. The result functions touch no widgets: they map a record
 * to keyed lines in a fixed order. showAudienceResult lays the audience lines out in a dialog and
 * ends when that dialog does.
 */
#include "state/guests/crm_api.h"
#include "ui/crm/audience_dialogs.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/crm/crm_labels.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The content is fixed at 520, and the frame's margins are added when the dialog is opened, so the
// dialog asks for 520 + 48 = 568. Change the two together with the layout, or the content no
// longer fits its frame.
constexpr int kResultWidth = 520;
constexpr int kFrameMargins = 48;

// What the form holds between opening and submit. The numbers stay as typed text, so a half-typed
// value is kept as it is and judged at submit. The defaults are what the user sees first; an empty
// channel stands for "no message", and answer stays empty until the server has replied.
struct AudienceDialogState {
    QString name;
    std::optional<QString> channel;
    QString control = u"10"_s;
    QString days = u"7"_s;
    std::optional<CrmAudience> answer;
};

// Makes a line edit that copies each change into the given string, inside edit so that the form
// takes part in the change. The string is held by bare pointer and must outlive the field; here it
// lies in the shared dialog state. The starting text is set before the connection, so it does not
// count as an edit.
QLineEdit* field(const QString& key, const QString& text, QString* into, const FormEdit& edit) {
    auto* line = new QLineEdit(text);
    line->setObjectName(key);
    QObject::connect(line, &QLineEdit::textChanged, line,
                     [into, edit](const QString& now) { edit([&] { *into = now; }); });
    return line;
}

} // namespace

// Turns the raw form texts into the request without needing a dialog. The days are parsed here and
// can fail; the control share is merely trimmed and travels as text, so its value is not checked
// at this point.
NewAudience AudienceDialog::audience(const AudienceSource& source, const QString& name,
                                     const std::optional<QString>& channel, const QString& control,
                                     const QString& days, const CrmTexts& t) {
    // Nine digits at most keep the number inside an int: 999999999 still fits. The pattern is
    // anchored, so " 14 " gives 14 after trimming, while "1.5", "7 days" and an empty field throw.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[+-]?[0-9]{1,9}"_s));
    const QString dayText = days.trimmed();
    if (!whole.match(dayText).hasMatch())
        throw UserTextException(t.wholeNumber());
    // An own segment wins over a system one.
    return NewAudience{.name = name.trimmed(),
                       .segmentId = source.segmentId,
                       .systemSegment = source.segmentId ? std::nullopt : source.systemSegment,
                       .channel = channel,
                       .controlPercent = control.trimmed(),
                       .attributionDays = dayText.toInt()};
}

QCoro::Task<std::optional<CrmAudience>> AudienceDialog::show(QWidget* context, BusinessController& controller,
                                                             AudienceSource source) {
    // A user without the right gets no dialog at all, and the caller sees the same empty result as
    // after a cancel.
    if (!controller.canManageCrm())
        co_return std::nullopt;
    const TabroOwnerWatch<QWidget> page(context);
    const CrmTexts& t = Strings::of(context).crm();
    BusinessController* c = &controller;
    // Shared because the form's body, its submit and this coroutine all use it: the fields write
    // into it, submit stores the answer in it, and the answer is read here after the dialog has
    // ended.
    const auto state = std::make_shared<AudienceDialogState>();
    state->name = source.name;
    // "Собрать" stays on while nothing is sent; during a send the form keeps it off, so a second
    // press cannot make a second audience.
    auto dialogCall = formDialog(
        context, FormDialogParams{
                     .actionKey = u"createAudience"_s,
                     .body = [state, &t](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                         auto* name = field(u"audienceName"_s, state->name, &state->name, edit);
                         auto* channel = new TabroSelect({});
                         channel->setObjectName(u"audienceChannel"_s);
                         // "No message" is the first option and has an empty string as its value,
                         // the same value the select starts with, so the untouched form agrees
                         // with the state's empty channel.
                         std::vector<std::pair<QVariant, QString>> channels{{QString(), t.noMessage()}};
                         for (const QString& code : kChannels)
                             channels.emplace_back(code, t.contactChannel(code));
                         channel->setParams({.value = QString(),
                                             .options = std::move(channels),
                                             .onChanged =
                                                 [state, edit](const QVariant& v) {
                                                     // Translates the select's value back for the
                                                     // request: "SMS" is stored as it is, the empty
                                                     // string becomes nullopt, so an empty code is never
                                                     // sent as a channel.
                                                     const QString code = v.toString();
                                                     edit([&] {
                                                         state->channel = code.isEmpty()
                                                                              ? std::nullopt
                                                                              : std::optional<QString>(code);
                                                     });
                                                 },
                                             .label = t.audienceChannel()});
                         auto* control = field(u"audienceControl"_s, state->control, &state->control, edit);
                         auto* days = field(u"audienceDays"_s, state->days, &state->days, edit);
                         QLabel* rule = tabroPlainLabel(t.audienceRule(), 13, 400,
                                                        TabroTheme::of().neutrals.muted, u"audienceRule"_s);
                         // The labels are functions of Strings, so their words are not fixed here,
                         // unlike the channel options and the rule, which are worded once when the
                         // body is built.
                         return {new LabeledField([](const Strings& s) { return s.crm().name(); }, name),
                                 new LabeledField([](const Strings& s) { return s.crm().audienceChannel(); }, channel),
                                 new LabeledField([](const Strings& s) { return s.crm().controlGroupRange(); }, control),
                                 new LabeledField([](const Strings& s) { return s.crm().attributionDays(); }, days), rule};
                     },
                     .submit = [state, c, source, &t]() -> QCoro::Task<void> {
                         // The lambda captures nothing and takes everything as parameters on
                         // purpose: a coroutine keeps copies of its parameters in its frame,
                         // whereas captures live in the lambda object, and this temporary one is
                         // gone as soon as the call returns. Captures read after the co_await
                         // would dangle.
                         return [](BusinessController* c, AudienceSource source,
                                   std::shared_ptr<AudienceDialogState> state,
                                   const CrmTexts* t) -> QCoro::Task<void> {
                             // Built inside the task: days that are no whole number fail it, and nothing
                             // goes out.
                             NewAudience made =
                                 audience(source, state->name, state->channel, state->control, state->days, *t);
                             auto createCall = CrmApi(*c).createAudience(std::move(made));
                             // Reached when the send succeeds; if it throws, answer stays empty
                             // and the exception leaves through submit.
                             state->answer = co_await std::move(createCall);
                         }(c, source, state, &t);
                     },
                     .texts =
                         [source](const Strings& s) {
                             const CrmTexts& t = s.crm();
                             return FormDialogTexts{.title = t.audienceOf(source.name),
                                                    .actionLabel = t.build(),
                                                    .cancelLabel = TabroStrings::of().back()};
                         }});
    // False means the form ended without a successful submit, so there is no audience to hand
    // back.
    const bool made = co_await page.step(dialogCall);
    if (!made)
        co_return std::nullopt;
    co_return state->answer;
}

// Builds the lines of an audience's result. The attribution and uplift lines are there for every
// result; exclusions appear when the server reports some, and the groups keep the server's order.
std::vector<AudienceResultLine> audienceResultLines(const AudienceResult& r, const CrmTexts& t) {
    std::vector<AudienceResultLine> lines;
    const QString endsAt = CrmLabels::dmy(r.attributionEndsAt, &t);
    // The last argument is true while the result is not final, so the text can tell a running
    // window from a closed one.
    lines.push_back({u"attribution"_s, t.attributionUntil(r.attributionDays, endsAt, !r.final)});
    if (!r.exclusions.isEmpty()) {
        // All reasons share one line, joined by commas, rather than getting a line and key each.
        QStringList parts;
        for (const AudienceExclusion& exclusion : r.exclusions)
            parts << t.exclusion(exclusion.reason, exclusion.count);
        lines.push_back({u"exclusions"_s, t.excluded(parts.join(u", "_s))});
    }
    // The group's code is part of the key, so keys stay distinct as long as the codes do. An empty
    // conversion is worded as "0" instead of going to decimalText as an empty string.
    for (const AudienceResultGroup& g : r.groups)
        lines.push_back(
            {u"group-"_s + g.group,
             t.audienceGroup(g.group, g.customers, g.buyers,
                             decimalText(g.conversion.isEmpty() ? u"0"_s : g.conversion),
                             CrmLabels::moneyWhole(g.revenue, &t), CrmLabels::moneyWhole(g.margin, &t))});
    // No uplift yet is worded as something still to come; the campaign lines below word the same
    // absence as having no control group.
    if (!r.conversionUplift)
        lines.push_back({u"uplift"_s, t.upliftLater()});
    else
        lines.push_back({u"uplift"_s, t.uplift(decimalText(*r.conversionUplift),
                                               CrmLabels::moneyWhole(r.revenuePerCustomerUplift, &t))});
    return lines;
}

std::vector<CampaignResultLine> campaignResultLines(const CampaignResult& r, const CrmTexts& t) {
    const CampaignMessageCounts& m = r.messages;
    const auto money = [&t](const std::optional<QString>& amount) {
        return CrmLabels::moneyWhole(amount, &t);
    };
    std::vector<CampaignResultLine> lines;
    lines.push_back({u"messages"_s, t.campaignMessages({.sent = m.sent,
                                                        .delivered = m.delivered,
                                                        .opened = m.opened,
                                                        .clicked = m.clicked,
                                                        .deferred = m.deferred,
                                                        .skipped = m.skipped,
                                                        .failed = m.failed})});
    const QString endsAt = CrmLabels::dmy(r.attributionEndsAt, &t);
    lines.push_back({u"attribution"_s, t.campaignAttribution(r.attributionDays, endsAt)});
    // The customer count goes into the main text and the buying figures into detail, where an
    // audience group has everything in one text.
    for (const CampaignResultGroup& g : r.groups)
        lines.push_back({u"group-"_s + g.group, t.campaignGroup(g.group, g.customers),
                         t.campaignGroupLine({.buyers = g.buyers,
                                              .orders = g.orders,
                                              .revenue = money(g.revenue),
                                              .grossProfit = money(g.grossProfit),
                                              .avgCheck = money(g.avgCheck),
                                              .repeatBuyers = g.repeatBuyers,
                                              .discountCost = money(g.discountCost),
                                              .redeemedBonus = money(g.redeemedBonus)})});
    lines.push_back({u"uplift"_s, r.conversionUplift ? t.conversionUplift(decimalText(*r.conversionUplift))
                                                     : t.noControlGroup()});
    return lines;
}

// Takes the result by value, because the coroutine outlives the caller's expression; the dialog's
// builder then keeps a copy of its own.
QCoro::Task<void> showAudienceResult(QWidget* context, AudienceResult result) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [result](TabroRoute* opened) -> QWidget* {
            const CrmTexts& t = Strings::of(opened).crm();
            auto* content = new QWidget;
            content->setObjectName(u"audienceResult"_s);
            content->setFixedWidth(kResultWidth);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            for (const AudienceResultLine& line : audienceResultLines(result, t))
                column->addWidget(
                    tabroPlainLabel(line.text, 14, 400, TabroTheme::of().neutrals.text, line.key));
            auto* footer = new QWidget;
            auto* actions = new QHBoxLayout(footer);
            actions->setContentsMargins(0, 0, 0, 0);
            actions->addStretch(1);
            // The footer button and the frame's own close both pop the route with an empty value,
            // so either way ends the wait below.
            actions->addWidget(new TabroButton({.label = TabroStrings::of(opened).close(),
                                                .action = [opened] { opened->pop(QVariant()); },
                                                .kind = TabroButtonKind::text,
                                                .compact = true,
                                                .key = u"closeResult"_s},
                                               footer));
            return new TabroDialogFrame(
                {.title = result.name, .content = content, .footer = footer, .onClose = [opened] {
                     opened->pop(QVariant());
                 }});
        },
        kResultWidth + kFrameMargins);
    auto endedCall = routeEnded(route);
    co_await page.step(endedCall);
}
