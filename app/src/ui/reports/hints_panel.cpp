/*
 * Loads the hints once the panel is first shown and draws them as lines with a tone, an effect and
 * buttons. Drawing goes through _rebuild(), which replaces the whole content from the stored
 * hints, the width class and the "show all" state; with nothing to show it shrinks to zero height.
 * One button leads to the section or report the hint links to. The other runs a chain of branch,
 * responsible person and creation, where a closed sheet or a failed call ends the chain without a
 * task.
 */
#include "ui/reports/hints_panel.h"

#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/control/control_api.h"
#include "state/control/problem_records.h"
#include "state/reports/analytics_api.h"
#include "state/reports/report_filter.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_screen.h"
#include "ui/staff/team_mood_tab.h"
#include "widgets/charts.h"
#include "widgets/colour_dot.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The two names keep loading and task creation apart as separate calls of the screen.
const QString kLoad = u"hints"_s;
const QString kTask = u"task"_s;
// How many hints are drawn before the "more" button stands in for the rest.
constexpr int kFirst = 4;

TabroStatus toneOf(const Hint& hint) {
    const QString& severity = hint.severity;
    if (severity == u"HIGH")
        return TabroStatus::problem;
    if (severity == u"MEDIUM")
        return TabroStatus::attention;
    // A severity not known here is shown like a low one, so the line still gets a tone.
    return TabroStatus::info;
}

// A sheet of choices under a heading and a note; gives the chosen value, none when closed.
TabroRoute* choiceSheet(QWidget* context, const QString& key, const QString& heading, const QString& note,
                        const QString& empty,
                        const QList<std::pair<QString, std::pair<QString, QString>>>& choices) {
    // Returns the route at once; the caller awaits its result. The builder copies its arguments,
    // so it does not depend on the caller's strings and list staying alive.
    return showTabroSheet(
        context,
        [=](TabroRoute* route) -> QWidget* {
            const TabroTheme& theme = TabroTheme::of();
            auto* body = new QWidget;
            body->setObjectName(key);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 16, 16, 16);
            column->setSpacing(8);
            column->addWidget(
                tabroPlainLabel(heading, 18, QFont::Bold, theme.neutrals.text, key + u"Title"_s));
            column->addWidget(tabroPlainLabel(note, 13, QFont::Normal, theme.neutrals.muted));
            if (choices.isEmpty() && !empty.isEmpty())
                column->addWidget(
                    tabroPlainLabel(empty, 14, QFont::Normal, theme.neutrals.muted, key + u"Empty"_s));
            auto* lines = new QWidget;
            auto* box = new QVBoxLayout(lines);
            box->setContentsMargins(0, 0, 0, 0);
            box->setSpacing(0);
            for (qsizetype i = 0; i < choices.size(); ++i) {
                // The first text is the row's title and the second its subtitle, which is left out
                // when empty, as it is for branches. The value is what the route gives back: an id
                // that _task() reads as a string.
                const auto& [value, texts] = choices[i];
                auto* row = new TabroListRow(
                    {.title = texts.first,
                     .subtitle = texts.second.isEmpty() ? std::nullopt : std::optional(texts.second),
                     .onTap = [route, value] { route->pop(value); },
                     .last = i == choices.size() - 1});
                row->setObjectName(u"choice-"_s + value);
                box->addWidget(row);
            }
            // The card is left out when the note about an empty list has already taken its place.
            if (!choices.isEmpty() || empty.isEmpty())
                column->addWidget(new TabroCard({.child = lines, .padding = QMargins(0, 0, 0, 0)}));
            column->addStretch(1);
            return body;
        },
        480);
}

} // namespace

QString effectPeriod(const Hint& hint, const ReportsTexts& texts) {
    // Empty when the hint has no number of days; callers then show the amount alone.
    return hint.effectDays ? texts.effectPeriod(*hint.effectDays) : QString();
}

