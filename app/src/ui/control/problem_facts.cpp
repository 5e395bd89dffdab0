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
    return int(std::abs(a.msecsTo(b) * 1000 / 60'000'000));
}

TabroStatus severityTone(const QString& code) {
    if (code == u"P1")
        return TabroStatus::problem;
    if (code == u"P2")
        return TabroStatus::attention;
    return TabroStatus::neutral;
}

QWidget* title(const QString& text, QWidget* trailing = nullptr) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(label(text, 15, 700), 1);
    if (trailing)
        l->addWidget(trailing);
    return w;
}

QWidget* banner(TabroStatus tone, const QString& name, const QString& head, const QString& text = {}) {
    QFrame* box = toneBox(tone, name);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(12, 10, 12, 10);
    QLabel* h = label(head, 14, 700);
    h->setObjectName(name + u"Title"_s);
    l->addWidget(h);
    if (!text.isEmpty()) {
        QLabel* t = label(text);
        t->setObjectName(name + u"Text"_s);
        l->addWidget(t);
    }
    return box;
}

} // namespace

ProblemFacts::ProblemFacts(QWidget* card, BusinessController& controller, ProblemFactsHooks hooks)
    : _card(card), _c(controller), _hooks(std::move(hooks)) {}

QWidget* ProblemFacts::head(const Problem& p, int width) const {
    const ControlTexts& s = Strings::of(_card).control();
    const QDateTime now = problemsBranchNow();
    const QString& status = p.status;
    const bool resolved = p.resolved();
    const QString& severity = p.severity;
    QList<QWidget*> first;
    auto* chip = new TabroChip(s.severity(severity), severityTone(severity));
    chip->setObjectName(u"problemSeverity"_s);
    first << chip;
    QLabel* type = label(p.typeName, 14, 600, true);
    type->setObjectName(u"problemType"_s);
    type->setWordWrap(false);
    first << type;
    const QString domain = s.domain(p.domain);
    if (!domain.isEmpty()) {
        QLabel* d = label(u"· "_s + domain, 14, 400, true);
        d->setWordWrap(false);
        first << d;
    }
    if (status != u"OPEN" && !status.isEmpty()) {
        auto* st =
            new TabroChip(s.problemStatus(status), resolved ? TabroStatus::success : TabroStatus::info);
        st->setObjectName(u"problemStatus"_s);
        first << st;
    }
    auto* top = new QWidget;
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addWidget(wrapRow(first), 1);
    if (_hooks.close) {
        auto* close = new QToolButton;
        close->setObjectName(u"problemClose"_s);
        close->setIcon(TabroIcon::named(u"close").toIcon());
        close->setToolTip(Strings::of(_card).common().close());
        close->setAutoRaise(true);
        QObject::connect(close, &QToolButton::clicked, _card, _hooks.close);
        topRow->addWidget(close, 0, Qt::AlignTop);
    }
    const QString statement = p.summary.value_or(p.title);
    QLabel* headline = label(unbrokenNumbers(statement), 21, 700);
    headline->setObjectName(u"problemStatement"_s);
    QLabel* place = label(p.restaurantId ? p.restaurantName : s.networkScope(), 14, 400, true);
    place->setObjectName(u"problemPlace"_s);
    QList<QWidget*> parts{top, headline, place, times(p, width)};

    const int recent = p.recentCount;
    if (!resolved || recent > 1) {
        QList<QWidget*> facts;
        if (!resolved) {
            QString who;
            if (!p.ownerUserId) {
                who = s.nobody();
            } else if (_c.userId() && *p.ownerUserId == *_c.userId()) {
                std::optional<QDateTime> takenAt;
                for (const ProblemEvent& e : p.events)
                    if (e.kind == u"TAKEN" || e.kind == u"ASSIGNED")
                        takenAt = e.at;
                who = s.youSince(problemTimeLabel(_card, takenAt, now));
            } else {
                who = p.ownerName;
            }
            QLabel* ownerLine = label(s.ownerLine(who));
            ownerLine->setObjectName(u"problemOwner"_s);
            // One short line: wrapped, the row gave it the height of one line and cut its end.
            ownerLine->setWordWrap(false);
            facts << ownerLine;
        }
        if (recent > 1) {
            const bool network = !p.restaurantId;
            QLabel* again = label(s.recentTimes(recent, network), 14, 600);
            again->setObjectName(u"problemRecent"_s);
            inkText(again, statusInk(TabroStatus::success));
            facts << again;
        }
        parts << wrapRow(facts, 12);
    }
    if (!resolved && p.clearedAt)
        parts << banner(TabroStatus::info, u"problemCleared"_s,
                        s.clearedNote(problemTimeLabel(_card, p.clearedAt, now)));
    if (resolved) {
        const QString result = s.result(p.result).value_or(s.closedMark());
        QString text;
        const QString& resolution = p.resolution;
        const QString& by = p.resolvedByName;
        const QString at = problemTimeLabel(_card, p.resolvedAt, now);
        if (!resolution.isEmpty() && !by.isEmpty() && !at.isEmpty())
            text = resolution + u" · "_s + by + u", "_s + at;
        parts << banner(TabroStatus::success, u"problemResolved"_s, result, text);
    }
    return column(parts, 8);
}

