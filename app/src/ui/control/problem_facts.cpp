/*
 * Builds the sections of a problem card as trees of widgets: the head with its times, the history,
 * the related objects and the tasks. Which parts exist is decided once, from the record at build
 * time; their words come from callbacks that read the record again through a pointer whenever they
 * run. So the record and the card must outlive the widgets, and a record of another shape needs
 * the sections built anew. The callbacks hold the record, the card, the controller or copies of
 * the hooks, but never the ProblemFacts itself.
 */
#include "ui/control/problem_facts.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "state/common/business_controller.h"
#include "ui/control/resolve_screens.h"
#include "theme/tabro_style.h"
#include "ui/control/problem_card.h"
#include "ui/control/problem_card_kit.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using problem_kit::inkText;
using problem_kit::column;
using problem_kit::label;
using problem_kit::softBox;
using problem_kit::toneBox;
using problem_kit::wrapRow;

namespace {

// Whole minutes between two moments, never negative.
int minutesBetween(const QDateTime& a, const QDateTime& b) {
    // The difference is taken in milliseconds and cut down to whole minutes: 90,000 ms becomes 1.
    // The sign is dropped, so the caller's own comparison has to tell a passed deadline from a
    // coming one.
    return int(std::abs(a.msecsTo(b) * 1000 / 60'000'000));
}

// Codes other than P1 and P2, an empty one included, fall through to neutral.
TabroStatus severityTone(const QString& code) {
    if (code == u"P1")
        return TabroStatus::problem;
    if (code == u"P2")
        return TabroStatus::attention;
    return TabroStatus::neutral;
}

QWidget* title(QWidget* owner, TextOf text, QWidget* trailing = nullptr) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(label(owner, std::move(text), 15, 700), 1);
    if (trailing)
        l->addWidget(trailing);
    return w;
}

// The head is required and the text optional: an empty TextOf leaves the second label out
// altogether. The labels are named after the box, so problemCleared gives problemClearedTitle.
QWidget* banner(QWidget* owner, TabroStatus tone, const QString& name, TextOf head, TextOf text = {}) {
    QFrame* box = toneBox(tone, name);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(12, 10, 12, 10);
    QLabel* h = label(owner, std::move(head), 14, 700);
    h->setObjectName(name + u"Title"_s);
    l->addWidget(h);
    if (text) {
        QLabel* t = label(owner, std::move(text));
        t->setObjectName(name + u"Text"_s);
        l->addWidget(t);
    }
    return box;
}

// The resolution line of a resolved problem; empty unless all three parts are known.
QString resolvedText(const QWidget* card, const Problem& p, const QDateTime& now) {
    const QString at = problemTimeLabel(card, p.resolvedAt, now);
    // With a part missing the separators would stand beside a gap, so the whole line is dropped;
    // head also uses the empty result to leave the line out of its banner.
    if (p.resolution.isEmpty() || p.resolvedByName.isEmpty() || at.isEmpty())
        return {};
    return p.resolution + u" · "_s + p.resolvedByName + u", "_s + at;
}

} // namespace

ProblemFacts::ProblemFacts(QWidget* card, BusinessController& controller, ProblemFactsHooks hooks)
    : _card(card), _c(controller), _hooks(std::move(hooks)) {}

