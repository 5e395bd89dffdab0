#pragma once
// The menu list on paper and in a spreadsheet: the shown dishes' table (MenuRules::table) under
// the section's name, through the print dialog or saved as a file.

#include "ui/menu/menu_rules.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>
#include <QStringList>

class BusinessController;
class QWidget;

class MenuExport {
public:
    using Make = QCoro::Task<void> (*)(QWidget* page, BusinessController& c, const MenuView& view,
                                       const MenuData& data);
    // A printable page of the table; every cell is escaped.
    static QString printPage(const QString& title, const QStringList& header, const QList<QStringList>& rows);
    static QCoro::Task<void> print(QWidget* page, BusinessController& c, const MenuView& view, const MenuData& data);
    static QCoro::Task<void> excel(QWidget* page, BusinessController& c, const MenuView& view, const MenuData& data);
};
