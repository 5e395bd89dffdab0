#include "ui/staff/employee_card_sections.h"

#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/staff_api.h"
#include "theme/tabro_style.h"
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
    if (!at || at->timeSpec() == Qt::LocalTime)
        return at;
    return chosenBranchClock().of(*at);
}

// The round mark of a new person and the numbers of the list of what comes next.
class RoundMark : public QWidget {
public:
    RoundMark(int diameter, TabroIcon icon, QString number, QWidget* parent = nullptr)
        : QWidget(parent), _icon(icon), _number(std::move(number)) {
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = TabroTheme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.isDark() ? t.palette.darkSoft : t.palette.soft);
        painter.drawEllipse(rect());
        const QColor ink = t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
        if (_icon) {
            const double side = width() / 2.0;
            _icon.paint(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side), ink);
            return;
        }
        painter.setPen(ink);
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
    const StaffTexts& texts = Strings::of(&_card).staff();
    auto* header = new QWidget(&_card);
    header->setObjectName(u"employeeHeader"_s);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QVBoxLayout* lines = nullptr;
    QWidget* words = column(header, 2, &lines);
    if (!_card.params().employee) {
        row->addWidget(new RoundMark(48, TabroIcon::named(u"person_add"), {}, header), 0, Qt::AlignTop);
        QLabel* title = tabroMakeLabel(words, texts.newEmployee());
        title->setObjectName(u"employeeTitle"_s);
        tabroStyleLabel(title, 20, 700, TabroTheme::of(&_card).neutrals.text);
        lines->addWidget(title);
    } else {
        const StaffEmployee& e = *_card.params().employee;
        row->addWidget(new TabroAvatar(e.fullName, 48, false, header), 0, Qt::AlignTop);
        QLabel* title = tabroMakeLabel(words, e.fullName);
        title->setObjectName(u"employeeTitle"_s);
        tabroStyleLabel(title, 20, 700, TabroTheme::of(&_card).neutrals.text);
        lines->addWidget(title);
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
            QLabel* subtitle = tabroMakeLabel(words, parts.join(u" · "_s));
            subtitle->setObjectName(u"employeeSubtitle"_s);
            tabroStyleLabel(subtitle, 14, 400, TabroTheme::of(&_card).neutrals.muted);
            lines->addWidget(subtitle);
        }
    }
    row->addWidget(words, 1);
    return header;
}

QWidget* EmployeeCardHead::next() const {
    const StaffTexts& texts = Strings::of(&_card).staff();
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 10, &lines);
    const QStringList items = _card.inviteMode() ? texts.nextInvite() : texts.nextCard();
    for (int i = 0; i < items.size(); ++i) {
        auto* row = new QWidget(body);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(new RoundMark(22, {}, QString::number(i + 1), row), 0, Qt::AlignTop);
        QLabel* text = tabroMakeLabel(row, items[i]);
        text->setObjectName(u"nextItem-"_s + QString::number(i + 1));
        tabroStyleLabel(text, 14, 400, TabroTheme::of(&_card).neutrals.text);
        layout->addWidget(text, 1);
        lines->addWidget(row);
    }
    auto* section = new CardSection({.title = texts.nextTitle(), .body = body}, &_card);
    section->setObjectName(u"whatNext"_s);
    return section;
}

QWidget* EmployeeCardHead::checklists() const {
    const StaffTexts& texts = Strings::of(&_card).staff();
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 8, &lines);
    const std::function<void()> open = _card.params().onChecklists;
    lines->addWidget(new TabroButton({.label = texts.openChecklists(),
                                      .action = [open] { open(); },
                                      .kind = TabroButtonKind::secondary,
                                      .key = u"openChecklists"_s}),
                     0, Qt::AlignLeft);
    QLabel* note = tabroMakeLabel(body, texts.checklistsText());
    tabroStyleLabel(note, 13, 400, TabroTheme::of(&_card).neutrals.muted);
    lines->addWidget(note);
    return new CardSection({.title = texts.tabChecklists(), .body = body}, &_card);
}

