/*
 * Turns the navigation state held by the controller into what the menus and the editor show, and
 * writes the user's changes back. Reading goes through folded() and layout(), writing through
 * fold(), store() and the menu's actions. The arrangement itself is not kept here: a method starts
 * from the controller's present value and, apart from the reset, hands back a copy with some
 * fields changed. The folded set is stored with the watch group's meaning reversed, so it passes
 * through invertWatch on its way to the editor and back. The strip and the phone sheet are two
 * frames around the same editor.
 */
#include "ui/shell/home_nav_arrangement.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/nav_editor.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The group code whose presence in the stored set is read backwards. It has to match the code that
// sections carry as their group.
const QString kWatch = QStringLiteral("watch");

// The watch group reads the other way round: folded unless "watch" is in the stored set.
QSet<QString> invertWatch(QSet<QString> set) {
    // Switching membership undoes itself when done twice, so folded() and store() can share this
    // function. An empty stored set reads as {"watch"}, which shows the group folded; a stored
    // {"watch", "a"} reads as {"a"}, which shows it open.
    if (set.contains(kWatch))
        set.remove(kWatch);
    else
        set.insert(kWatch);
    return set;
}

} // namespace

// The screen and the controller are held without ownership and must outlive this object. The
// sections come as a function because the phone sheet asks for them again at each change, while
// the strip is handed its list.
HomeNavArrangement::HomeNavArrangement(QWidget* screen, BusinessController& controller,
                                       std::function<QList<BusinessSection>()> sections)
    : _screen(screen), _controller(controller), _sections(std::move(sections)) {}

// The groups to show closed, in the screen's sense and not the stored one. A set taken from here
// has to go through invertWatch again before it is saved.
QSet<QString> HomeNavArrangement::folded() const {
    return invertWatch(_controller.nav().folded);
}

void HomeNavArrangement::fold(const QString& group) const {
    // The stored set is toggled as it is, without invertWatch: switching membership switches the
    // visible state under either reading. With an empty set "watch" shows folded; one call stores
    // {"watch"} and it shows open.
    QSet<QString> collapsed = _controller.nav().folded;
    if (collapsed.contains(group))
        collapsed.remove(group);
    else
        collapsed.insert(group);
    NavView::Changes changes;
    changes.folded = collapsed;
    _controller.setNav(_controller.nav().copyWith(changes));
}

void HomeNavArrangement::sectionMenu(const QList<BusinessSection>& arranged, const QString& id,
                                     const QPoint& global) const {
    // Points into the caller's list and serves just for the check below. The menu's actions
    // capture the id instead, because they may run when that list is gone.
    const BusinessSection* section = nullptr;
    for (const BusinessSection& s : arranged) {
        if (s.id == id)
            section = &s;
    }
    // An id outside the arranged list and a section without a group get no menu, since neither has
    // a place that could be arranged.
    if (!section || !section->group)
        return;
    const TabroStrings& k = TabroStrings::of(_screen);
    const QStringList pins = _controller.nav().pinned;
    const bool pinned = pins.contains(id);
    // Five pins are the limit, the same number both editors get as maxPins. A section already
    // pinned does not count as full, so with five pins it still offers to unpin, while a sixth
    // section gets the disabled entry.
    const bool full = !pinned && pins.size() >= 5;
    // The actions hold the controller and not this object, so a choice made in the menu needs
    // nothing from the arrangement.
    BusinessController* c = &_controller;
    TabroMenuItem pin{.id = QStringLiteral("pin"),
                      .label = full ? k.pinnedFull() : (pinned ? k.unpin() : k.pin()),
                      .action = [c, id, pinned] {
                          // The pins are read when the entry is chosen and not when the menu
                          // opens, so pins changed in between are not overwritten by an old list.
                          QStringList next = c->nav().pinned;
                          if (pinned)
                              next.removeAll(id);
                          else
                              next.append(id);
                          NavView::Changes changes;
                          changes.pinned = next;
                          c->setNav(c->nav().copyWith(changes));
                      }};
    if (full)
        pin.disabledReason = k.pinnedFull();
    TabroMenuItem hide{.id = QStringLiteral("hide"), .label = k.hide(), .action = [c, id] {
                           // Hiding also takes the section out of the pins. Both sets go into one
                           // setNav call, so the state never passes through a section that is
                           // hidden by this action and still pinned.
                           QSet<QString> hidden = c->nav().hidden;
                           hidden.insert(id);
                           QStringList pins = c->nav().pinned;
                           pins.removeAll(id);
                           NavView::Changes changes;
                           changes.hidden = hidden;
                           changes.pinned = pins;
                           c->setNav(c->nav().copyWith(changes));
                       }};
    showTabroMenu(_screen, {pin, hide}, global);
}