QWidget* ProblemFacts::head(const Problem& p, int width) const {
    // Every text is bound over the card's record, so a re-read of the same shape or a new
    // language words these parts again where they stand.
    const Problem* rec = &p;
    QWidget* card = _card;
    BoundTexts& texts = boundTexts(card);
    const ControlTexts& s = Strings::of(card).control();
    const QString& status = p.status;
    const bool resolved = p.resolved();
    QList<QWidget*> first;
    auto* chip = new TabroChip(QString(), severityTone(p.severity));
    texts.text(chip, [rec](const Strings& s) { return s.control().severity(rec->severity); });
    chip->setObjectName(u"problemSeverity"_s);
    first << chip;
    QLabel* type = label(card, [rec](const Strings&) { return rec->typeName; }, 14, 600, true);
    type->setObjectName(u"problemType"_s);
    type->setWordWrap(false);
    first << type;
    // A domain the texts have no word for gets no label, so no lone dot is left in the row.
    if (!s.domain(p.domain).isEmpty()) {
        QLabel* d = label(card, [rec](const Strings& s) -> QString { return u"· "_s + s.control().domain(rec->domain); },
                          14, 400, true);
        d->setWordWrap(false);
        first << d;
    }
    // An open problem is the ordinary case and gets no status chip; neither does a record with no
    // status.
    if (status != u"OPEN" && !status.isEmpty()) {
        auto* st = new TabroChip(QString(), resolved ? TabroStatus::success : TabroStatus::info);
        texts.text(st, [rec](const Strings& s) { return s.control().problemStatus(rec->status); });
        st->setObjectName(u"problemStatus"_s);
        first << st;
    }
    auto* top = new QWidget;
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    // The wrapping row takes the stretch, so the close button keeps to the right, level with the
    // top when the labels run over several lines.
    topRow->addWidget(wrapRow(first), 1);
    if (_hooks.close) {
        auto* close = new QToolButton;
        close->setObjectName(u"problemClose"_s);
        close->setIcon(TabroIcon::named(u"close").toIcon());
        texts.toolTip(close, [](const Strings& s) { return s.common().close(); });
        close->setAutoRaise(true);
        QObject::connect(close, &QToolButton::clicked, _card, _hooks.close);
        topRow->addWidget(close, 0, Qt::AlignTop);
    }
    QLabel* headline =
        label(card, [rec](const Strings&) { return unbrokenNumbers(rec->summary.value_or(rec->title)); }, 21, 700);
    headline->setObjectName(u"problemStatement"_s);
    QLabel* place = label(
        card, [rec](const Strings& s) { return rec->restaurantId ? rec->restaurantName : s.control().networkScope(); },
        14, 400, true);
    place->setObjectName(u"problemPlace"_s);
    QList<QWidget*> parts{top, headline, place, times(p, width)};

    const int recent = p.recentCount;
    // A count of 1 or less adds nothing to say, so a resolved problem with no repeats gets no
    // facts row at all.
    if (!resolved || recent > 1) {
        QList<QWidget*> facts;
        if (!resolved) {
            BusinessController* c = &_c;
            QLabel* ownerLine = label(card, [rec, c, card](const Strings& s) {
                const ControlTexts& t = s.control();
                QString who;
                // Three cases: nobody owns the problem, the signed-in user does, or someone else
                // does. The user id is read at each wording and may be absent, and then an owner
                // is shown by name.
                if (!rec->ownerUserId) {
                    who = t.nobody();
                } else if (c->userId() && *rec->ownerUserId == *c->userId()) {
                    std::optional<QDateTime> takenAt;
                    // The loop keeps the last match: with TAKEN followed later by ASSIGNED, the
                    // time of ASSIGNED is told. This counts on the events standing oldest first.
                    // With neither kind in the list the label is worded without a time.
                    for (const ProblemEvent& e : rec->events)
                        if (e.kind == u"TAKEN" || e.kind == u"ASSIGNED")
                            takenAt = e.at;
                    who = t.youSince(problemTimeLabel(card, takenAt, problemsBranchNow()));
                } else {
                    who = rec->ownerName;
                }
                return t.ownerLine(who);
            });
            ownerLine->setObjectName(u"problemOwner"_s);
            // One short line: wrapped, the row gave it the height of one line and cut its end.
            ownerLine->setWordWrap(false);
            facts << ownerLine;
        }
        if (recent > 1) {
            QLabel* again = label(
                card, [rec](const Strings& s) { return s.control().recentTimes(rec->recentCount, !rec->restaurantId); },
                14, 600);
            again->setObjectName(u"problemRecent"_s);
            inkText(again, statusInk(TabroStatus::success));
            facts << again;
        }
        parts << wrapRow(facts, 12);
    }
    if (!resolved && p.clearedAt)
        parts << banner(card, TabroStatus::info, u"problemCleared"_s, [rec, card](const Strings& s) {
                     return s.control().clearedNote(problemTimeLabel(card, rec->clearedAt, problemsBranchNow()));
                 });
    if (resolved) {
        TextOf text;
        // The choice is made here because banner adds its second label only for a callback that is
        // set; the words themselves are told from the record later.
        if (!resolvedText(card, p, problemsBranchNow()).isEmpty())
            text = [rec, card](const Strings&) { return resolvedText(card, *rec, problemsBranchNow()); };
        parts << banner(
            card, TabroStatus::success, u"problemResolved"_s,
            [rec](const Strings& s) { return s.control().result(rec->result).value_or(s.control().closedMark()); },
            text);
    }
    return column(parts, 8);
}

