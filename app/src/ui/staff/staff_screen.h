#pragma once
// The staff section of the chosen branch: tabs of the employees, the timesheet, pay rules,
// settlements, checklists and team mood, each offered by the user's current rights and the
// network's modules. The shell builds it anew for every branch.
//
// The tab asked for and the team mood request are taken once, when the screen is built, and
// decide the tab it opens on. A change of rights or language builds the strip again with the
// same pages and the tab the user is on.

#include "ui/app_screen.h"
#include "ui/common/kept_tabs.h"

#include <QStringList>

#include <optional>

class StaffScreen : public AppScreen {
    Q_OBJECT
public:
    explicit StaffScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The keys of the tabs offered now, in their order.
    static QStringList tabKeys(BusinessController& controller);
    // The tab to open on among the keys.
    static int startIndex(const QStringList& keys, bool moodRequested, bool managesEmployees,
                          const std::optional<QString>& requested);

    QStringList keys() const { return _tabs.keys(); }
    SectionTabs* tabs() const { return _tabs.tabs(); }

protected:
    void retranslate() override { _tabs.retranslate(); }

private:
    void _build(bool force);
    QWidget* _page(const QString& key);
    QString _title(const QString& key) const;

    std::optional<QString> _requested;
    bool _moodRequested = false;
    KeptTabs _tabs;
};
