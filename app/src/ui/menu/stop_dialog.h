#pragma once
// The dialog that puts a dish, an add-on or a whole category on the stop list: in which
// branches, for which sizes, in which channel and why. It only collects the answer; the caller
// sends it.

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

struct StopChoice {
    // Trimmed, 3 to 500 characters.
    QString reason;
    // Ticked branches and sizes in the offered order; sizes empty only when none were offered.
    QStringList branches;
    QStringList sizes;
    // None: every channel.
    std::optional<QString> channel;
};

// Offered branches and sizes as (id, name), in the caller's order.
using StopOffer = QList<QPair<QString, QString>>;

// The channel codes offered, in their order, and the ready-made reasons.
const QStringList& stopChannels();
const QStringList& stopReasonCodes();

// The branches ticked first: those of chosenBranches that are offered; else the current one;
// else the first. A single offered branch (its chips hidden) is always ticked, so the dialog
// can still be confirmed.
QStringList stopFirstBranches(const StopOffer& branches, const std::optional<QString>& current,
                              const std::optional<QStringList>& chosenBranches);
// Whether confirm may close the dialog with these ticks and this reason.
bool stopConfirmable(const QString& reason, bool sizesOffered, qsizetype sizesTicked,
                     qsizetype branchesTicked);

// None when cancelled or dismissed.
QCoro::Task<std::optional<StopChoice>> askStop(QWidget* context, StopOffer branches,
                                               std::optional<QString> current, StopOffer sizes, QString name,
                                               std::optional<QStringList> chosenBranches = std::nullopt);
