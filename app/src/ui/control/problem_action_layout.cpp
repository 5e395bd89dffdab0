/*
 * Decides which buttons of a problem stand in the open and which go behind the "more" menu, then
 * builds the widgets for that decision. The deciding functions work on button keys and measured
 * captions alone; the building ones call them and look the keys up again in the button list. On a
 * card, the box holds the steps, the main button and one line of the others. On a page, the box
 * keeps only steps and note, and the bottom bar carries the buttons. The widths assumed while
 * deciding must agree with the margins set while building.
 */
#include "ui/control/problem_action_layout.h"

#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "theme/tabro_style.h"
#include "ui/common/theme_inks.h"
#include "ui/control/problem_card_kit.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using problem_kit::column;
using problem_kit::label;
using problem_kit::softBox;

ProblemActionLayout::ProblemActionLayout(QWidget* card, ProblemTextMeasure measure)
    : _card(card), _measure(std::move(measure)) {}

// The first matching rule wins, so the order of the checks is the priority. An offered
// resolveAction is chosen without looking at the allowed actions.
std::optional<QString> ProblemActionLayout::mainOf(const Problem& p, bool resolveOffered,
                                                   const std::optional<QString>& userId) {
    if (p.resolved() || p.ask)
        return std::nullopt;
    const QStringList& actions = p.actions;
    if (resolveOffered)
        return u"resolveAction"_s;
    // With both TAKE and RESOLVE allowed, a problem that has clearedAt gives resolve and one
    // without it gives take.
    if (p.clearedAt && actions.contains(u"RESOLVE"))
        return u"resolve"_s;
    if (actions.contains(u"TAKE"))
        return u"take"_s;
    // Reached only when TAKE is not allowed; without a known user nobody counts as the owner.
    if (userId && p.ownerUserId == *userId && actions.contains(u"RESOLVE"))
        return u"resolve"_s;
    return std::nullopt;
}

// Splits the buttons between the line and its menu. The keys comment and task go to the menu even
// when there is room, and they come last in it.
ProblemOneLine ProblemActionLayout::oneLine(const QList<ProblemButton>& buttons, const QString& label,
                                            int width, double scale, const ProblemTextMeasure& measure) {
    QList<const ProblemButton*> candidates;
    QStringList always;
    for (const ProblemButton& b : buttons) {
        if (b.key == u"comment" || b.key == u"task")
            always << b.key;
        else
            candidates << &b;
    }
    QStringList moved;
    const auto total = [&] {
        double sum = 0;
        // The 6 is the spacing that oneLineWidget sets between its parts. The menu button is
        // counted only once something is in the menu.
        for (const ProblemButton* b : candidates)
            sum += measure(b->label) + 34 * scale + 6;
        if (!moved.isEmpty() || !always.isEmpty())
            sum += measure(label) + 34 * scale + 20 * scale;
        return sum;
    };
    // Buttons leave from the end, and prepending keeps their order in the menu. At scale 1 with
    // captions of 60, 80 and 70, a menu caption of 50 and a width of 300, the total is 330. Moving
    // the third brings in the menu button and still needs 324; moving the second leaves 204, which
    // fits. The line may end up empty.
    while (!candidates.isEmpty() && total() > width) {
        moved.prepend(candidates.takeLast()->key);
    }
    ProblemOneLine out;
    for (const ProblemButton* b : candidates)
        out.line << b->key;
    out.menu = moved + always;
    return out;
}

// Gives nothing for a resolved problem or an empty list. A main key that matches no button is
// treated like no main at all.
std::optional<ProblemBar> ProblemActionLayout::bottomBar(const QList<ProblemButton>& buttons,
                                                         const std::optional<QString>& main,
                                                         const QString& status, int pageWidth, double scale,
                                                         const ProblemTextMeasure& measure) {
    if (status == u"RESOLVED" || buttons.isEmpty())
        return std::nullopt;
    ProblemBar bar;
    QList<const ProblemButton*> others;
    const ProblemButton* mainButton = nullptr;
    for (const ProblemButton& b : buttons) {
        if (main && b.key == *main)
            mainButton = &b;
        else
            others << &b;
    }
    const ProblemButton* secondary = nullptr;
    if (mainButton) {
        // Beside a main button only take or assign may stand, whichever comes first in the list.
        for (const ProblemButton* b : others)
            if (b->key == u"take" || b->key == u"assign") {
                secondary = b;
                break;
            }
    } else if (!others.isEmpty()) {
        secondary = others.first();
    }
    if (mainButton && secondary) {
        // The 24 are the side margins of bar(). At scale 1 a page of 400 leaves 304; captions of
        // 120 and 100 need 316, so the secondary button gives way. A secondary button without a
        // main one is not measured.
        const double room = pageWidth - 24 - 16 - 56 * scale;
        const double need = measure(mainButton->label) + 48 * scale + measure(secondary->label) + 48 * scale;
        if (room < need)
            secondary = nullptr;
    }
    if (mainButton)
        bar.main = mainButton->key;
    if (secondary)
        bar.secondary = secondary->key;
    // A secondary button that found no room returns to the menu at its old place in the order.
    for (const ProblemButton* b : others)
        if (b != secondary)
            bar.menu << b->key;
    return bar;
}

