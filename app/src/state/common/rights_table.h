#pragma once
// One table of what every place of the program asks of the user's rights: the sections, the
// pages each section lists (tabs, money pages, settings pages), the kinds of search results
// and the actions of cards. The shell, the areas and the search read it, so that
// nothing is shown or opened by id without passing it. A place the table does not list is
// refused.

#include <QString>
#include <QStringList>

#include <optional>

class BusinessController;

namespace RightsTable {

// The sections, in the table's order.
const QStringList& sections();
// The pages a section lists, in order; none for a section without pages of its own.
const QStringList& pagesOf(const QString& section);
// Whether the table lists the section, or the page under it.
bool listed(const QString& section, const std::optional<QString>& page = std::nullopt);
// Whether the user may open the place: listed, the section's rights held, and the page's.
bool allows(BusinessController& c, const QString& section, const std::optional<QString>& page = std::nullopt);
// Whether the section's contents list the page for the user: the page's own rights, which a
// section's table of contents reads whether or not the section itself is shown.
bool listsFor(BusinessController& c, const QString& section, const QString& page);

// Whether the user may open a floating window of that kind ("TILL_SESSION"): the rights of the
// page that shows what it shows. A kind the table does not list is refused.
bool allowsWindow(BusinessController& c, const QString& kind);

// The kinds of search results, in the order the search asks for them.
const QStringList& searchKinds();
bool allowsSearch(BusinessController& c, const QString& kind);

// The actions of cards and boards, by "card/action" ("guest/task"): offered only when they pass.
const QStringList& actions();
bool allowsAction(BusinessController& c, const QString& action);
// Whether the user reaches that branch: a user of the whole network every branch, another one
// the branches the server lists for the user. A record of no branch (none given) is the
// network's, reached by every user who sees it.
bool reaches(BusinessController& c, const std::optional<QString>& branchId);
// The action on a record of that branch: its right, and the branch within the user's reach.
bool allowsActionOn(BusinessController& c, const QString& action, const std::optional<QString>& branchId);

// What makes the user act in a place rather than only watch it; each is held when the user
// holds any of its rights. A section's action rights, branch-level and network-level (the
// shell's groups, the today screen's board).
const QStringList& actingRights(const QString& section);
const QStringList& actingNetworkRights(const QString& section);
// The operational work: the "operations" board, the city and branches groups.
const QStringList& operationsRights();
// A quick action's rights, by its id ("newReceipt").
const QStringList& quickActionRights(const QString& id);

} // namespace RightsTable