// The order of the given sections decides the editor's order: a group stands where its first
// section stood. Sections a, b, c in groups g, h, g give g with a and c, then h with b.
TabroNavLayout HomeNavArrangement::layout(const QList<BusinessSection>& all) const {
    TabroNavLayout layout;
    const Strings& s = Strings::of(_screen);
    for (const BusinessSection& section : all) {
        // Sections without a group cannot be arranged, so the editor does not list them;
        // sectionMenu() turns them away too.
        if (!section.group)
            continue;
        auto group = std::find_if(layout.groups.begin(), layout.groups.end(),
                                  [&](const TabroNavEditGroup& g) { return g.code == *section.group; });
        if (group == layout.groups.end()) {
            layout.groups.append({*section.group, s.sectionGroup(*section.group), {}});
            // Appending may move the list's storage, which makes the iterator found before
            // invalid, so it is taken anew and points at the group just added.
            group = layout.groups.end() - 1;
        }
        group->sections.append({section.id, section.name, section.icon});
    }
    // Runs after the groups are filled, because the lookup needs them. A stored pin without a
    // section here is left out and a repeated one is taken once: a, x, a with x not offered gives
    // a.
    for (const QString& id : _controller.nav().pinned) {
        if (layout.section(id) && !layout.pinned.contains(id))
            layout.pinned.append(id);
    }
    layout.folded = folded();
    layout.hidden = _controller.nav().hidden;
    return layout;
}

// The way back from layout(): the orders are read off the rows and the folds return to their
// stored sense. The five fields go out in a single call, so the controller gets an edit as one
// change.
void HomeNavArrangement::store(const TabroNavLayout& layout) const {
    QStringList groups;
    QList<QPair<QString, QStringList>> sections;
    for (const TabroNavEditGroup& group : layout.groups) {
        groups.append(group.code);
        QStringList ids;
        for (const TabroNavEditSection& section : group.sections)
            ids.append(section.code);
        sections.append({group.code, ids});
    }
    _controller.setNav(_controller.nav().copyWith({.folded = invertWatch(layout.folded),
                                                   .groupOrder = groups,
                                                   .hidden = layout.hidden,
                                                   .pinned = layout.pinned,
                                                   .sectionOrder = sections}));
}

QWidget* HomeNavArrangement::editStrip(const QList<BusinessSection>& all,
                                       const std::function<void()>& done) const {
    // Made without a parent; the caller's layout takes it over. The editor's callback below
    // captures this object, which therefore has to outlive the strip.
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("navEditStrip"));
    strip->setFixedWidth(300);
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(8, 8, 8, 8);
    auto* editor = new TabroNavEditor({.layout = layout(all),
                                       .onChanged = [this](const TabroNavLayout& layout) { store(layout); },
                                       .maxPins = 5,
                                       .touch = false,
                                       .insets = {}},
                                      strip);
    column->addWidget(editor, 1);
    auto* buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    // The buttons start with empty labels because their words are bound to the strip, so a change
    // of language re-words them in place.
    BoundTexts& texts = boundTexts(strip);
    TabroButton* reset = resetButton(texts);
    TabroButton* finish = texts.text(new TabroButton({.label = {},
                                                      .action = done,
                                                      .kind = TabroButtonKind::main,
                                                      .key = QStringLiteral("navDone")}),
                                     &TabroStrings::done);
    buttons->addWidget(reset);
    buttons->addWidget(finish);
    column->addLayout(buttons);
    // Side by side while both words fit the strip, else one above the other: Kazakh's are longer
    // than the strip, and side by side they were cut short.
    texts.bind(strip, [strip, column, buttons, reset, finish](const Strings&) {
        // The strip is 300 wide with margins of 8, which leaves 284. Width hints of 130 and 140
        // with a spacing of 6 need 276 and stay side by side; 150 and 140 need 296 and are
        // stacked.
        const QMargins margins = column->contentsMargins();
        const int room = strip->width() - margins.left() - margins.right();
        // A layout may report its spacing as -1 when the style gives no value, so anything below
        // zero counts as zero.
        const int needed = reset->sizeHint().width() + finish->sizeHint().width() + std::max(0, buttons->spacing());
        buttons->setDirection(needed <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    });
    return strip;
}

void HomeNavArrangement::showIn(QWidget* strip, const QList<BusinessSection>& all) const {
    // The editor is looked up in the strip, so there is no second pointer to keep in step with it.
    // A strip without an editor is left as it is.
    if (auto* editor = strip->findChild<TabroNavEditor*>())
        editor->setLayoutValue(layout(all));
}

