#pragma once
// The money section: the finance pages the user's rights allow, in six headed groups (till,
// money, reports, suppliers, closing, reference lists), the page opened first when another
// screen asked for one, and the pages other screens open inside it.

#include "ui/common/contents.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class BusinessController;
class FinanceTexts;
class Strings;

// The six groups in their order for the current rights, labelled in the strings' language; a
// group may be empty. Made anew on every call.
std::vector<ContentsGroup> financeContents(const Strings& strings, BusinessController& controller);
std::vector<ContentsGroup> financeContents(const QWidget* context, BusinessController& controller);

// A finance page's label: the finance labels from the given texts, the cash desk, employee
// debt and supplier labels from the current catalogue; an id that is no finance page as it is.
QString financePageLabel(const FinanceTexts& texts, const QString& id);

// Leaves "pnl" as the page the controller's next finance section opens on, in place of any
// earlier request; gives "pnl". The caller then opens the section "money".
QString requestFinanceTab(BusinessController& controller);

class FinanceScreen : public QWidget {
    Q_OBJECT
public:
    explicit FinanceScreen(BusinessController& controller, QWidget* parent = nullptr);

    // Opens the page in the finance section around the context: false, doing nothing, outside
    // any finance section or for a page the user cannot see now.
    static bool open(QWidget* context, const QString& id);

    SectionContents* contents() const { return _contents; }
    // The page asked for when the section was made: a page request, else the controller's
    // pending tab request.
    const std::optional<QString>& asked() const { return _asked; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QStringList listed() const;
    void build();

    BusinessController& _controller;
    const std::optional<QString> _asked;
    QStringList _listed;
    SectionContents* _contents = nullptr;
};
