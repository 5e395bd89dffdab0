/*
 * Turns the card's state into widgets: a builder makes a column, fills it with labels and buttons
 * and, for a titled part, wraps it in a CardSection that it returns for the caller to place.
 * Wording that depends on the language is bound, while names from the records are set as they are.
 * The role and sign-in lines instead empty the layout they are given, renew its label styles and
 * fill it again, so they can be drawn after each load. Presses go back through lambdas to the
 * card, or to the callbacks passed in for the rights.
 */
#include "ui/staff/employee_card_sections.h"

#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/staff_api.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/wrap_layout.h"
#include "ui/staff/employee_card.h"
#include "ui/staff/employee_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace employee_card_parts;

namespace {

// A server time in the chosen branch's zone; one without a zone of its own stays as it is.
std::optional<QDateTime> shownInBranch(const std::optional<QDateTime>& at) {
    // The test for a value comes first because the second one dereferences it. An absent time
    // stays absent, and the consent lines then drop that part. Qt reads a time text without an
    // offset as LocalTime, so converting one would shift it by a zone the text never stated.
    if (!at || at->timeSpec() == Qt::LocalTime)
        return at;
    return chosenBranchClock().of(*at);
}

// The round mark of a new person and the numbers of the list of what comes next.
class RoundMark : public QWidget {
public:
    // Takes either an icon or a number: a mark with an icon never draws its number, so callers
    // pass an empty value for the one they do not use.
    RoundMark(int diameter, TabroIcon icon, QString number, QWidget* parent = nullptr)
        : QWidget(parent), _icon(icon), _number(std::move(number)) {
        // The widget has neither a layout nor a size hint of its own, so the fixed size is what
        // gives it room in a row. Equal sides also make the ellipse below a circle.
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The colours are looked up on each paint rather than kept, so a repaint is enough to
        // follow a change of theme.
        const TabroTheme& t = TabroTheme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.isDark() ? t.palette.darkSoft : t.palette.soft);
        painter.drawEllipse(rect());
        const QColor ink = t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
        // The icon takes half the width and is centred: on a mark of 48 it is a square of 24 that
        // starts 12 from each edge. The return keeps the number from being drawn over it.
        if (_icon) {
            const double side = width() / 2.0;
            _icon.paint(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side), ink);
            return;
        }
        painter.setPen(ink);
        // The size of the number follows the mark: 22 high gives 22 * 0.55 = 12.1.
        painter.setFont(tabroKitFont(height() * 0.55, 600));
        painter.drawText(rect(), Qt::AlignCenter, _number);
    }

private:
    TabroIcon _icon;
    QString _number;
};
} // namespace

// ---- Built once ------------------------------------------------------------------------------

QWidget* EmployeeCardHead::header() const {
    using Tone = TabroLabelStyles::Tone;
    // Lays out a mark on the left and a column of words on the right. Both kinds of title have the
    // same object name, so a lookup by name finds the title whether the person is new or not.
    BoundTexts& bound = boundTexts(&_card);
    auto* header = new QWidget(&_card);
    header->setObjectName(u"employeeHeader"_s);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QVBoxLayout* lines = nullptr;
    QWidget* words = column(header, 2, &lines);
    // A card without an employee is the card of a new person, and the dereference in the other
    // branch relies on this test.
    if (!_card.params().employee) {
        row->addWidget(new RoundMark(48, TabroIcon::named(u"person_add"), {}, header), 0, Qt::AlignTop);
        QLabel* title = _styles.make(words, 20, 700, Tone::text, u"employeeTitle"_s);
        // This title is wording, so it is bound and follows the language; the full name in the
        // other branch is data and is set once.
        bound.text(title, &StaffTexts::newEmployee);
        lines->addWidget(title);
    } else {
        const StaffEmployee& e = *_card.params().employee;
        row->addWidget(new TabroAvatar(e.fullName, 48, false, header), 0, Qt::AlignTop);
        QLabel* title = _styles.make(words, 20, 700, Tone::text, u"employeeTitle"_s);
        title->setText(e.fullName);
        lines->addWidget(title);
        // Branches without a name are skipped so that the list gets no stray commas. A position
        // "Cook" with the branches "North", "" and "South" gives "Cook · North, South"; without a
        // position the line starts at "North", and with neither there is no subtitle at all.
        QStringList branchNames;
        for (const EmployeeBranch& branch : e.restaurants)
            if (!branch.name.isEmpty())
                branchNames.append(branch.name);
        QStringList parts;
        const QString position = e.positionName();
        if (!position.isEmpty())
            parts.append(position);
        if (!branchNames.isEmpty())
            parts.append(branchNames.join(u", "_s));
        if (!parts.isEmpty()) {
            QLabel* subtitle = _styles.make(words, 14, 400, Tone::muted, u"employeeSubtitle"_s);
            subtitle->setText(parts.join(u" · "_s));
            lines->addWidget(subtitle);
        }
    }
    // The words take all the spare width, which leaves the mark at its fixed size.
    row->addWidget(words, 1);
    return header;
}