// People come before roles: people A and B with role C are put into the sentence as "A, B · C".
QString ProblemActionLayout::resolvers(const QWidget* context, const ProblemResolvers& resolveBy) {
    const ControlTexts& s = Strings::of(context).control();
    const QStringList& names = resolveBy.people;
    const QStringList& roles = resolveBy.roles;
    QStringList parts;
    if (!names.isEmpty())
        parts << names.join(u", "_s);
    if (!roles.isEmpty())
        parts << roles.join(u", "_s);
    if (parts.isEmpty())
        return s.resolveByNobody();
    return s.resolveBy(parts.join(u" · "_s));
}

// The button must be a TabroButton, since the cast is unchecked. Without a text function it keeps
// the label it was created with.
void ProblemActionLayout::word(QWidget* button, const ProblemButton& b) const {
    if (b.text)
        boundTexts(_card).text(static_cast<TabroButton*>(button), b.text);
}

// Describes the placement as a string without building widgets. A page gives main, secondary and
// menu, such as "resolve|take|comment,task", or an empty string when there is no bar. A card gives
// only line and menu, leaving the main button out.
QString ProblemActionLayout::plan(const ProblemActionsShown& shown, const QString& status, int width) const {
    const double scale = tabroTextScale(_card);
    if (shown.page) {
        const std::optional<ProblemBar> bar =
            bottomBar(shown.buttons, shown.main, status, _card->width(), scale, _measure);
        if (!bar)
            return {};
        return QStringList{bar->main.value_or(QString()), bar->secondary.value_or(QString()), bar->menu.join(u',')}
            .join(u'|');
    }
    QList<ProblemButton> others;
    for (const ProblemButton& b : shown.buttons)
        if (!shown.main || b.key != *shown.main)
            others << b;
    // The 24 are the side margins of the box; box() passes the same reduced width to
    // oneLineWidget, so both reach the same split.
    const ProblemOneLine line =
        oneLine(others, Strings::of(_card).control().moreActions(), width - 24, scale, _measure);
    return line.line.join(u',') + u'|' + line.menu.join(u',');
}

// The button list is copied into the opener, because the menu is built on a click, long after the
// caller's list may be gone.
QWidget* ProblemActionLayout::moreMenu(const QList<ProblemButton>& buttons, bool bordered) const {
    // Worded when it opens, in the language of that moment.
    const auto open = [card = _card, buttons](QWidget* face) {
        const Strings& s = Strings::of(card);
        std::vector<TabroMenuItem> items;
        for (const ProblemButton& b : buttons)
            items.push_back({.id = b.key,
                             .label = b.text ? b.text(s) : b.label,
                             .glyph = b.icon,
                             .action = b.onPressed,
                             .key = u"menu-"_s + b.key});
        const QRect box(face->mapToGlobal(QPoint(0, 0)), face->size());
        showTabroMenu(card, items, TabroMenuAnchor{.globalRect = box});
    };
    QWidget* face;
    if (bordered) {
        auto* b = new QToolButton;
        b->setFixedSize(48, 44);
        b->setIcon(TabroIcon::named(u"more_horiz").toIcon());
        QObject::connect(b, &QToolButton::clicked, b, [open, b] { open(b); });
        face = b;
    } else {
        auto* b = new TabroButton(
            {.glyph = TabroIcon::named(u"expand_more"), .kind = TabroButtonKind::row, .compact = true});
        boundTexts(_card).text(b, [](const Strings& s) { return s.control().moreActions(); });
        b->setAction([open, b] { open(b); });
        face = b;
    }
    face->setObjectName(u"problemMore"_s);
    boundTexts(_card).toolTip(face, [](const Strings& s) { return s.control().moreActions(); });
    return face;
}

