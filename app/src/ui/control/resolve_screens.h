#pragma once
// From a problem to the screen where it is fixed: the resolve codes, the place a code names
// for this user and branch, and the page that shows that section over the problem.

#include "state/control/problem_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class Strings;

// A home-screen section as the resolve screens see it.
struct ResolveSection {
    QString id;
    QString title;
    std::optional<QString> shortTitle{};
    std::function<QWidget*()> page{};
    // The section's pages (id, label), for sections that list them.
    std::function<QList<QPair<QString, QString>>(const Strings&)> contents{};
};

// The sections the user may open now; the shell fills it in as the library loads.
using ResolveSections = std::function<QList<ResolveSection>(BusinessController& c)>;
ResolveSections& resolveSectionsSource();

struct ResolveCode {
    QString place;
    std::optional<QString> focusKind{};
};
// The code's place and focus kind; none for a code not in the table.
std::optional<ResolveCode> resolveCode(const QString& code);

struct ResolvedPlace {
    ResolveSection section;
    std::optional<QString> page{};
};

// Where the code leads for this user now; none when it leads nowhere the user can go.
std::optional<ResolvedPlace> resolvePlace(BusinessController& c, const QString& code);
// Whether a problem's related object opens for the user: its screen resolves to a place, or it
// has a server path and the user may open the page of its kind (a till shift the till pages).
bool refOpens(BusinessController& c, const ProblemRef& ref);

// Opens the action's screen over the window and answers, once it is closed, whether it opened.
QCoro::Task<bool> openResolveScreen(QWidget* context, BusinessController& c, ProblemScreenLink action);

class ResolveScreenPage : public AppScreen {
    Q_OBJECT
public:
    ResolveScreenPage(BusinessController& c, ResolveSection section, QWidget* parent = nullptr);

protected:
    void widthChanged(WidthClass now) override;

private:
    void build();
    ResolveSection _section;
    class PageScope* _scope = nullptr;
    QWidget* _screen = nullptr;
    QWidget* _top = nullptr;
    std::optional<bool> _wide;
};