// Makes one tile for the moment of detection and, while the problem is unresolved, one for the
// deadline in one of three forms: none set, passed or still ahead. A passed deadline is the only
// case that raises the alarm colours.
QWidget* ProblemFacts::times(const Problem& p, int width) const {
    const Problem* rec = &p;
    QWidget* card = _card;
    const QDateTime now = problemsBranchNow();
    const bool resolved = p.resolved();
    const auto tile = [card](const QString& name, TextOf caption, TextOf value, TextOf note, bool alarm) -> QWidget* {
        QFrame* box = alarm ? toneBox(TabroStatus::problem, name) : softBox(name);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(12, 8, 12, 8);
        // Muted is off under alarm: the alarm ink is put on further down, and a label should not
        // follow two inks.
        QLabel* c = label(card, std::move(caption), 12, 400, !alarm);
        QLabel* v = label(card, std::move(value), 16, 700);
        v->setObjectName(name + u"Value"_s);
        auto* line = new QWidget;
        auto* lr = new QHBoxLayout(line);
        lr->setContentsMargins(0, 0, 0, 0);
        lr->addWidget(v);
        if (note) {
            QLabel* n = label(card, [note = std::move(note)](const Strings& s) -> QString { return u" · "_s + note(s); }, 13,
                              400, !alarm);
            n->setObjectName(name + u"Note"_s);
            // The note takes the room left in the line; without one a stretch does, so the value
            // stays at the left either way.
            lr->addWidget(n, 1);
            if (alarm)
                inkText(n, statusInk(TabroStatus::problem));
        } else {
            lr->addStretch();
        }
        if (alarm) {
            inkText(c, statusInk(TabroStatus::problem));
            inkText(v, statusInk(TabroStatus::problem));
        }
        l->addWidget(c);
        l->addWidget(line);
        return box;
    };
    // The times are told against the clock when they are worded: a tick words them again.
    const auto timeOf = [rec, card](std::optional<QDateTime> Problem::*member) {
        return TextOf([rec, card, member](const Strings&) { return problemTimeLabel(card, rec->*member, problemsBranchNow()); });
    };
    QList<QWidget*> tiles;
    TextOf detectedNote;
    if (p.detectedAt && !resolved)
        detectedNote = [rec](const Strings& s) -> QString {
            // The record may have lost the time since the tile was built, so it is checked before
            // it is read.
            if (!rec->detectedAt)
                return {};
            return s.control().ago(s.control().span(minutesBetween(*rec->detectedAt, problemsBranchNow())));
        };
    tiles << tile(u"tileDetected"_s, [](const Strings& s) { return s.control().columnDetected(); },
                  timeOf(&Problem::detectedAt), detectedNote, false);
    if (!resolved) {
        const TextOf caption = [](const Strings& s) { return s.control().colDeadline(); };
        const std::optional<QDateTime>& due = p.dueAt;
        if (!due)
            tiles << tile(u"tileDue"_s, caption, [](const Strings& s) { return s.control().noDeadline(); }, {}, false);
        else if (now > *due)
            tiles << tile(u"tileDue"_s, caption, timeOf(&Problem::dueAt), [rec](const Strings& s) -> QString {
                if (!rec->dueAt)
                    return {};
                // Due at 14:00 with the clock at 15:30, the span is 90 minutes.
                return s.control().overdueBy(s.control().span(minutesBetween(*rec->dueAt, problemsBranchNow())));
            }, true);
        else
            tiles << tile(u"tileDue"_s, caption, timeOf(&Problem::dueAt), [rec](const Strings& s) -> QString {
                if (!rec->dueAt)
                    return {};
                return s.control().left(s.control().span(minutesBetween(problemsBranchNow(), *rec->dueAt)));
            }, false);
    }
    auto* w = new QWidget;
    w->setObjectName(u"problemTimes"_s);
    // Side by side needs 180 for each of two tiles plus the 8 between them, and the 360 grows with
    // the text: 368 at scale 1, 548 at 1.5. Below that the tiles are stacked.
    const bool oneRow = width >= 360 * tabroTextScale(_card) + 8;
    QBoxLayout* l = oneRow ? static_cast<QBoxLayout*>(new QHBoxLayout(w)) : new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    for (QWidget* t : tiles)
        l->addWidget(t, 1);
    w->setProperty("oneRow", oneRow);
    return w;
}

