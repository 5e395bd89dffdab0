#pragma once
// Stand-in for the label templates list of the production page: it only says where the
// templates will be; the list itself comes with the label templates work.

#include "ui/app_screen.h"

class LabelsView : public AppScreen {
    Q_OBJECT
public:
    explicit LabelsView(BusinessController& c, QWidget* parent = nullptr);

protected:
    void retranslate() override;

private:
    class QLabel* _note;
};
