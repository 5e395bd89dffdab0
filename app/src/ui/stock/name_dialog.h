#pragma once
// The small dialog that asks for one name (a folder, a warehouse): a labelled field with its
// character counter, cancel and a confirm that follows the text. With a send, the dialog stays
// open while the name goes to the server and closes only once the send reports success, so a
// failed send keeps the typed name for another try.

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct NameAsk {
    QString title;
    std::optional<QString> note{};
    QString label;
    QString initial{};
    int maxLength = 120;
    QString confirm;
    QString cancel;
    // Off: the confirm is enabled also for a blank name.
    bool needsText = true;
    QString fieldKey;
    QString confirmKey;
    QString dialogKey{};
    // Runs with the trimmed name while the dialog stays open; true closes it.
    std::function<QCoro::Task<bool>(QString name)> send{};
};

// The trimmed name, or none when cancelled or dismissed.
QCoro::Task<std::optional<QString>> askName(QWidget* context, NameAsk ask);