HintsPanel::HintsPanel(BusinessController& controller, ReportScope scope, QWidget* parent)
    : AppScreen(controller, parent), _scope(std::move(scope)) {
    setObjectName(u"hintsPanel"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    // No hints have come yet, so this call sets the zero height; the panel itself is drawn after
    // the load.
    _rebuild();
}

QString HintsPanel::taskDescription(const Hint& hint, const ReportsTexts& texts) {
    QString description = hint.text;
    // The order is the hint's text, then the effect with its period if there is an amount, then
    // the fixed footer. The text is the server's, while the added parts are in the language of the
    // texts passed in.
    if (hint.effect)
        description += texts.taskEffect(effectPeriod(hint, texts), moneyWhole(hint.effect));
    return description + texts.taskFooter();
}

void HintsPanel::firstShow() {
    // Without the right nothing is asked for: the panel keeps its zero height and loaded() is not
    // emitted.
    if (!AnalyticsApi::canSeeAnalytics(controller()))
        return;
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Turns any failure into an empty list, so a failed load looks like having no hints and
        // shows no message, unlike the guarded calls in _task(). The code after it therefore has
        // one path, and loaded() follows in both cases.
        auto quietly = [](BusinessController* c) -> QCoro::Task<QList<Hint>> {
            try {
                auto hintsCall = AnalyticsApi::hints(*c);
                co_return co_await std::move(hintsCall);
            } catch (...) {
                co_return QList<Hint>{};
            }
        };
        auto hintsCall = quietly(c);
        const QList<Hint> items = co_await ticket.step(hintsCall);
        _hints = items;
        // Redrawn before the signal, so a listener finds the panel already built or collapsed.
        _rebuild();
        Q_EMIT loaded();
    });
}

void HintsPanel::widthChanged(WidthClass) {
    // The lines differ between wide and other widths alone, so a change between two classes that
    // are both not wide needs no rebuild.
    if (wideWidth() != _wasWide)
        _rebuild();
}

void HintsPanel::_rebuild() {
    // The "more" button calls this method from its own action, so the old content must not be
    // deleted on the spot: that would destroy the button while its handler runs. Hiding and
    // unparenting take it off the screen and out of the layout now, and deleteLater() frees it
    // afterwards.
    if (_shown) {
        _shown->hide();
        _shown->setParent(nullptr);
        _shown->deleteLater();
        _shown = nullptr;
    }
    // Hints not loaded yet and an empty answer are treated alike.
    const bool any = _hints && !_hints->isEmpty();
    if (!any) {
        // Takes no room, yet stays in its place so that it is shown (and loads) with the board.
        setFixedHeight(0);
        return;
    }
    // setFixedHeight(0) pinned both the minimum and the maximum; unless both are released, the
    // panel would stay invisible after hints arrive.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    const ReportsTexts& t = Strings::of(this).reports();
    _wasWide = wideWidth();
    auto* list = new QWidget;
    auto* box = new QVBoxLayout(list);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // With 7 hints, 4 are drawn and the button offers 3 more; with 4 or fewer there is no button.
    const qsizetype shown = _showAll ? _hints->size() : std::min<qsizetype>(kFirst, _hints->size());
    for (qsizetype i = 0; i < shown; ++i)
        box->addWidget(_line((*_hints)[i], _wasWide));
    if (shown < _hints->size()) {
        const int more = int(_hints->size() - shown);
        auto* button = new TabroButton({.label = t.moreHints(more),
                                        .action =
                                            [this] {
                                                // Kept as state rather than applied to the list
                                                // directly, so a later rebuild for a new width still
                                                // shows the full list.
                                                _showAll = true;
                                                _rebuild();
                                            },
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"moreHints"_s});
        retextOnLanguage(button, [this, button, more] { button->setLabel(Strings::of(this).reports().moreHints(more)); });
        box->addWidget(button, 0, Qt::AlignLeft);
    }
    auto* note = new TabroPanelNote(t.hintsNote());
    auto* panel = new TabroPanel({.title = t.hintsTitle(), .trailing = note, .child = list});
    panel->setObjectName(u"hints"_s);
    // The hints' own words are the server's; the panel's are ours.
    retextOnLanguage(panel, [this, panel, note] {
        const ReportsTexts& now = Strings::of(this).reports();
        panel->setTitle(now.hintsTitle());
        if (auto* text = note->findChild<QLabel*>())
            text->setText(now.hintsNote());
    });
    // The holder carries the 12 pixel gap above the panel. It is made only when there are hints,
    // so an empty panel leaves no gap.
    auto* holder = new QWidget;
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 12, 0, 0);
    outer->addWidget(panel);
    _shown = holder;
    _root->addWidget(_shown);
    _shown->show();
}