// ---- Roles and sign-in lines -------------------------------------------------------------------

void EmployeeCardLines::assignments(QWidget* box, QVBoxLayout* rows) const {
    BusinessController& c = _controller;
    const StaffTexts& texts = Strings::of(&_card).staff();
    const TabroTheme& t = TabroTheme::of(&_card);
    tabroEmptyLayout(rows);
    const bool lines = !_card.isNew() && StaffApi::canManageNetworkRoles(c) && !_card.assignments().isEmpty();
    if (lines)
        for (const RoleAssignment& a : _card.assignments()) {
            auto* row = new QWidget(box);
            row->setObjectName(u"assignment-"_s + a.id);
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            layout->addWidget(iconLabel(row, TabroIcon::named(u"badge"), t.neutrals.icon));
            QLabel* role = tabroMakeLabel(row, _card._assigned(a));
            role->setObjectName(u"assignmentRole"_s);
            tabroStyleLabel(role, 14, 700, t.neutrals.text);
            layout->addWidget(role);
            QLabel* where = tabroMakeLabel(row, u"· "_s + _card._where(a));
            where->setObjectName(u"assignmentWhere"_s);
            tabroStyleLabel(where, 14, 400, t.neutrals.muted);
            layout->addWidget(where, 1);
            auto* revoke = new TabroButton({.label = texts.revokeRole(),
                                            .action = [card = &_card, a] { card->_revoke(a); },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"revokeRole-"_s + a.id,
                                            .ink = TabroButtonInk::problem},
                                           row);
            revoke->setProperty("busyBlocked", true);
            layout->addWidget(revoke);
            rows->addWidget(row);
        }
    if (!_card.isNew() && !_card._userId().isEmpty() && RightsTable::allowsAction(c, u"employee/roles"_s)) {
        TabroButton* give = textButton(box, u"giveRole"_s, texts.giveRole(), TabroIcon::named(u"add"),
                                       [card = &_card] { card->_giveRole(); });
        give->setProperty("busyBlocked", true);
        give->setProperty("needsRoles", true);
        rows->addWidget(give, 0, Qt::AlignLeft);
    }
    showItems(rows);
    box->setVisible(rows->count() > 0);
}

void EmployeeCardLines::access(QWidget* box, QVBoxLayout* rows) const {
    BusinessController& c = _controller;
    const Strings& s = Strings::of(&_card);
    const StaffTexts& texts = s.staff();
    const TabroStrings& kit = TabroStrings::of(&_card);
    tabroEmptyLayout(rows);
    const bool signedIn = !_card.isNew() && !_card._userId().isEmpty();
    if (signedIn && RightsTable::allowsAction(c, u"employee/password"_s)) {
        TabroButton* password =
            textButton(box, u"newPassword"_s, texts.newPassword(), TabroIcon::named(u"key"),
                       [card = &_card] { card->_newPassword(); });
        password->setProperty("busyBlocked", true);
        rows->addWidget(password, 0, Qt::AlignLeft);
        rows->addWidget(_signInBlock(box));
    }
    if (signedIn && _card.editable()) {
        if (!_card.pinSet()) {
            TabroButton* pin = textButton(box, u"setPin"_s, kit.setPin(), TabroIcon::named(u"pin"),
                                          [card = &_card] { card->_setPin(); });
            pin->setProperty("busyBlocked", true);
            rows->addWidget(pin, 0, Qt::AlignLeft);
        } else {
            auto* line = new QWidget(box);
            line->setObjectName(u"pinLine"_s);
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            layout->addWidget(
                iconLabel(line, TabroIcon::named(u"pin"), TabroTheme::of(&_card).neutrals.muted));
            QLabel* text = tabroMakeLabel(line, kit.tillPin() + u": "_s + kit.tillPinSet().toLower());
            text->setObjectName(u"pinText"_s);
            tabroStyleLabel(text, 14, 400, TabroTheme::of(&_card).neutrals.muted);
            layout->addWidget(text, 1);
            rows->addWidget(line);
        }
    }
    showItems(rows);
    box->setVisible(rows->count() > 0);
}

