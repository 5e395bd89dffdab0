#pragma once
// The rights of a role: which rights a user may give, the catalogue sorted into its groups and
// kinds of action, right codes in server texts turned into the rights' names, and the painted
// list of the role card's rights section (a framed block per group, opened by its header).

#include "state/staff/roles_api.h"
#include "widgets/painted_list.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class RolesTexts;

// Whether the user may give the right: the role had it when the card was built, anyone may
// give it, or the user holds it at network level.
bool mayGiveRight(const QString& code, const QSet<QString>& loaded, const QSet<QString>& networkRights);

// The group codes in the order they are shown; an unknown group counts as the last.
const QStringList& rightGroups();
// The kinds of action in the order of their headings; a right of another kind is not listed.
const QStringList& rightActions();

struct RightsGroup {
    QString code;
    // By description, compared as plain text in code-unit order.
    QList<PermissionEntry> rights;
};
// The groups that hold at least one right, in the fixed order.
QList<RightsGroup> rightsGroups(const QList<PermissionEntry>& catalogue);

// Every right code of the catalogue in the text, standing alone (no word character or dot just
// before or after it), replaced by «its description» ("Права" when it has none); longer codes
// first, so that a code inside a longer one is left to the longer one.
QString namedRights(const QString& text, const QList<PermissionEntry>& catalogue, const RolesTexts& texts);

struct RightRow {
    enum class Kind { group, selectAll, action, right };
    Kind kind = Kind::right;
    // "openGroup-", "selectAll-", "action-" or "right-" and the code.
    QString key;
    // What a tap hands on: the key.
    QString id;
    QString title;
    // A group: its chosen-of-total chip.
    QString chip{};
    TabroStatus chipTone = TabroStatus::neutral;
    bool open = false;
    // A right.
    bool ticked = false;
    bool enabled = true;
    // Under a right's title: "notYours-" or "worksWith-" and the code, and its text.
    QString noteKey{};
    QString note{};
    bool noteProblem = false;
    // The last row of its group's frame.
    bool last = false;
};

class RightRows : public TabroKeyedRows<RightRow> {
    Q_OBJECT
public:
    using Row = RightRow;
    explicit RightRows(std::function<void(const QString&)> onTap, QWidget* parent = nullptr);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override;

private:
    QFont textFont(double size, int weight) const;
};
