#pragma once
// The journal entries of one object inside its card. Until the journal section comes no user
// may read them here, so the cards leave the block out.

#include "widgets/kit_control.h"

#include <QString>

class BusinessController;

class JournalHistorySection : public TabroControl {
    Q_OBJECT
public:
    JournalHistorySection(BusinessController& controller, QString objectType, QString objectId,
                          QWidget* parent = nullptr);
    // Whether the user may read the journal of objects of the type.
    static bool shown(const BusinessController& controller, const QString& objectType);
};

// The journal entries of one object in a dialog titled "История событий". Until the journal
// section comes it holds the note and the empty list.
void showObjectHistory(QWidget* context, BusinessController& controller, const QString& objectType,
                       const QString& objectId);