QWidget* EmployeeCardLines::_signInBlock(QWidget* box) const {
    const StaffTexts& texts = Strings::of(&_card).staff();
    const TabroTheme& t = TabroTheme::of(&_card);
    QVBoxLayout* lines = nullptr;
    QWidget* block = column(box, 6, &lines);
    block->setObjectName(u"signInBlock"_s);
    const bool blocked = _card.signIn() && _card.signIn()->blocked();
    if (_card.signIn()) {
        QLabel* status = tabroMakeLabel(block, blocked ? texts.signInBlocked() : texts.signInOpen());
        status->setObjectName(u"signInStatus"_s);
        tabroStyleLabel(status, 14, blocked ? 600 : 400, blocked ? t.problem.foreground : t.neutrals.muted);
        lines->addWidget(status);
    }
    auto* buttons = new QWidget(block);
    auto* row = new WrapLayout(buttons, 8);
    const auto action = [buttons, row](const QString& key, TabroIcon icon, const QString& label,
                                       std::function<void()> run) {
        TabroButton* button = textButton(buttons, key, label, icon, std::move(run));
        button->setProperty("busyBlocked", true);
        row->addWidget(button);
    };
    action(u"unlockSignIn"_s, TabroIcon::named(u"lock_reset"), texts.unlockSignIn(),
           [card = &_card] { card->_unlock(); });
    if (_card.signIn() && blocked)
        action(u"unblockSignIn"_s, TabroIcon::named(u"lock_open"), texts.unblockSignIn(),
               [card = &_card] { card->_block(false); });
    if (_card.signIn() && !blocked)
        action(u"blockSignIn"_s, TabroIcon::named(u"lock"), texts.blockSignIn(),
               [card = &_card] { card->_block(true); });
    action(u"resetCode"_s, TabroIcon::named(u"phonelink_erase"), texts.resetCode(),
           [card = &_card] { card->_resetCode(); });
    if (RightsTable::allowsAction(_controller, u"employee/roles"_s) && !_card.assignments().isEmpty())
        action(u"revokeAll"_s, TabroIcon::named(u"remove_moderator"), texts.revokeAll(),
               [card = &_card] { card->_revokeAll(); });
    lines->addWidget(buttons);
    return block;
}

// ---- Rights ------------------------------------------------------------------------------------

QString EmployeeCardRights::text(const QString& code) const {
    const auto entry = _permissions.constFind(code);
    return entry != _permissions.cend() && entry->description && !entry->description->isEmpty()
               ? *entry->description
               : code;
}

QWidget* EmployeeCardRights::section(QWidget* context, const QStringList& codes, bool open, bool toggles,
                                     std::function<void()> onFold, RightTurned onRight) const {
    const StaffTexts& texts = Strings::of(context).staff();
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 6, &lines);
    QLabel* hint = tabroMakeLabel(body, texts.rightsHint());
    tabroStyleLabel(hint, 13, 400, TabroTheme::of(context).neutrals.muted);
    lines->addWidget(hint);
    if (open)
        for (const QString& code : codes)
            lines->addWidget(_line(context, code, toggles && _permissions.value(code).deniable, onRight));
    TabroButton* fold = textButton(nullptr, u"rightsFold"_s, QString(),
                                   open ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"),
                                   std::move(onFold));
    auto* section =
        new CardSection({.title = texts.rightsTitle(int(codes.size())), .trailing = fold, .body = body});
    section->setObjectName(u"rightsSection"_s);
    return section;
}

