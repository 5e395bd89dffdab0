#pragma once
// Loading the menu and stock from files. For now a page that names itself; the editor comes with its own
// area.

#include "i18n/strings.h"
#include "ui/common/stand_in_page.h"

class BusinessController;

class ImportTab : public StandInPage {
public:
    explicit ImportTab(BusinessController&, QWidget* parent = nullptr)
        : StandInPage([](const Strings& s) { return s.settings().menuAndStock(); }, parent) {
        setObjectName(QStringLiteral("importTab"));
    }
};
