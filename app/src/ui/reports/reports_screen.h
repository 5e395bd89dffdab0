#pragma once
// The reports section: its table of contents in five headed groups of the tabs the user's
// rights allow, opened first on the tab another screen asked for, each opened tab remembered
// among the recent places.

#include "ui/app_screen.h"
#include "ui/common/contents.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class BusinessController;

// The page of one report tab, made with the screen's central state.
using ReportPageFactory = std::function<QWidget*(BusinessController&)>;
// The built pages by tab id; a tab without one stands in as a page titled by its label.
using ReportPages = QHash<QString, ReportPageFactory>;

// The five groups, always in their order; the rights are read now.
std::vector<ContentsGroup> reportsContents(QWidget* context, BusinessController& controller,
                                           const ReportPages& pages);

// The "pnl" tab: the profit and loss statement lives in the finance section.
class ReportsPnlLink : public TabroControl {
    Q_OBJECT
public:
    explicit ReportsPnlLink(QWidget* parent = nullptr);
};

// A page made afresh whenever its key changes (the "noRevenue" tab, keyed by the branch).
class KeyedReportPage : public QWidget {
    Q_OBJECT
public:
    KeyedReportPage(BusinessController& controller, std::function<QString()> key,
                    std::function<QWidget*()> make, QWidget* parent = nullptr);
    QWidget* page() const { return _page; }
    const QString& key() const { return _key; }

private:
    void follow();
    std::function<QString()> _keyOf;
    std::function<QWidget*()> _make;
    QString _key;
    QWidget* _page = nullptr;
};

class ReportsScreen : public AppScreen {
    Q_OBJECT
public:
    ReportsScreen(BusinessController& controller, ReportPages pages, QWidget* parent = nullptr);
    const std::optional<QString>& initial() const { return _initial; }
    SectionContents* contents() const { return _contents; }

protected:
    void retranslate() override;

private:
    void build();
    QStringList shownIds() const;
    ReportPages _pages;
    std::optional<QString> _initial;
    QStringList _ids;
    SectionContents* _contents = nullptr;
};
