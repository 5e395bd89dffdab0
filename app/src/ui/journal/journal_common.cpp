#include "ui/journal/journal_common.h"

JournalHistorySection::JournalHistorySection(BusinessController&, QString objectType, QString objectId,
                                             QWidget* parent)
    : TabroControl(parent) {
    setObjectName(QStringLiteral("journalHistory-") + objectType + u'-' + objectId);
}

bool JournalHistorySection::shown(const BusinessController&, const QString&) {
    return false;
}