QWidget* ProblemFacts::history(const Problem& p) const {
    const Problem* rec = &p;
    QWidget* card = _card;
    BoundTexts& texts = boundTexts(card);
    const QList<ProblemEvent>& events = p.events;
    QWidget* more = nullptr;
    // The button comes with the fourth event, the first one the short list would hide, and goes
    // once the whole history is on show.
    if (events.size() >= 4 && !_hooks.allHistory) {
        auto* b = new TabroButton({.action = _hooks.showAllHistory, .kind = TabroButtonKind::row, .compact = true});
        texts.text(b, [rec](const Strings& s) { return s.control().allHistory(int(rec->events.size())); });
        b->setObjectName(u"allHistory"_s);
        more = b;
    }
    QList<QWidget*> parts{title(card, [](const Strings& s) { return s.control().historyHeading(); }, more)};
    // The short list is the last three events: of 7, the indexes 4, 5 and 6. The rows below keep
    // the index in the full list, so each callback finds its own event.
    const qsizetype from = _hooks.allHistory || events.size() <= 3 ? 0 : events.size() - 3;
    QList<QLabel*> times;
    for (qsizetype i = from; i < events.size(); ++i) {
        auto* row = new QWidget;
        row->setObjectName(u"event-%1"_s.arg(i));
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        // Left empty here: the binding at the end words and sizes all the time labels together.
        QLabel* t = label(QString(), 13, 600);
        t->setWordWrap(false);
        times << t;
        l->addWidget(t, 0, Qt::AlignTop);
        QLabel* what = label(card, [rec, i](const Strings& s) -> QString {
            const ProblemEvent* e = problem_kit::nth(rec->events, i);
            if (!e)
                return {};
            const ControlTexts& t = s.control();
            // The optional parts are added in a fixed order: event · actor · severity: «comment».
            QString text = t.problemEvent(e->kind);
            if (e->actorName)
                text += u" · "_s + *e->actorName;
            if (e->severity)
                text += u" · "_s + t.severity(*e->severity);
            if (e->comment)
                text += u": «"_s + *e->comment + u"»"_s;
            return text;
        }, 13);
        what->setObjectName(u"eventText"_s);
        l->addWidget(what, 1);
        parts << row;
    }
    QWidget* w = column(parts, 6);
    w->setObjectName(u"problemHistory"_s);
    // The times share the width of the longest, worded again with them.
    texts.bind(w, [rec, card, times, from](const Strings&) {
        const QDateTime now = problemsBranchNow();
        // Must be the font the time labels were made with, or the measured width would not fit
        // them.
        const QFontMetrics fm(tabroKitFont(13, 600));
        QStringList told;
        int timeWidth = 0;
        // Two passes, as no label can get its width before the longest text is known: texts 38, 62
        // and 50 wide give every label 72, the last 10 being space before the event.
        for (qsizetype i = 0; i < times.size(); ++i) {
            const ProblemEvent* e = problem_kit::nth(rec->events, from + i);
            told << (e ? problemTimeLabel(card, e->at, now).replace(u' ', QChar(0x00A0)) : QString());
            timeWidth = std::max(timeWidth, fm.horizontalAdvance(told.last()));
        }
        for (qsizetype i = 0; i < times.size(); ++i) {
            times[i]->setText(told[i]);
            times[i]->setFixedWidth(timeWidth + 10);
        }
    });
    return w;
}

