#pragma once
// The words of the controller's chosen language, picked here so that the central state keeps
// no text catalogue.

class BusinessController;
class Strings;

// The catalogue of the language the controller holds now.
const Strings& stringsOf(const BusinessController& c);
// Gives the controller's stock queue the words of the refusals it keeps with a press, in the
// language of the moment the press is refused.
void giveStockQueueTexts(BusinessController& c);
