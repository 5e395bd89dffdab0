#pragma once
// The page of one stock document; it stands in, naming the document, until the document screen comes.

#include "ui/shell/stand_in_page.h"

#include <QString>

class BusinessController;

class DocumentScreen : public StandInPage {
public:
    DocumentScreen(BusinessController&, QString id, QWidget* parent = nullptr) : StandInPage(id, parent) {
        setObjectName(QStringLiteral("documentScreen-") + id);
    }
};
