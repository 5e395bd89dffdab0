/*
 * Decides which rights may be given, sorts the permission catalogue into groups, turns right codes
 * inside texts into names, and draws the list of rights. The free functions work only on what they
 * are passed and on fixed lists. RightRows settles nothing about rights itself: titles, ticks,
 * notes and the enabled flag arrive ready in its rows. measureRow reserves the height that
 * paintRow then fills with the same fonts and gaps, so a change to one needs the matching change
 * in the other.
 */
#include "ui/roles/role_rights.h"

#include "i18n/staff/roles_texts.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "widgets/components.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGap = 10;    // above a group's frame
constexpr int kInset = 14;  // inside the frame
constexpr int kCheck = 18;

// Matched as whole codes, so a shorter entry does not cover a longer code: "kitchen.start_now"
// needs its own entry beside "kitchen.start".
const QStringList kAnyoneGives{u"kitchen.start"_s,      u"kitchen.start_now"_s,        u"kitchen.ready"_s,
                               u"assembly.ready"_s,     u"kitchen.phone.self"_s,       u"delivery.status"_s,
                               u"stock.discrepancy.report"_s, u"customer.task.branch"_s, u"stoplist.manage"_s};

} // namespace

// One of the three sources is enough. As loaded counts, a right the role already had stays givable
// by a user who does not hold it at network level.
bool mayGiveRight(const QString& code, const QSet<QString>& loaded, const QSet<QString>& networkRights) {
    return loaded.contains(code) || kAnyoneGives.contains(code) || networkRights.contains(code);
}

const QStringList& rightGroups() {
    // SETTINGS has to stay in this list: rightsGroups files entries of unlisted groups under it,
    // and without it they would land in no group at all.
    static const QStringList groups{u"ORDERS"_s, u"TILL"_s,  u"FINANCE"_s, u"STOCK"_s,   u"MENU"_s,
                                    u"GUESTS"_s, u"STAFF"_s, u"REPORTS"_s, u"SETTINGS"_s};
    return groups;
}

const QStringList& rightActions() {
    static const QStringList actions{u"VIEW"_s, u"CREATE"_s, u"EDIT"_s, u"DELETE"_s, u"APPROVE"_s};
    return actions;
}

QList<RightsGroup> rightsGroups(const QList<PermissionEntry>& catalogue) {
    QList<RightsGroup> groups;
    for (const QString& code : rightGroups()) {
        RightsGroup group{.code = code, .rights = {}};
        for (const PermissionEntry& entry : catalogue) {
            const QString own = rightGroups().contains(entry.group) ? entry.group : u"SETTINGS"_s;
            if (own == code)
                group.rights.append(entry);
        }
        // QString's operator< compares UTF-16 code units, not the locale's order.
        std::stable_sort(group.rights.begin(), group.rights.end(), [](const auto& a, const auto& b) {
            // An entry with no description compares as empty text and so comes first; equal
            // descriptions keep the catalogue's order, since the sort is stable.
            return a.description.value_or(QString()) < b.description.value_or(QString());
        });
        if (!group.rights.isEmpty())
            groups.append(std::move(group));
    }
    return groups;
}

QString namedRights(const QString& text, const QList<PermissionEntry>& catalogue, const RolesTexts& texts) {
    QList<const PermissionEntry*> byLength;
    for (const PermissionEntry& entry : catalogue)
        byLength.append(&entry);
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const auto* a, const auto* b) { return a->code.size() > b->code.size(); });
    QString out = text;
    for (const PermissionEntry* entry : byLength) {
        // A code is replaced only where it stands alone: "menu.edit" stays inside "menu.edit.price".
        const QRegularExpression alone(u"(?<![\\w.])"_s + QRegularExpression::escape(entry->code) +
                                       u"(?![\\w.])"_s);
        const QString name = u"«"_s + entry->description.value_or(texts.rightsSection()) + u"»"_s;
        // A literal replacement: a description may hold "\\1" or "$".
        QString next;
        // Copies the text between matches and puts the name in place of each match. In "needs
        // menu.edit now" the match runs from 6 to 15: next becomes "needs " plus the name, and
        // from becomes 15.
        qsizetype from = 0;
        for (auto it = alone.globalMatch(out); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            next += out.mid(from, m.capturedStart() - from) + name;
            from = m.capturedEnd();
        }
        // Adds what follows the last match, " now" in that example. With no match next is empty
        // and from is 0, so the text stays as it was.
        out = next + out.mid(from);
    }
    return out;
}

// ---- the painted rows

RightRows::RightRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroKeyedRows<RightRow>(std::move(onTap), parent) {
    setObjectName(u"rightRows"_s);
}