TabroButton* HomeNavArrangement::resetButton(BoundTexts& texts) const {
    // The click changes the controller alone. The phone's editor learns of it through the change
    // signal, the strip's when showIn() is called next.
    BusinessController* c = &_controller;
    return texts.text(new TabroButton({.label = {},
                                       .action = [c] { c->resetNav(); },
                                       .kind = TabroButtonKind::secondary,
                                       .key = QStringLiteral("navReset")}),
                      &TabroStrings::resetMenu);
}

QWidget* HomeNavArrangement::editHelp() const {
    const Strings& s = Strings::of(_screen);
    auto* holder = new QWidget;
    BoundTexts& texts = boundTexts(holder);
    auto* body = new QWidget;
    auto* text = new QVBoxLayout(body);
    text->setContentsMargins(0, 0, 0, 0);
    // The loop runs over the string functions and not over their texts, so each paragraph stays
    // bound to the language.
    for (const auto paragraph : {&Strings::navHelpOrder, &Strings::navHelpSame, &Strings::navHelpYours}) {
        QLabel* label = followTheme(tabroMakeLabel(body, QString()), 14, 400, textInk);
        text->addWidget(texts.text(label, paragraph));
    }
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(24, 24, 24, 24);
    // A panel keeps a title only when it is made with one.
    auto* panel = new TabroPanel({.title = s.navHelpTitle(), .trailing = nullptr, .child = body}, holder);
    texts.text(panel, &Strings::navHelpTitle);
    panel->setObjectName(QStringLiteral("navEditHelp"));
    panel->setMaximumWidth(620);
    auto* row = new QHBoxLayout;
    // The panel takes the row's width up to its limit of 620, and the empty stretch takes what is
    // left, which keeps the panel at the leading edge.
    row->addWidget(panel, 1);
    row->addStretch(0);
    layout->addLayout(row);
    layout->addStretch(1);
    return holder;
}

void HomeNavArrangement::editOnPhone() const {
    // The arrangement lives as long as its screen.
    const QPointer<QWidget> screen(_screen);
    showTabroSheet(
        _screen,
        [screen, self = this](TabroRoute* route) -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(QStringLiteral("navEditSheet"));
            // The builder has to return a widget even when the screen is gone. The captured
            // arrangement may be used just while the screen lives, so this check comes before its
            // first use, and the editor's callbacks repeat it.
            if (!screen)
                return body;
            BoundTexts& texts = boundTexts(body);
            auto* column = new QVBoxLayout(body);
            auto* titleRow = new QHBoxLayout;
            QLabel* title = tabroMakeLabel(body, QString(), false);
            followTheme(title, 17, 700, textInk);
            titleRow->addWidget(texts.text(title, &Strings::navSetUpPhone), 1);
            // Closing is all that is left to do here, since the editor's changes have been stored
            // one by one through onChanged.
            titleRow->addWidget(texts.text(new TabroButton({.label = {},
                                                            .action = [route] { route->dismiss(); },
                                                            .kind = TabroButtonKind::row,
                                                            .key = QStringLiteral("navDone")}),
                                           &TabroStrings::done));
            column->addLayout(titleRow);
            QLabel* note = tabroMakeLabel(body, QString());
            followTheme(note, 13, 400, mutedInk);
            column->addWidget(texts.text(note, &Strings::navPhoneNote));
            auto* editor = new TabroNavEditor({.layout = self->layout(self->_sections()),
                                               .onChanged =
                                                   [screen, self](const TabroNavLayout& layout) {
                                                       if (screen)
                                                           self->store(layout);
                                                   },
                                               .maxPins = 5,
                                               .touch = true,
                                               .insets = {}},
                                              body);
            column->addWidget(editor, 1);
            // The editor follows every change of the central state while it is open, and the
            // sections' new names after a change of language; it keeps its rows while their
            // shape stays.
            const auto follow = [screen, self, editor] {
                if (screen)
                    editor->setLayoutValue(self->layout(self->_sections()));
            };
            // With the editor as context object the connection ends when the editor is deleted, so
            // a closed sheet is not updated any more.
            QObject::connect(&self->_controller, &BusinessController::changed, editor, follow);
            texts.bind(editor, [follow](const Strings&) { follow(); });
            column->addWidget(self->resetButton(texts));
            // At least 85 percent of the window's height: a window 800 high gives 680.
            body->setMinimumHeight(int(screen->window()->height() * 0.85));
            return body;
        },
        std::nullopt, false);
}
