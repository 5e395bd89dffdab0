#pragma once
// What the banner editor and the info page editor share: the save of the form once it passes
// its check, and a problem of the form shown as the page's error.

#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class TabroCallTicket;

class BannerFormEditor : public AppScreen {
    Q_OBJECT
public:
    using AppScreen::AppScreen;

    // A change is under way.
    virtual bool busy() const = 0;
    // The user may only look.
    virtual bool readOnly() const = 0;
    // The first problem of the form, or none.
    virtual std::optional<QString> check() const = 0;

    // The form to the server, once the page may change it and the form passes its check.
    void save();

protected:
    // The form to the server under the flow's ticket; quiet: no word when it went through.
    virtual QCoro::Task<bool> _save(const TabroCallTicket& ticket, bool quiet) = 0;
    // Shows the problem, if there is one, as the page's error; true when there was one.
    bool refuse(const std::optional<QString>& problem);
    // Icons on the action buttons from a medium page: a narrow bar has room for the words only.
    bool actionIcons() const { return widthClass() != WidthClass::narrow; }
    // The actions take the new class.
    void widthChanged(WidthClass) override { apply(); }
};