// Builds one numbered row per step, from the invitation list or the plain card list depending on
// the mode when the section is built.
QWidget* EmployeeCardHead::next() const {
    BoundTexts& bound = boundTexts(&_card);
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 10, &lines);
    const bool invite = _card.inviteMode();
    // Captures the mode by value, because copies of this lambda live on in the bound texts after
    // the method has returned.
    const auto items = [invite](const Strings& s) {
        return invite ? s.staff().nextInvite() : s.staff().nextCard();
    };
    // The number of rows is fixed by the language in use now. A later change of language only
    // refills these rows, and value(i) gives an empty text instead of reading past the end of a
    // shorter list.
    const qsizetype count = items(Strings::of(&_card)).size();
    for (int i = 0; i < count; ++i) {
        auto* row = new QWidget(body);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        // Marks count from 1 while the list counts from 0, and the object name of the text uses
        // the same number as the mark.
        layout->addWidget(new RoundMark(22, {}, QString::number(i + 1), row), 0, Qt::AlignTop);
        QLabel* text = _styles.make(row, 14, 400, TabroLabelStyles::Tone::text, u"nextItem-"_s + QString::number(i + 1));
        bound.text(text, [items, i](const Strings& s) { return items(s).value(i); });
        layout->addWidget(text, 1);
        lines->addWidget(row);
    }
    auto* section = new CardSection({.body = body}, &_card);
    bound.text(section, &StaffTexts::nextTitle);
    section->setObjectName(u"whatNext"_s);
    return section;
}

QWidget* EmployeeCardHead::checklists() const {
    BoundTexts& bound = boundTexts(&_card);
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 8, &lines);
    // The callback is copied, so the button runs the one that was set when the section was built.
    // It must be set by then, since calling an empty std::function throws.
    const std::function<void()> open = _card.params().onChecklists;
    auto* button = new TabroButton(
        {.action = [open] { open(); }, .kind = TabroButtonKind::secondary, .key = u"openChecklists"_s});
    bound.text(button, &StaffTexts::openChecklists);
    // The button was made without a parent; adding it to the layout gives it one, and with it an
    // owner.
    lines->addWidget(button, 0, Qt::AlignLeft);
    QLabel* note = bound.text(_styles.make(body, 13, 400, TabroLabelStyles::Tone::muted), &StaffTexts::checklistsText);
    lines->addWidget(note);
    return bound.text(new CardSection({.body = body}, &_card), &StaffTexts::tabChecklists);
}

// ---- Roles and sign-in lines -------------------------------------------------------------------

