#pragma once
// Loading guests from a file. For now a page that names itself; the editor comes with its own area.

#include "i18n/strings.h"
#include "ui/common/stand_in_page.h"

class BusinessController;

class GuestImportTab : public StandInPage {
public:
    explicit GuestImportTab(BusinessController&, QWidget* parent = nullptr)
        : StandInPage([](const Strings& s) { return s.settings().guests(); }, parent) {
        setObjectName(QStringLiteral("guestImportTab"));
    }
};
