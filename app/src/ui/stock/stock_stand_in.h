#pragma once
// The stock section until its own page comes: the items, the write-off starter, the inventory
// page of a chosen branch warehouse and, for those who manage them, the write-off reasons.

class BusinessController;
class QWidget;

QWidget* stockSectionStandIn(BusinessController& controller);