void EmployeeCardLines::assignments(QWidget* box, QVBoxLayout* rows, TabroLabelStyles& styles) const {
    using Tone = TabroLabelStyles::Tone;
    BusinessController& c = _controller;
    BoundTexts& bound = boundTexts(&_card);
    // The rows and the styles are renewed together: the styles serve to re-colour the labels made
    // through them, and the labels of the last drawing go with the old rows.
    tabroEmptyLayout(rows);
    styles = TabroLabelStyles();
    // Existing assignments are listed only for a saved person and a user who may manage network
    // roles. The button for giving a role has its own conditions below, so it can stand without
    // any lines above it.
    const bool lines = !_card.isNew() && StaffApi::canManageNetworkRoles(c) && !_card.assignments().isEmpty();
    if (lines)
        for (const RoleAssignment& a : _card.assignments()) {
            // The assignment's id goes into the object names of the row and of its button, which
            // keeps the rows apart when someone holds the same role in several places.
            auto* row = new QWidget(box);
            row->setObjectName(u"assignment-"_s + a.id);
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            layout->addWidget(iconLabel(row, TabroIcon::named(u"badge"), IconTone::icon));
            // The lambdas hold the card's pointer and a copy of the assignment, not this object or
            // the loop's reference, because they run long after this method has returned and the
            // card's list may have been replaced by then.
            EmployeeCard* card = &_card;
            QLabel* role = styles.make(row, 14, 700, Tone::text, u"assignmentRole"_s);
            bound.text(role, [card, a](const Strings&) { return card->_assigned(a); });
            layout->addWidget(role);
            QLabel* where = styles.make(row, 14, 400, Tone::muted, u"assignmentWhere"_s);
            bound.text(where, [card, a](const Strings&) -> QString { return u"· "_s + card->_where(a); });
            layout->addWidget(where, 1);
            auto* revoke = new TabroButton({.action = [card, a] { card->_revoke(a); },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"revokeRole-"_s + a.id,
                                            .ink = TabroButtonInk::problem},
                                           row);
            bound.text(revoke, &StaffTexts::revokeRole);
            // Each button drawn in these two boxes carries this mark. It has to be set anew at
            // every drawing because the buttons themselves are new, and a button added here needs
            // it too.
            revoke->setProperty("busyBlocked", true);
            layout->addWidget(revoke);
            rows->addWidget(row);
        }
    // A role is given to a login, so a person without a user id gets no button, even when the user
    // has the right to give roles.
    if (!_card.isNew() && !_card._userId().isEmpty() && RightsTable::allowsAction(c, u"employee/roles"_s)) {
        TabroButton* give = textButton(box, u"giveRole"_s, QString(), TabroIcon::named(u"add"),
                                       [card = &_card] { card->_giveRole(); });
        bound.text(give, &StaffTexts::giveRole);
        give->setProperty("busyBlocked", true);
        give->setProperty("needsRoles", true);
        rows->addWidget(give, 0, Qt::AlignLeft);
    }
    showItems(rows);
    // The count covers the role lines and the button alike, so either is enough to keep the box in
    // view.
    box->setVisible(rows->count() > 0);
}

void EmployeeCardLines::access(QWidget* box, QVBoxLayout* rows, TabroLabelStyles& styles) const {
    BusinessController& c = _controller;
    BoundTexts& bound = boundTexts(&_card);
    tabroEmptyLayout(rows);
    styles = TabroLabelStyles();
    // A saved person may still have no login; then neither the password, the sign-in actions nor
    // the PIN is offered and the box ends up hidden.
    const bool signedIn = !_card.isNew() && !_card._userId().isEmpty();
    // The right to change passwords also decides whether the whole sign-in block is drawn, while
    // the PIN below depends on the card being editable. Either part can appear without the other.
    if (signedIn && RightsTable::allowsAction(c, u"employee/password"_s)) {
        TabroButton* password = textButton(box, u"newPassword"_s, QString(), TabroIcon::named(u"key"),
                                           [card = &_card] { card->_newPassword(); });
        bound.text(password, &StaffTexts::newPassword);
        password->setProperty("busyBlocked", true);
        rows->addWidget(password, 0, Qt::AlignLeft);
        rows->addWidget(_signInBlock(box, styles));
    }
    if (signedIn && _card.editable()) {
        // A PIN that is set becomes a plain line without a button, so from here it can be set only
        // while there is none.
        if (!_card.pinSet()) {
            TabroButton* pin = textButton(box, u"setPin"_s, QString(), TabroIcon::named(u"pin"),
                                          [card = &_card] { card->_setPin(); });
            bound.text(pin, &TabroStrings::setPin);
            pin->setProperty("busyBlocked", true);
            rows->addWidget(pin, 0, Qt::AlignLeft);
        } else {
            auto* line = new QWidget(box);
            line->setObjectName(u"pinLine"_s);
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            layout->addWidget(iconLabel(line, TabroIcon::named(u"pin"), IconTone::muted));
            QLabel* text = styles.make(line, 14, 400, TabroLabelStyles::Tone::muted, u"pinText"_s);
            // Puts two separate texts together, and the second is lowered because it follows the
            // colon in the middle of the line.
            bound.text(text, [](const Strings& s) -> QString {
                const TabroStrings& kit = s.common();
                return kit.tillPin() + u": "_s + kit.tillPinSet().toLower();
            });
            layout->addWidget(text, 1);
            rows->addWidget(line);
        }
    }
    showItems(rows);
    box->setVisible(rows->count() > 0);
}

