#pragma once
// Asks for a free-text reason in a dialog: the reason (3 characters at least unless another
// minimum is given, trimmed), the empty text when it is optional and left empty, or none when
// the user went back.

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

#include <optional>

class BusinessController;

struct ReasonAsk {
    QString title;
    std::optional<QString> hint{};
    std::optional<QString> note{};
    bool optional = false;
};

QCoro::Task<std::optional<QString>> askReason(QWidget* context, ReasonAsk ask, int minimum = 3);
// Whether the confirm button takes the text, and what it gives.
std::optional<QString> reasonToConfirm(const QString& text, bool optional, int minimum = 3);

// The network's stock-reason rule, for reason fields outside this dialog: the same test as the
// dialog's confirm, optional when the network does not require stock reasons.
bool reasonOk(const BusinessController& c, const QString& text);
// A reason field's label, marked optional when stock reasons are not required.
QString reasonLabel(const QWidget* context, const BusinessController& c, const QString& label);
