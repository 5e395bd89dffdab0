#pragma once
// The workplace: the sections a user gets (businessSections), the seven workplace groups and
// "watch", and the pure rules built on them: which group a section stands in, the user's
// order of sections and the phone bar (the rules of places it shares stand in
// ui/common/place_rules.h).

#include "state/common/view_settings.h"
#include "ui/common/place_rules.h"
#include "theme/tabro_icon.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BusinessController;
class Strings;
class QWidget;

using PageList = QList<QPair<QString, QString>>;

struct BusinessSection {
    // The section's pages (id, label) for the search; only some sections have one.
    std::function<PageList(const Strings&)> contents{};
    QString id;
    std::optional<QString> group{};
    bool listed = true;
    QString name{};
    QString title{};
    std::optional<QString> shortTitle{};
    QIcon icon{};
    std::function<QWidget*()> page{};
    // Pages keyed by the branch are built anew after a branch switch.
    std::optional<QString> pageKey{};
};

namespace Workplace {
// The group ids in table order ("watch" not among them).
const QStringList& groups();
// The sections each group can hold, in order.
const QStringList& sectionsOf(const QString& group);
// A page id alone that belongs to a parent section ("hours" -> "branch").
std::optional<QString> parentOf(const QString& subPage);
} // namespace Workplace

bool groupOpen(const Rights& rights, const QString& group);
std::optional<QString> groupOf(const Rights& rights, const QString& section);
int sectionRank(const QString& group, const QString& section);

// The role whose default order applies: the first of the user's roles with a default, else the
// first role, none without roles.
std::optional<QString> mainRole(const QStringList& roleCodes, const QMap<QString, NavView>& roleDefaults);
std::optional<QString> mainRole(const BusinessController& c);
std::optional<QString> roleTitle(const BusinessController& c, const Strings& root);

QList<BusinessSection> orderedSections(const NavView& user, const NavView& role,
                                       const QList<BusinessSection>& sections);
QList<BusinessSection> orderedSections(const BusinessController& c, const QList<BusinessSection>& sections);
QPair<QStringList, QList<QPair<QString, QStringList>>> personOrder(BusinessController& c);

QList<BusinessSection> phoneSections(const QList<BusinessSection>& sections, const QStringList& pinned);

// The sections this user may open, in the table's order.
QList<BusinessSection> businessSections(BusinessController& c);

// A page whose screen has no title of its own, under the page title bar.
QWidget* _plain(QWidget* page);

