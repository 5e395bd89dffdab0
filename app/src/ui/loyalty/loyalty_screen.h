#pragma once
// The loyalty section: the bonus program, promotions, promo codes, campaigns and message texts,
// each tab by the user's rights (the program also by the network's loyalty flag). The tabs
// follow a change of rights or of the flag; each tab keeps its page while it stays offered.

#include "ui/app_screen.h"
#include "ui/common/kept_tabs.h"

#include <QStringList>

class LoyaltyScreen : public AppScreen {
    Q_OBJECT
public:
    explicit LoyaltyScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The tabs the user gets, in order: "program", "promotions", "promoCodes", "campaigns",
    // "templates".
    static QStringList tabKeys(BusinessController& controller);
    const QStringList& keys() const { return _tabs.keys(); }
    SectionTabs* tabs() const { return _tabs.tabs(); }

private:
    QString _title(const QString& key) const;
    QWidget* _page(const QString& key);

    KeptTabs _tabs;
};
