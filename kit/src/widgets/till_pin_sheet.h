#pragma once
// The sheet in which a till PIN is set: the PIN, the account password for one's own PIN, and a
// second-factor code once the server asks for it. Only the PIN's form is checked here; the
// save callback holds every further rule.

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

struct TabroPinSaveProblem {
    QString message;
    std::optional<QString> field; // "pin", "password", "code"; none for the whole form
};

// Gives none when the PIN was saved.
using TabroPinSave = std::function<QCoro::Task<std::optional<TabroPinSaveProblem>>(
    QString pin, std::optional<QString> password, std::optional<QString> code)>;

// True when a PIN was saved, false when the sheet was closed otherwise.
QCoro::Task<bool> showTabroTillPinSheet(QWidget* place, TabroPinSave save, QString title, bool askPassword);
