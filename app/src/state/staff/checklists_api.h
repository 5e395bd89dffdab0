#pragma once
// Checklists: the right that gates them, the server calls of the network's templates, this
// branch's assignments, runs and their photos, and the small texts the checklist screens share.
//
// A group is made as a temporary (ChecklistsApi(c).checklistRuns(day)) and its tasks run past
// it: the members hand the controller and their arguments by value to static coroutines. The
// calls of the current branch fail before sending when none is chosen.

#include "state/common/business_controller.h"
#include "state/staff/checklist_drafts.h"
#include "state/staff/checklist_records.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

class ChecklistsApi {
public:
    explicit ChecklistsApi(BusinessController& controller) : _c(controller) {}

    // A place right; no module decides it.
    static bool canManageChecklists(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("checklist.manage"));
    }

    // The most bytes a photo may have; a larger one fails the call.
    static constexpr qint64 photoCap = 10 * 1024 * 1024;

    // The network's templates.
    QCoro::Task<QList<ChecklistTemplate>> checklistTemplates() const;
    // A new template (no id) or a changed one; the saved template.
    QCoro::Task<ChecklistTemplate> saveChecklistTemplate(std::optional<QString> id,
                                                         ChecklistTemplateDraft draft) const;
    QCoro::Task<void> archiveChecklistTemplate(QString id) const;
    // The caller's fields, then the current branch.
    QCoro::Task<void> assignChecklist(ChecklistHandout handout) const;
    QCoro::Task<void> endChecklistAssignment(QString id) const;
    // The current branch's runs of a day.
    QCoro::Task<QList<ChecklistRun>> checklistRuns(QDate date) const;
    QCoro::Task<ChecklistRun> checklistRun(QString id) const;
    // One run handed out by hand: the caller's fields, then the current branch.
    QCoro::Task<void> issueChecklist(ChecklistHandout handout) const;
    // The photo's bytes at a size (400 for thumbnails, 1600 enlarged), at most photoCap.
    QCoro::Task<QByteArray> checklistPhoto(QString id, int size = 400) const;

private:
    BusinessController& _c;
};

// A decimal as the server wrote it, with "," for "." and U+2212 for the first "-": never
// rounded, trailing zeros kept (not the app-wide decimal form). A number gives its shortest
// round-trip digits; a whole number its digits alone.
QString checklistDecimalText(const QJsonValue& value);
// The weekday numbers of a JSON list; anything but a whole number from 1 to 7 is left out.
QList<int> weekdaysOf(const QJsonValue& list);