QWidget* EmployeeCardLines::_signInBlock(QWidget* box, TabroLabelStyles& styles) const {
    BoundTexts& bound = boundTexts(&_card);
    QVBoxLayout* lines = nullptr;
    QWidget* block = column(box, 6, &lines);
    block->setObjectName(u"signInBlock"_s);
    // Without a sign-in state this is false, which means not known rather than open. The status
    // line and the block and unblock buttons therefore test signIn() as well.
    const bool blocked = _card.signIn() && _card.signIn()->blocked();
    if (_card.signIn()) {
        QLabel* status = styles.make(block, 14, blocked ? 600 : 400,
                                     blocked ? TabroLabelStyles::Tone::problem : TabroLabelStyles::Tone::muted,
                                     u"signInStatus"_s);
        bound.text(status, blocked ? TextOf(&StaffTexts::signInBlocked) : TextOf(&StaffTexts::signInOpen));
        lines->addWidget(status);
    }
    auto* buttons = new QWidget(block);
    auto* row = new WrapLayout(buttons, 8);
    // Makes one button of the block. The reference to the bound texts is fine here because the
    // helper is used only within this method, while the action is moved into the button and lives
    // as long as it does.
    const auto action = [&bound, buttons, row](const QString& key, TabroIcon icon, TextOf label,
                                               std::function<void()> run) {
        TabroButton* button = textButton(buttons, key, QString(), icon, std::move(run));
        bound.text(button, std::move(label));
        button->setProperty("busyBlocked", true);
        row->addWidget(button);
    };
    // Unlocking and resetting the code are offered whatever the sign-in state, even when it is not
    // known.
    action(u"unlockSignIn"_s, TabroIcon::named(u"lock_reset"), &StaffTexts::unlockSignIn,
           [card = &_card] { card->_unlock(); });
    // Once the state is known, exactly one of the next two buttons appears, and each asks for the
    // opposite of the present state: a blocked sign-in gets _block(false), an open one
    // _block(true).
    if (_card.signIn() && blocked)
        action(u"unblockSignIn"_s, TabroIcon::named(u"lock_open"), &StaffTexts::unblockSignIn,
               [card = &_card] { card->_block(false); });
    if (_card.signIn() && !blocked)
        action(u"blockSignIn"_s, TabroIcon::named(u"lock"), &StaffTexts::blockSignIn,
               [card = &_card] { card->_block(true); });
    action(u"resetCode"_s, TabroIcon::named(u"phonelink_erase"), &StaffTexts::resetCode,
           [card = &_card] { card->_resetCode(); });
    // Asks for the right to change roles and for something to revoke. It does not ask for the
    // network-role right that the list of assignments needs, so this button can appear without the
    // list.
    if (RightsTable::allowsAction(_controller, u"employee/roles"_s) && !_card.assignments().isEmpty())
        action(u"revokeAll"_s, TabroIcon::named(u"remove_moderator"), &StaffTexts::revokeAll,
               [card = &_card] { card->_revokeAll(); });
    lines->addWidget(buttons);
    return block;
}