QWidget* ProblemActionLayout::oneLineWidget(const QList<ProblemButton>& buttons, int width) const {
    // The caption measured here is the one the menu button shows, so the reserved width matches
    // it.
    const QString caption = Strings::of(_card).control().moreActions();
    const ProblemOneLine plan = oneLine(buttons, caption, width, tabroTextScale(_card), _measure);
    QList<QWidget*> parts;
    QList<ProblemButton> menu;
    // Going by the planned keys first keeps the planned order. Keys have to be unique in the list,
    // as every match gets a button.
    for (const QString& key : plan.line)
        for (const ProblemButton& b : buttons)
            if (b.key == key) {
                auto* button = new TabroButton(
                    {.label = b.label, .action = b.onPressed, .kind = TabroButtonKind::row, .compact = true});
                button->setObjectName(b.key);
                word(button, b);
                parts << button;
            }
    for (const QString& key : plan.menu)
        for (const ProblemButton& b : buttons)
            if (b.key == key)
                menu << b;
    if (!menu.isEmpty())
        parts << moreMenu(menu, false);
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    for (QWidget* part : parts)
        l->addWidget(part);
    l->addStretch();
    w->setObjectName(u"problemActions"_s);
    return w;
}

// Returns null when there is nothing to put in the box. The texts keep the address of p, so the
// record must stay in place for as long as the box lives.
QWidget* ProblemActionLayout::box(const Problem& p, const ProblemActionsShown& shown, int width) const {
    // The texts read the card's record when they are worded: a re-read of the same shape and a
    // new language word them again where they stand.
    const Problem* rec = &p;
    QWidget* card = _card;
    const double scale = tabroTextScale(_card);
    const QStringList& steps = p.recommendation;
    QWidget* stepsBlock = nullptr;
    if (!steps.isEmpty() || p.resolveBy) {
        QList<QWidget*> parts;
        if (!steps.isEmpty()) {
            parts << label(
                card,
                [rec](const Strings& s) { return rec->onSite ? s.control().onSiteToDo() : s.control().whatToDo(); },
                13, 700);
            for (qsizetype i = 0; i < steps.size(); ++i) {
                auto* row = new QWidget;
                auto* l = new QHBoxLayout(row);
                l->setContentsMargins(0, 0, 0, 0);
                QLabel* n = label(QString::number(i + 1) + u"."_s, 13);
                n->setFixedWidth(18);
                l->addWidget(n, 0, Qt::AlignTop);
                // The step is fetched again at each wording; if the record has fewer steps by
                // then, the row turns empty.
                l->addWidget(label(card, [rec, i](const Strings&) -> QString {
                    const QString* step = problem_kit::nth(rec->recommendation, i);
                    return step ? *step : QString();
                }, 13), 1);
                parts << row;
            }
        }
        if (p.resolveBy) {
            QLabel* who = label(card, [rec, card](const Strings&) {
                return rec->resolveBy ? resolvers(card, *rec->resolveBy) : QString();
            }, 12, 400, true);
            who->setObjectName(u"problemResolvers"_s);
            parts << who;
        }
        stepsBlock = column(parts, 4);
        stepsBlock->setObjectName(u"problemSteps"_s);
    }
    const std::optional<QString>& main = shown.main;
    QWidget* mainBlock = nullptr;
    QList<ProblemButton> others;
    // On a page the main button fits neither branch, because bar() shows it.
    for (const ProblemButton& b : shown.buttons) {
        if (!shown.page && main && b.key == *main) {
            auto* button = new TabroButton(
                {.label = b.label, .action = b.onPressed, .glyph = b.icon, .fullWidth = true, .key = b.key});
            button->setObjectName(b.key);
            word(button, b);
            QList<QWidget*> parts{button};
            if (b.key == u"resolveAction") {
                // A whereToNow function is asked at each wording and takes precedence over the
                // fixed whereTo.
                QLabel* opens = label(card, [whereTo = shown.whereTo, now = shown.whereToNow](const Strings& s) {
                    return s.control().opens(now ? now() : whereTo);
                }, 12, 400, true);
                opens->setObjectName(u"problemOpens"_s);
                opens->setAlignment(Qt::AlignHCenter);
                parts << opens;
            }
            mainBlock = column(parts, 4);
            mainBlock->setObjectName(u"problemActions"_s);
        } else if (!main || b.key != *main) {
            others << b;
        }
    }
    // Buttons alone do not justify a box on a page, as they stand in the bar. Neither block exists
    // at this point, so no widget is left without an owner.
    if (!stepsBlock && !mainBlock && (shown.page || others.isEmpty()) && !shown.assignNote)
        return nullptr;
    QFrame* box = softBox(u"problemActionBox"_s);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(10);
    if (stepsBlock && mainBlock) {
        // The threshold grows with the text: at scale 1.5 the blocks stand side by side from 720
        // on, with a main column of 300.
        const bool side = width >= 480 * scale;
        auto* both = new QWidget;
        both->setObjectName(side ? u"blocksSideBySide"_s : u"blocksStacked"_s);
        QBoxLayout* bl = side ? static_cast<QBoxLayout*>(new QHBoxLayout(both)) : new QVBoxLayout(both);
        bl->setContentsMargins(0, 0, 0, 0);
        bl->setSpacing(side ? 12 : 10);
        bl->addWidget(stepsBlock, 1);
        if (side)
            mainBlock->setFixedWidth(int(200 * scale));
        bl->addWidget(mainBlock, 0, Qt::AlignTop);
        l->addWidget(both);
    } else if (stepsBlock || mainBlock) {
        l->addWidget(stepsBlock ? stepsBlock : mainBlock);
    }
    if (!shown.page && !others.isEmpty()) {
        if (stepsBlock || mainBlock) {
            auto* divider = new QWidget;
            divider->setFixedHeight(20);
            auto* dl = new QVBoxLayout(divider);
            dl->setContentsMargins(0, 0, 0, 0);
            // The divider colour is as light as the soft fill in the light theme and vanishes on
            // it; the outline colour stands out of the fill as a divider does of the surface.
            auto* line = new QWidget;
            line->setObjectName(u"problemActionDivider"_s);
            line->setFixedHeight(1);
            followTheme(line,
                        [line](const TabroTheme& theme) { tabroSetFill(line, theme.neutrals.outline); });
            dl->addWidget(line);
            l->addWidget(divider);
        }
        l->addWidget(oneLineWidget(others, width - 24));
    }
    if (shown.assignNote) {
        QLabel* note = label(card, [](const Strings& s) { return s.control().assignNoRight(); }, 12, 400, true);
        note->setObjectName(u"assignNote"_s);
        l->addWidget(note);
    }
    return box;
}

