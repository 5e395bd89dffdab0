#pragma once
// The guest-site banners of one promotion. The banners section is not here yet: the page names
// the promotion it was opened for, and the section's own work takes its place.

#include "ui/app_screen.h"

class BannersScreen : public AppScreen {
    Q_OBJECT
public:
    BannersScreen(BusinessController& c, QString promotionId, QString promotionName, QWidget* parent = nullptr);
    const QString& promotionId() const { return _promotionId; }

private:
    QString _promotionId;
};