// ---- Rights ------------------------------------------------------------------------------------

QString EmployeeCardRights::text(const QString& code) const {
    // Reads the catalogue through the reference the object holds, so the hash has to outlive it.
    // An unknown code, an absent description and an empty one all fall back to the code, so a line
    // is never left without a name.
    const auto entry = _permissions.constFind(code);
    return entry != _permissions.cend() && entry->description && !entry->description->isEmpty()
               ? *entry->description
               : code;
}

QWidget* EmployeeCardRights::section(QWidget* context, TabroLabelStyles& styles, const QStringList& codes, bool open,
                                     bool toggles, std::function<void()> onFold, RightTurned onRight) const {
    BoundTexts& bound = boundTexts(context);
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 6, &lines);
    // The hint and the count in the title are there when folded too; only the lines of the rights
    // depend on the fold.
    QLabel* hint = bound.text(styles.make(body, 13, 400, TabroLabelStyles::Tone::muted), &StaffTexts::rightsHint);
    lines->addWidget(hint);
    // A switch needs both the caller's consent for the section and a right that may be denied; a
    // right that fails either test gets a plain label.
    if (open)
        for (const QString& code : codes)
            lines->addWidget(_line(context, styles, code, toggles && _permissions.value(code).deniable, onRight));
    // The button only reports the press. The fold is an argument here and not a state, so the
    // section changes when the caller builds it again with the other value.
    TabroButton* fold = textButton(nullptr, u"rightsFold"_s, QString(),
                                   open ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"),
                                   std::move(onFold));
    auto* section = new CardSection({.trailing = fold, .body = body});
    bound.text(section, [n = int(codes.size())](const Strings& s) { return s.staff().rightsTitle(n); });
    section->setObjectName(u"rightsSection"_s);
    return section;
}

QWidget* EmployeeCardRights::_line(QWidget* context, TabroLabelStyles& styles, const QString& code, bool toggles,
                                   const RightTurned& onRight) const {
    BoundTexts& bound = boundTexts(context);
    const QString name = text(code);
    // Read once per drawing: the icon, the text and the switch all use this one value, so they
    // agree with each other until the line is drawn again.
    const bool off = _denied.contains(code);
    auto* line = new QWidget;
    line->setObjectName(u"right-"_s + code);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(off ? iconLabel(line, TabroIcon::named(u"block"), IconTone::problem)
                          : iconLabel(line, TabroIcon::named(u"check"), IconTone::muted),
                      0, Qt::AlignVCenter);
    // Holds the name and the state by value, as it runs again at each change of language. A right
    // turned off reads as its name, a comma and the word for off.
    const auto shown = [name, off](const Strings& s) -> QString {
        return off ? name + u", "_s + s.staff().rightOff() : name;
    };
    if (toggles) {
        auto* toggle = new TabroSwitchRow({.value = !off}, line);
        // A change of language hands the switch its whole set of params again, so the value and
        // the handler go along with the title. The handler copies onRight, which came in as a
        // reference, and adds the code so that one callback serves all the lines.
        bound.bind(toggle, [toggle, shown, off, onRight, code](const Strings& s) {
            toggle->setParams(
                {.title = shown(s), .value = !off, .onChanged = [onRight, code](bool on) { onRight(code, on); }});
        });
        toggle->setObjectName(u"rightSwitch-"_s + code);
        layout->addWidget(toggle, 1);
    } else {
        QLabel* label = styles.make(line, 14, 400, TabroLabelStyles::Tone::text, u"rightText"_s);
        bound.text(label, shown);
        layout->addWidget(label, 1);
    }
    return line;
}

// ---- Consent -----------------------------------------------------------------------------------

