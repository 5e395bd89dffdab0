#pragma once
// The account menu's deletion request: an employee's account belongs to the employer, so the
// sheet asks the network's management to delete it and confirms when the request was sent.

#include "widgets/screen_parts.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>

#include <exception>
#include <functional>

struct TabroAccountDeletionParams {
    // The server client's POST, bound by the app.
    std::function<QCoro::Task<QJsonValue>(const QString& path, const QJsonObject& body)> post{};
    std::function<QString(std::exception_ptr error)> messageOf{};
    // The clock that stamps a request the server sent no time for.
    std::function<QDateTime()> now{};
};

// Completes when the sheet closes.
QCoro::Task<void> showAccountDeletion(QWidget* place, TabroAccountDeletionParams params);

class TabroAccountDeletionRow : public TabroNavRow {
    Q_OBJECT
public:
    // beforeOpen runs before the sheet opens (the app closes its account menu with it).
    TabroAccountDeletionRow(TabroAccountDeletionParams params, std::function<void()> beforeOpen,
                            QWidget* parent = nullptr);

protected:
    void retranslate() override;
    void restyle() override;
};