QWidget* EmployeeCardRights::_line(QWidget* context, const QString& code, bool toggles,
                                   const RightTurned& onRight) const {
    const StaffTexts& texts = Strings::of(context).staff();
    const TabroTheme& t = TabroTheme::of(context);
    const QString name = text(code);
    const bool off = _denied.contains(code);
    auto* line = new QWidget;
    line->setObjectName(u"right-"_s + code);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(off ? iconLabel(line, TabroIcon::named(u"block"), t.problem.foreground)
                          : iconLabel(line, TabroIcon::named(u"check"), t.neutrals.muted),
                      0, Qt::AlignVCenter);
    const QString shown = off ? name + u", "_s + texts.rightOff() : name;
    if (toggles) {
        auto* toggle = new TabroSwitchRow(
            {.title = shown, .value = !off, .onChanged = [onRight, code](bool on) { onRight(code, on); }},
            line);
        toggle->setObjectName(u"rightSwitch-"_s + code);
        layout->addWidget(toggle, 1);
    } else {
        QLabel* label = tabroMakeLabel(line, shown);
        label->setObjectName(u"rightText"_s);
        tabroStyleLabel(label, 14, 400, t.neutrals.text);
        layout->addWidget(label, 1);
    }
    return line;
}

// ---- Consent -----------------------------------------------------------------------------------

QWidget* EmployeeDataPolicyView::section(QWidget* context, const EmployeeDataPolicy& policy) {
    const StaffTexts& texts = Strings::of(context).staff();
    const TabroTheme& t = TabroTheme::of(context);
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 8, &lines);
    const auto version = [&texts](const PolicyAcceptance& item) {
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
        QStringList parts;
        for (const QString& part : {version(item), texts.dataPolicyApp(item.app), when(item)})
            if (!part.isEmpty())
                parts.append(part);
        QLabel* label = tabroMakeLabel(body, parts.join(u" · "_s));
        label->setObjectName(key);
        tabroStyleLabel(label, 14, 400, t.neutrals.text);
        return label;
    };
    if (!policy.hasLogin) {
        QLabel* none = tabroMakeLabel(body, texts.dataPolicyNoLogin());
        none->setObjectName(u"dataPolicyNoLogin"_s);
        tabroStyleLabel(none, 14, 400, t.neutrals.muted);
        lines->addWidget(none);
    } else {
        const bool accepted = policy.accepted;
        auto* chip = new TabroChip(accepted ? texts.dataPolicyAccepted() : texts.dataPolicyNotAccepted(),
                                   accepted ? TabroStatus::success : TabroStatus::attention, body);
        chip->setObjectName(u"dataPolicyChip"_s);
        lines->addWidget(chip, 0, Qt::AlignLeft);
        QList<PolicyAcceptance> earlier;
        std::optional<PolicyAcceptance> inForce;
        for (const PolicyAcceptance& item : policy.items) {
            if (!inForce && policy.currentVersion && item.version == policy.currentVersion)
                inForce = item;
            else
                earlier.append(item);
        }
        if (inForce) {
            lines->addWidget(line(*inForce, u"dataPolicyCurrent"_s));
        } else {
            QLabel* note = tabroMakeLabel(body, texts.dataPolicyNotAcceptedNote());
            note->setObjectName(u"dataPolicyNote"_s);
            tabroStyleLabel(note, 13, 400, t.neutrals.muted);
            lines->addWidget(note);
        }
        if (!earlier.isEmpty()) {
            QLabel* caption = tabroMakeLabel(body, texts.dataPolicyEarlier());
            caption->setObjectName(u"dataPolicyEarlier"_s);
            tabroStyleLabel(caption, 13, 600, t.neutrals.muted);
            lines->addWidget(caption);
            for (int i = 0; i < earlier.size(); ++i)
                lines->addWidget(line(earlier[i], u"dataPolicyEarlier-"_s + QString::number(i)));
        }
    }
    auto* section = new CardSection({.title = texts.dataPolicySection(), .body = body});
    section->setObjectName(u"dataPolicySection"_s);
    return section;
}