// Uses the card's width just as plan() does for a page, so the widgets follow the described
// placement. Returns null when no bar is due.
QWidget* ProblemActionLayout::bar(const ProblemActionsShown& shown, const QString& status) const {
    const QList<ProblemButton>& buttons = shown.buttons;
    const std::optional<ProblemBar> plan =
        bottomBar(buttons, shown.main, status, _card->width(), tabroTextScale(_card), _measure);
    if (!plan)
        return nullptr;
    auto* bar = new QFrame;
    bar->setObjectName(u"problemBar"_s);
    bar->setFrameShape(QFrame::NoFrame);
    followTheme(bar, [bar](const TabroTheme& theme) {
        tabroSetBox(bar, {.border = theme.neutrals.divider, .borderWidth = 1, .edges = Qt::TopEdge});
    });
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(12, 8, 12, 8);
    // The keys come from this same list, so the empty button at the end is only a fallback.
    const auto find = [&buttons](const QString& key) {
        for (const ProblemButton& b : buttons)
            if (b.key == key)
                return b;
        return ProblemButton{};
    };
    if (plan->main) {
        const ProblemButton b = find(*plan->main);
        auto* button = new TabroButton({.label = b.label, .action = b.onPressed, .fullWidth = true});
        button->setObjectName(b.key);
        word(button, b);
        l->addWidget(button, 1);
    }
    if (plan->secondary) {
        const ProblemButton b = find(*plan->secondary);
        auto* button = new TabroButton({.label = b.label,
                                        .action = b.onPressed,
                                        .kind = TabroButtonKind::secondary,
                                        .fullWidth = !plan->main});
        button->setObjectName(b.key);
        word(button, b);
        // Next to a main button the secondary one keeps its own width and the main takes the rest;
        // alone it stretches.
        l->addWidget(button, plan->main ? 0 : 1);
    }
    if (!plan->menu.isEmpty()) {
        QList<ProblemButton> menu;
        for (const QString& key : plan->menu)
            menu << find(key);
        l->addWidget(moreMenu(menu, true));
    }
    return bar;
}