QWidget* ProblemFacts::times(const Problem& p, int width) const {
    const ControlTexts& s = Strings::of(_card).control();
    const QDateTime now = problemsBranchNow();
    const bool resolved = p.resolved();
    const auto tile = [this](const QString& name, const QString& caption, const QString& value,
                             const QString& note, bool alarm) -> QWidget* {
        QFrame* box = alarm ? toneBox(TabroStatus::problem, name) : softBox(name);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(12, 8, 12, 8);
        QLabel* c = label(caption, 12, 400, !alarm);
        QLabel* v = label(value, 16, 700);
        v->setObjectName(name + u"Value"_s);
        auto* line = new QWidget;
        auto* lr = new QHBoxLayout(line);
        lr->setContentsMargins(0, 0, 0, 0);
        lr->addWidget(v);
        if (!note.isEmpty()) {
            QLabel* n = label(u" · "_s + note, 13, 400, !alarm);
            n->setObjectName(name + u"Note"_s);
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
    QList<QWidget*> tiles;
    const std::optional<QDateTime>& detected = p.detectedAt;
    tiles << tile(u"tileDetected"_s, s.columnDetected(), problemTimeLabel(_card, detected, now),
                  detected && !resolved ? s.ago(s.span(minutesBetween(*detected, now))) : QString(), false);
    if (!resolved) {
        const std::optional<QDateTime>& due = p.dueAt;
        if (!due)
            tiles << tile(u"tileDue"_s, s.colDeadline(), s.noDeadline(), {}, false);
        else if (now > *due)
            tiles << tile(u"tileDue"_s, s.colDeadline(), problemTimeLabel(_card, due, now),
                          s.overdueBy(s.span(minutesBetween(*due, now))), true);
        else
            tiles << tile(u"tileDue"_s, s.colDeadline(), problemTimeLabel(_card, due, now),
                          s.left(s.span(minutesBetween(now, *due))), false);
    }
    auto* w = new QWidget;
    w->setObjectName(u"problemTimes"_s);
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
    const ControlTexts& s = Strings::of(_card).control();
    const QDateTime now = problemsBranchNow();
    const QList<ProblemEvent>& events = p.events;
    QWidget* more = nullptr;
    if (events.size() >= 4 && !_hooks.allHistory) {
        auto* b = new TabroButton({.label = s.allHistory(int(events.size())),
                                   .action = _hooks.showAllHistory,
                                   .kind = TabroButtonKind::row,
                                   .compact = true});
        b->setObjectName(u"allHistory"_s);
        more = b;
    }
    QList<QWidget*> parts{title(s.historyHeading(), more)};
    const qsizetype from = _hooks.allHistory || events.size() <= 3 ? 0 : events.size() - 3;
    QStringList times;
    for (qsizetype i = from; i < events.size(); ++i)
        times << problemTimeLabel(_card, events[i].at, now).replace(u' ', QChar(0x00A0));
    int timeWidth = 0;
    const QFontMetrics fm(tabroKitFont(13, 600));
    for (const QString& t : times)
        timeWidth = std::max(timeWidth, fm.horizontalAdvance(t));
    for (qsizetype i = from; i < events.size(); ++i) {
        const ProblemEvent& e = events[i];
        QString text = s.problemEvent(e.kind);
        if (e.actorName)
            text += u" · "_s + *e.actorName;
        if (e.severity)
            text += u" · "_s + s.severity(*e.severity);
        if (e.comment)
            text += u": «"_s + *e.comment + u"»"_s;
        auto* row = new QWidget;
        row->setObjectName(u"event-%1"_s.arg(i));
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        QLabel* t = label(times[i - from], 13, 600);
        t->setWordWrap(false);
        t->setFixedWidth(timeWidth + 10);
        l->addWidget(t, 0, Qt::AlignTop);
        QLabel* what = label(text, 13);
        what->setObjectName(u"eventText"_s);
        l->addWidget(what, 1);
        parts << row;
    }
    QWidget* w = column(parts, 6);
    w->setObjectName(u"problemHistory"_s);
    return w;
}

QWidget* ProblemFacts::related(const Problem& p) const {
    const ControlTexts& s = Strings::of(_card).control();
    QSet<QString> hidden;
    if (p.rows)
        for (const ProblemActionRow& row : p.rows->items)
            hidden << row.targetId;
    if (p.ask)
        hidden << p.entityId;
    QList<QWidget*> parts;
    for (const ProblemRef& ref : p.primary) {
        const QString& id = ref.id;
        if (hidden.contains(id))
            continue;
        const bool opens = refOpens(_c, ref);
        auto* row =
            new TabroListRow({.title = ref.label,
                              .subtitle = s.refType(ref.type),
                              .trailing = nullptr,
                              .onTap = opens ? std::function<void()>([open = _hooks.open, ref] { open(ref); })
                                             : std::function<void()>()});
        row->setObjectName(u"related-"_s + id);
        parts << row;
    }
    if (parts.isEmpty())
        return nullptr;
    parts.prepend(title(s.related()));
    QWidget* w = column(parts, 4);
    w->setObjectName(u"problemRelated"_s);
    return w;
}

QWidget* ProblemFacts::tasks(const Problem& p) const {
    const ControlTexts& s = Strings::of(_card).control();
    if (p.tasks.isEmpty())
        return nullptr;
    QList<QWidget*> parts{title(s.tasks())};
    for (const ProblemTask& t : p.tasks) {
        QString rest = u" · "_s + s.taskStatus(t.status);
        if (t.assigneeName)
            rest += u" · "_s + *t.assigneeName;
        auto* row = new QWidget;
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(label(t.title, 14, 600));
        l->addWidget(label(rest, 14, 400, true), 1);
        parts << row;
    }
    QWidget* w = column(parts, 4);
    w->setObjectName(u"problemTasks"_s);
    return w;
}