QWidget* HintsPanel::_line(const Hint& hint, bool wide) {
    const ReportsTexts& t = Strings::of(this).reports();
    const QString& key = hint.key;
    const TabroStatus tone = toneOf(hint);
    auto* line = new QWidget;
    line->setObjectName(u"hint-"_s + key);
    auto* outer = new QVBoxLayout(line);
    outer->setContentsMargins(0, 10, 0, 0);
    outer->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* dot = new TabroColourDot(TabroTheme::of(this).status(tone).foreground);
    dot->setObjectName(u"hintTone-"_s + key);
    // The tone is captured, not the colour, so a theme change can look up the new colour for the
    // same tone.
    restyleOnTheme(dot, [dot, tone](const TabroTheme& theme) { dot->setColour(theme.status(tone).foreground); });
    row->addWidget(dot, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(inkedLabel(nullptr, hint.title, 15, 600, LabelInk::text));
    texts->addWidget(inkedLabel(nullptr, hint.text, 13, 400, LabelInk::muted));
    QLabel* effect = nullptr;
    // The label is made once here and placed further down: under the texts on narrow widths, at
    // the right end of the row on wide ones. It stays null for a hint without an amount, and both
    // places check for that.
    if (const std::optional<QString>& amount = hint.effect) {
        QString shown = moneyWhole(amount);
        if (const QString days = effectPeriod(hint, t); !days.isEmpty())
            shown += u' ' + days;
        effect = themedLabel(shown, wide ? 15 : 14, 700, statusInk(tone), u"hintEffect-"_s + key);
        // Puts the whole text together again, since the period's words depend on the language. The
        // hint and the amount are captured as copies, as the references end with this method.
        retextOnLanguage(effect, [this, effect, hint, amount] {
            QString shown = moneyWhole(amount);
            if (const QString days = effectPeriod(hint, Strings::of(this).reports()); !days.isEmpty())
                shown += u' ' + days;
            effect->setText(shown);
        });
    }
    if (effect && !wide)
        texts->addWidget(effect);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The action holds its own copy of the hint, so it does not rely on the stored list staying as
    // it is.
    auto* open = new TabroButton({.label = t.more(),
                                  .action = [this, hint] { _open(hint); },
                                  .glyph = TabroIcon::named(u"insert_chart"),
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"hintOpen-"_s + key});
    retextOnLanguage(open, [this, open] { open->setLabel(Strings::of(this).reports().more()); });
    buttons->addWidget(open);
    // Checked on each rebuild; without the right the line keeps its first button alone.
    if (AnalyticsApi::canCreateTasks(controller())) {
        auto* task = new TabroButton({.label = wide ? t.setTask() : t.toTask(),
                                      .action = [this, hint] { _task(hint); },
                                      .glyph = TabroIcon::named(u"person"),
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = u"hintTask-"_s + key});
        // The width is captured so that a language change picks the same long or short wording; a
        // change of width builds a new button anyway.
        retextOnLanguage(task, [this, task, wide] {
            const ReportsTexts& now = Strings::of(this).reports();
            task->setLabel(wide ? now.setTask() : now.toTask());
        });
        buttons->addWidget(task);
    }
    buttons->addStretch(1);
    texts->addLayout(buttons);
    row->addLayout(texts, 1);
    if (effect && wide) {
        // Keeps the amount and its period on one line, while the texts beside it take the stretch
        // and wrap.
        effect->setWordWrap(false);
        row->addWidget(effect, 0, Qt::AlignTop);
    }
    outer->addLayout(row);
    outer->addWidget(new TabroDivider);
    return line;
}

void HintsPanel::_open(const Hint& hint) {
    // In each case the request is placed first and the section opened last, so the target is
    // already set when the section comes up. The finance and team mood links live outside the
    // reports section and pass on neither dates nor rows.
    const HintLink& link = hint.link;
    const QString& report = link.report;
    QString section;
    QString message;
    if (report == u"pnl") {
        requestFinanceTab(controller());
        section = u"money"_s;
    } else if (report == u"team-mood") {
        requestTeamMood(controller());
        section = u"staff"_s;
    } else {
        // Read before requestReport(), because the request changes the period it is compared with.
        // If the filter stood on the 3rd to the 9th and the hint covers the 1st to the 7th, the
        // user is told; with equal days, or a link lacking a valid date, no message is shown.
        const ReportFilter before = reportFilterOf(controller()).value();
        requestReport(controller(), {.report = report,
                                     .from = link.from,
                                     .to = link.to,
                                     .rows = link.rows,
                                     .measures = link.measures});
        section = u"reports"_s;
        // The hint's days become the period of every screen, not only of the report: say so,
        // or the user finds the program on another week without knowing why.
        if (link.from.isValid() && link.to.isValid() && (before.from != link.from || before.to != link.to)) {
            const Strings& s = Strings::of(this);
            message = s.reports().hintPeriod(s.finance().periodText(link.from, link.to));
        }
    }
    // Without a surrounding page scope, or with one that has no open handler, the request above
    // still stands but no section is switched.
    if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
        scope->data().open(section);
    // The section opened is another tab with a message area of its own: the window's area is
    // the one the user sees.
    if (!message.isEmpty())
        showInfo(window(), message);
}

void HintsPanel::_task(const Hint& hint) {
    // The hint is copied into the call because two sheets and two server calls may pass before its
    // last use.
    calls().run(kTask, [this, hint](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const ReportsTexts& t = Strings::of(this).reports();
        std::optional<QString> branch;
        // A hint that names its branch is not asked about.
        if (const QString& given = hint.restaurantId; !given.isEmpty()) {
            branch = given;
        } else {
            // _pickBranch: the user's branches, of the hint's city when it names one.
            const QString& cityId = hint.cityId;
            QList<std::pair<QString, std::pair<QString, QString>>> branches;
            // An empty city lets all the user's branches through. If the user has three and two
            // are in the hint's city, those two are offered.
            for (const Branch& b : c->branches())
                if (cityId.isEmpty() || b.cityId == cityId)
                    branches.append({b.id, {b.name, QString()}});
            // A single match is taken without a sheet. No match still opens the sheet, with
            // nothing to choose, and closing it ends the task below.
            if (branches.size() == 1) {
                branch = branches.first().first;
            } else {
                TabroRoute* route = choiceSheet(this, u"branchSheet"_s, t.whichBranch(), t.branchDoesTask(),
                                                QString(), branches);
                auto branchCall = TabroRoute::result(route);
                const std::optional<QVariant> picked = co_await ticket.step(branchCall);
                if (picked && !picked->toString().isEmpty())
                    branch = picked->toString();
            }
        }
        if (!branch)
            co_return;
        const QString restaurantId = *branch;
        auto peopleCall =
            guard(this, [c, restaurantId] { return ControlApi(*c).assignees(restaurantId); });
        const std::optional<QList<ProblemAssignee>> people = co_await ticket.step(peopleCall);
        // No value means the call failed; an empty list is a valid answer and goes on to the
        // sheet, which then says that nobody can be chosen.
        if (!people)
            co_return;
        QList<std::pair<QString, std::pair<QString, QString>>> choices;
        for (const ProblemAssignee& person : *people)
            choices.append({person.userId, {person.fullName, person.position.value_or(QString())}});
        // Fetched again rather than reusing t, as the language may have changed while the calls
        // above were awaited.
        const ReportsTexts& texts = Strings::of(this).reports();
        TabroRoute* route = choiceSheet(this, u"assigneeSheet"_s, texts.whoResponsible(), hint.title,
                                        texts.noPeopleWithLogin(), choices);
        auto personCall = TabroRoute::result(route);
        const std::optional<QVariant> person = co_await ticket.step(personCall);
        // Closing the sheet without a choice ends here, before anything is created.
        if (!person || person->toString().isEmpty())
            co_return;
        // HIGH severity gives HIGH priority; MEDIUM and the rest become NORMAL. The description is
        // worded in the language current at this moment.
        const HintTask task{.title = hint.title,
                            .description = taskDescription(hint, Strings::of(this).reports()),
                            .priority = hint.severity == u"HIGH" ? u"HIGH"_s : u"NORMAL"_s,
                            .restaurantId = restaurantId,
                            .assigneeId = person->toString()};
        auto createCall = guard(this, [c, task] { return AnalyticsApi::createTask(*c, task); });
        const std::optional<QString> created = co_await ticket.step(createCall);
        if (!created)
            co_return;
        // The message and the signal carry the title that came back from the creation, not the
        // hint's own, and neither is sent when it fails.
        const QString title = *created;
        showInfo(this, Strings::of(this).reports().taskSet(title));
        Q_EMIT taskSet(title);
    });
}

#include "moc_hints_panel.cpp"