QWidget* ProblemFacts::related(const Problem& p) const {
    const Problem* rec = &p;
    QWidget* card = _card;
    BoundTexts& texts = boundTexts(card);
    // Objects that an action row targets or that the ask is about are left out of the list, so the
    // card does not offer them twice.
    QSet<QString> hidden;
    if (p.rows)
        for (const ProblemActionRow& row : p.rows->items)
            hidden << row.targetId;
    if (p.ask)
        hidden << p.entityId;
    QList<QWidget*> parts;
    for (qsizetype i = 0; i < p.primary.size(); ++i) {
        const ProblemRef& ref = p.primary[i];
        const QString& id = ref.id;
        if (hidden.contains(id))
            continue;
        // A reference that does not open gets an empty onTap.
        const bool opens = refOpens(_c, ref);
        auto* row = new TabroListRow(
            {.title = ref.label,
             .subtitle = Strings::of(card).control().refType(ref.type),
             .trailing = nullptr,
             .onTap = opens ? std::function<void()>([open = _hooks.open, rec, i] {
                 // The tap opens the entry that stands at this index now, not a copy from build
                 // time; if the list has become shorter, the tap does nothing.
                 if (const ProblemRef* now = problem_kit::nth(rec->primary, i))
                     open(*now);
             })
                            : std::function<void()>()});
        texts.bind(row, [row, rec, i](const Strings& s) {
            if (const ProblemRef* now = problem_kit::nth(rec->primary, i))
                row->setTexts(now->label, s.control().refType(now->type));
        });
        row->setObjectName(u"related-"_s + id);
        parts << row;
    }
    // Reached also when every reference was hidden: no heading is left standing alone, and the
    // caller gets null.
    if (parts.isEmpty())
        return nullptr;
    parts.prepend(title(card, [](const Strings& s) { return s.control().related(); }));
    QWidget* w = column(parts, 4);
    w->setObjectName(u"problemRelated"_s);
    return w;
}

QWidget* ProblemFacts::tasks(const Problem& p) const {
    const Problem* rec = &p;
    QWidget* card = _card;
    if (p.tasks.isEmpty())
        return nullptr;
    QList<QWidget*> parts{title(card, [](const Strings& s) { return s.control().tasks(); })};
    for (qsizetype i = 0; i < p.tasks.size(); ++i) {
        auto* row = new QWidget;
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(label(card, [rec, i](const Strings&) -> QString {
            const ProblemTask* t = problem_kit::nth(rec->tasks, i);
            return t ? t->title : QString();
        }, 14, 600));
        // Status and assignee share a second label that takes the rest of the row; the assignee is
        // added only when there is one.
        l->addWidget(label(card, [rec, i](const Strings& s) -> QString {
            const ProblemTask* t = problem_kit::nth(rec->tasks, i);
            if (!t)
                return {};
            QString rest = u" · "_s + s.control().taskStatus(t->status);
            if (t->assigneeName)
                rest += u" · "_s + *t->assigneeName;
            return rest;
        }, 14, 400, true), 1);
        parts << row;
    }
    QWidget* w = column(parts, 4);
    w->setObjectName(u"problemTasks"_s);
    return w;
}