QWidget* EmployeeDataPolicyView::section(QWidget* context, TabroLabelStyles& styles, const EmployeeDataPolicy& policy) {
    using Tone = TabroLabelStyles::Tone;
    // Shows a single note for a person without a login. Otherwise it shows a chip with the overall
    // answer, then the acceptance in force or a note, then the earlier ones.
    BoundTexts& bound = boundTexts(context);
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 8, &lines);
    // An acceptance of the own notice is named by a fixed text. Any other is named by the day its
    // version was published, and by nothing when that day is unknown.
    const auto version = [](const StaffTexts& texts, const PolicyAcceptance& item) {
        if (item.ownNotice)
            return texts.dataPolicyTabroNotice();
        const std::optional<QDateTime> at = shownInBranch(item.versionPublishedAt);
        return at ? texts.dataPolicyVersion(TabroFormat::date(*at)) : QString();
    };
    const auto when = [](const PolicyAcceptance& item) {
        const std::optional<QDateTime> at = shownInBranch(item.acceptedAt);
        return at ? TabroFormat::date(*at) + u' ' + TabroFormat::time(*at) : QString();
    };
    // A part that cannot be read is left out rather than shown wrong.
    const auto line = [&](const PolicyAcceptance& item, const QString& key) {
        // The bound lambda copies both helpers and the item: the outer one captures by reference,
        // and those locals are gone when the language changes later.
        QLabel* label = styles.make(body, 14, 400, Tone::text, key);
        bound.text(label, [version, when, item](const Strings& s) {
            const StaffTexts& texts = s.staff();
            QStringList parts;
            // The order is version, app, time of acceptance. Empty parts are skipped before
            // joining, so a line without a version reads "app · time" with no separator in front.
            for (const QString& part : {version(texts, item), texts.dataPolicyApp(item.app), when(item)})
                if (!part.isEmpty())
                    parts.append(part);
            return parts.join(u" · "_s);
        });
        return label;
    };
    if (!policy.hasLogin) {
        QLabel* none = styles.make(body, 14, 400, Tone::muted, u"dataPolicyNoLogin"_s);
        bound.text(none, &StaffTexts::dataPolicyNoLogin);
        lines->addWidget(none);
    } else {
        // The chip follows the policy's own flag alone, while the line under it depends on whether
        // an item of the current version is found.
        const bool accepted = policy.accepted;
        auto* chip = new TabroChip(QString(), accepted ? TabroStatus::success : TabroStatus::attention, body);
        bound.text(chip, accepted ? TextOf(&StaffTexts::dataPolicyAccepted) : TextOf(&StaffTexts::dataPolicyNotAccepted));
        chip->setObjectName(u"dataPolicyChip"_s);
        lines->addWidget(chip, 0, Qt::AlignLeft);
        QList<PolicyAcceptance> earlier;
        std::optional<PolicyAcceptance> inForce;
        // The first item of the current version is the one in force; all others go to the earlier
        // ones in their given order. With version 3 current and items 3, 2, 3, 1, the first 3 is
        // in force and 2, 3, 1 are earlier. Without a current version everything is earlier.
        for (const PolicyAcceptance& item : policy.items) {
            if (!inForce && policy.currentVersion && item.version == policy.currentVersion)
                inForce = item;
            else
                earlier.append(item);
        }
        if (inForce) {
            lines->addWidget(line(*inForce, u"dataPolicyCurrent"_s));
        } else {
            QLabel* note = styles.make(body, 13, 400, Tone::muted, u"dataPolicyNote"_s);
            bound.text(note, &StaffTexts::dataPolicyNotAcceptedNote);
            lines->addWidget(note);
        }
        // The caption appears only with lines to stand over, and their object names count from 0.
        if (!earlier.isEmpty()) {
            QLabel* caption = styles.make(body, 13, 600, Tone::muted, u"dataPolicyEarlier"_s);
            bound.text(caption, &StaffTexts::dataPolicyEarlier);
            lines->addWidget(caption);
            for (int i = 0; i < earlier.size(); ++i)
                lines->addWidget(line(earlier[i], u"dataPolicyEarlier-"_s + QString::number(i)));
        }
    }
    auto* section = new CardSection({.body = body});
    bound.text(section, &StaffTexts::dataPolicySection);
    section->setObjectName(u"dataPolicySection"_s);
    return section;
}