QFont RightRows::textFont(double size, int weight) const {
    QFont f = this->font();
    f.setPixelSize(int(size));
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Holds the row fields measureRow reads, so equal keys mean equal heights at the same width and
// font. Ticks, chips and the open flag do not change the height and are left out. The separator
// keeps "ab" with "c" apart from "a" with "bc".
QString RightRows::measureKey(int index) const {
    const Row& r = _rows[index];
    return QString::number(int(r.kind)) + u'\x1f' + r.title + u'\x1f' + r.note + u'\x1f' +
           QString::number(int(r.last));
}

int RightRows::measureRow(int index, int width) const {
    const Row& r = _rows[index];
    // The last row of a group is 8 px taller, and paintRow ends the frame 8 px above the row's
    // bottom, which leaves a gap below it. A group header that is also last gets 10 + 48 + 8 = 66.
    const int bottom = r.last ? 8 : 0;
    switch (r.kind) {
    case RightRow::Kind::group:
        return kGap + 48 + bottom;
    case RightRow::Kind::selectAll:
        return 34 + bottom;
    case RightRow::Kind::action:
        return 28 + bottom;
    case RightRow::Kind::right: {
        const int text = width - 2 * kInset - kCheck - 12;
        int h = tabroWrappedHeight(textFont(14, QFont::Normal), text, r.title);
        if (!r.note.isEmpty())
            h += 2 + tabroWrappedHeight(textFont(12, QFont::Normal), text, r.note);
        // The 14 is 7 px above the text and 7 below. A title 17 high gives 31 and is raised to 36;
        // with a note 15 high it is 17 + 2 + 15 + 14 = 48.
        return std::max(36, h + 14) + bottom;
    }
    }
    return 36;
}

bool RightRows::pressable(int index, int cell) const {
    if (cell >= 0)
        return false;
    const Row& r = _rows[index];
    return r.kind == RightRow::Kind::group || r.kind == RightRow::Kind::selectAll ||
           (r.kind == RightRow::Kind::right && r.enabled);
}

void RightRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const Row& r = _rows[index];
    // The group's frame: its top with the header, its sides on every row, its bottom on the last.
    QRect frame = box.adjusted(0, r.kind == RightRow::Kind::group ? kGap : 0, -1, r.last ? -8 : 0);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(t.neutrals.border);
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    p.drawLine(frame.topRight(), frame.bottomRight());
    if (r.kind == RightRow::Kind::group)
        p.drawLine(frame.topLeft(), frame.topRight());
    if (r.last)
        p.drawLine(frame.bottomLeft(), frame.bottomRight());
    const QRect inner = frame.adjusted(kInset, 0, -kInset, 0);
    // Painted before the row's content, so that text lies over the tint, and 1 px inside the
    // frame, so that its lines stay visible.
    if (pressable(index, -1))
        TabroPressable::paintTint(p, frame.adjusted(1, 1, -1, -1), 0, t, state.hovered, state.focused);
    switch (r.kind) {
    case RightRow::Kind::group: {
        p.setFont(textFont(15, QFont::DemiBold));
        p.setPen(t.neutrals.text);
        const QSize chip = TabroChip::chipSize(r.chip);
        // The header is laid out from the right: the arrow, then the chip 10 px before it, then
        // the title in what is left. With inner from 14 to 384 and a chip 40 wide, the arrow
        // starts at 364, the chip at 314, and the title gets 290 px.
        const QRect mark(inner.right() - 20, inner.center().y() - 10, 20, 20);
        const QRect chipBox(mark.left() - 10 - chip.width(), inner.center().y() - chip.height() / 2, chip.width(),
                            chip.height());
        p.drawText(QRect(inner.left(), inner.top(), chipBox.left() - 10 - inner.left(), inner.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, r.title);
        p.setRenderHint(QPainter::Antialiasing, true);
        TabroChip::paintChip(p, chipBox, r.chip, t.status(r.chipTone));
        (r.open ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more")).paint(p, mark, t.neutrals.icon);
        return;
    }
    case RightRow::Kind::selectAll:
        p.setFont(textFont(13, QFont::DemiBold));
        p.setPen(t.action());
        p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, r.title);
        return;
    case RightRow::Kind::action:
        p.setFont(textFont(12, QFont::DemiBold));
        p.setPen(t.neutrals.muted);
        // Taking 6 px off the top before centring lowers the heading by 3 px, towards the rights
        // under it.
        p.drawText(inner.adjusted(0, 6, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, r.title);
        return;
    case RightRow::Kind::right: {
        QStyleOptionButton check;
        // initFrom fills rect and state from the whole widget, so the row's own values must be set
        // after it or they would be overwritten.
        check.initFrom(this);
        check.rect = QRect(inner.left(), inner.top() + 9, kCheck, kCheck);
        check.state = (r.ticked ? QStyle::State_On : QStyle::State_Off) |
                      (r.enabled ? QStyle::State_Enabled : QStyle::State_None);
        p.setRenderHint(QPainter::Antialiasing, true);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &p, this);
        const int x = inner.left() + kCheck + 12;
        const int w = inner.right() - x;
        const QFont title = textFont(14, QFont::Normal);
        const int titleHeight = tabroWrappedHeight(title, w, r.title);
        p.setFont(title);
        p.setPen(r.enabled ? t.neutrals.text : t.neutrals.muted);
        p.drawText(QRect(x, inner.top() + 7, w, titleHeight), Qt::TextWordWrap, r.title);
        if (!r.note.isEmpty()) {
            const QFont note = textFont(12, QFont::Normal);
            p.setFont(note);
            p.setPen(r.noteProblem ? t.status(TabroStatus::problem).foreground : t.neutrals.muted);
            p.drawText(QRect(x, inner.top() + 9 + titleHeight, w, tabroWrappedHeight(note, w, r.note)),
                       Qt::TextWordWrap, r.note);
        }
        return;
    }
    }
}

QString RightRows::spokenRow(int index) const {
    const Row& r = _rows[index];
    return tabroSpokenRow({r.title, r.chip, r.note});
}

#include "moc_role_rights.cpp"
