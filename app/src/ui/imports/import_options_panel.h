#pragma once
// "How to load": the server's offers for the file (copies as aggregator prices, modifiers as
// add-ons, items without sales) and where prices, recipes and an opening balance go. Each change
// is stored in the preview screen and asks a new reading; the marks show what the server read.

#include "widgets/charts.h"

class ImportPreviewScreen;

class ImportOptionsPanel : public TabroPanel {
    Q_OBJECT
public:
    // aggregatorChoice: the screen's own choice of aggregator, for aggregator prices.
    ImportOptionsPanel(ImportPreviewScreen& screen, QWidget* aggregatorChoice, QWidget* parent = nullptr);
    // Whether the current reading has anything to ask.
    static bool shown(const ImportPreviewScreen& screen);

private:
    static QWidget* content(ImportPreviewScreen& screen, QWidget* aggregatorChoice);
};
